// A write that returned survives the process being killed right after it.
// A child process writes keys in a loop and reports each one once its write returned;
// it is SIGKILLed at a random moment, and the store must then hold every reported key
// and open without a warning. Rounds share one store, so each recovers the last.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Prefs.h"
#include "tests/engine/core/PrefsTestSupport.h"

extern char** environ;

namespace {
using namespace engine;
using prefs_test::Warnings;

class PrefsKill : public prefs_test::PrefsFolder {};

// The child's output so far, read until it closes or `untilNewline` finds a full line.
// False when nothing came within the time limit (the child hung or failed to start).
bool ReadFrom(int fd, std::string& out, bool untilNewline) {
    char buffer[4096];
    for (;;) {
        if (untilNewline && out.find('\n') != std::string::npos) return true;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20'000) <= 0) return false;
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return !untilNewline;
        out.append(buffer, size_t(n));
    }
}

TEST_F(PrefsKill, EveryReportedWriteSurvivesAKill) {
    constexpr int kRounds = 40;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 20'000);
    std::vector<std::pair<std::string, int>> reported;  // every round's reported keys

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string prefix = "r" + std::to_string(round) + "-";
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        std::string program = FUNFAIR_PREFS_WRITER;
        std::vector<char*> argv = {program.data(), path.data(), const_cast<char*>(prefix.c_str()), nullptr};
        pid_t child = 0;
        int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        ASSERT_EQ(spawned, 0) << "cannot start " << program;

        // Kill at a random moment after the first write, while it keeps writing.
        std::string output;
        bool started = ReadFrom(pipeFds[0], output, true);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(rng)));
        ::kill(child, SIGKILL);
        ReadFrom(pipeFds[0], output, false);
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the writer reported nothing";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself, status " << status;

        // Only whole lines were reported; a line cut by the kill never was.
        int last = -1;
        for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
            int i = std::stoi(output.substr(start, end - start));
            ASSERT_EQ(i, last + 1);
            last = i;
            reported.emplace_back(prefix + std::to_string(i), i);
        }

        Log::Clear();
        Prefs::Open(path);
        ASSERT_EQ(Prefs::FilePath(), path);
        ASSERT_TRUE(Warnings().empty()) << Warnings()[0];
        for (auto& [key, value] : reported) ASSERT_EQ(Prefs::GetInt(key, -1), value) << key;
        // The replaced key holds the last reported value, or the one after (written, not yet reported).
        int stored = std::stoi(Prefs::GetString(prefix + "last", "-1"));
        EXPECT_TRUE(stored == last || stored == last + 1) << stored << " after " << last;
        Reset();
    }
}

}  // namespace
