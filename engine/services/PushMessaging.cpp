#include "engine/services/PushMessaging.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
constexpr size_t kMaxMessageBytes = 64 * 1024;
// A folder's modification time has the file system's granularity (up to 2 s): a
// change made within that of a scan may leave the time as the scan saw it. Only a
// time at least this far behind the scan proves nothing changed since.
constexpr time_t kTimestampSlackSeconds = 2;

// A token in the shape of a real one: 64 hex digits, from the system's entropy (not
// the engine's seeded generator, whose sequence the games rely on).
std::string MakeToken() {
    std::random_device rd;
    static const char hex[] = "0123456789abcdef";
    std::string t;
    for (int i = 0; i < 16; ++i) {
        uint32_t v = rd();
        for (int j = 0; j < 4; ++j) t += hex[(v >> (4 * j)) & 15];
    }
    return t;
}

std::string Trim(std::string s) {
    auto space = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.back())) s.pop_back();
    size_t start = 0;
    while (start < s.size() && space(s[start])) ++start;
    return s.substr(start);
}

PushMessage Parse(const std::string& text, const std::string& fileName) {
    PushMessage m;
    m.from = "inbox/" + fileName;
    std::map<std::string, std::string> entries;
    bool keyValue = false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            keyValue = false;
            break;
        }
        keyValue = true;
        entries[Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
    }
    if (keyValue) {
        if (auto it = entries.find("from"); it != entries.end()) {
            m.from = it->second;
            entries.erase(it);
        }
        m.data = std::move(entries);
    } else {
        m.data["body"] = text;
    }
    return m;
}
}  // namespace

std::string PushMessage::ToString() const {
    std::string s = "from=" + from;
    for (auto& [k, v] : data) s += " " + k + "=" + v;
    return s;
}

PushMessaging::PushMessaging(MainThreadQueue& mainThread) : mainThread_(mainThread), token_(MakeToken()) {}

EventToken PushMessaging::AddTokenListener(Object* owner, std::function<void(const std::string&)> listener) {
    Log::Message("PushMessaging.AddTokenListener");
    // Delivered to this listener alone, so one that subscribes late still gets it.
    Ref<Object> ownerRef(owner);
    bool owned = owner != nullptr;
    mainThread_.Post([this, ownerRef, owned, listener] {
        if (owned && !ownerRef) return;
        Log::Message("PushMessaging: token received (" + token_.substr(0, 4) + "...)");
        listener(token_);
    });
    return owner ? tokenReceived_.Add(owner, std::move(listener)) : tokenReceived_.Add(std::move(listener));
}

EventToken PushMessaging::AddMessageListener(Object* owner, std::function<void(const PushMessage&)> listener) {
    Log::Message("PushMessaging.AddMessageListener");
    return owner ? messageReceived_.Add(owner, std::move(listener)) : messageReceived_.Add(std::move(listener));
}

void PushMessaging::InjectMessage(std::string from, std::map<std::string, std::string> data) {
    Log::Message("PushMessaging.InjectMessage");
    mainThread_.Post([this, m = PushMessage{std::move(from), std::move(data)}] {
        Log::Message("PushMessaging: message received from " + m.from);
        messageReceived_.Raise(m);
    });
}

std::string PushMessaging::InboxFolder() { return Application::persistentDataPath() + "/inbox"; }

void PushMessaging::Poll(double now) {
    if (now < nextPoll_) return;
    nextPoll_ = now + 1.0;
    if (const std::string& data = Application::persistentDataPath(); data != inboxDataFolder_) {
        inboxDataFolder_ = data;
        inbox_ = InboxFolder();
        scannedAt_.reset();
    }
    // The common case, nothing arrived, costs one stat and allocates nothing.
    struct stat folder {};
    if (::stat(inbox_.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return;
    const timespec changed = folder.st_mtim;
    if (scannedAt_ && scannedAt_->tv_sec == changed.tv_sec && scannedAt_->tv_nsec == changed.tv_nsec) return;

    std::error_code ec;
    std::vector<std::pair<std::string, std::string>> files;  // name, path
    for (fs::directory_iterator it(inbox_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || name.ends_with(".tmp") || name.ends_with(".rejected")) continue;
        if (!it->is_regular_file(ec) || stuck_.count(name)) continue;
        files.emplace_back(name, it->path().string());
    }
    // Oldest name first, so "001", "002" arrive in order.
    std::sort(files.begin(), files.end());
    bool settled = !ec;
    for (auto& [name, path] : files) settled &= DeliverFile(path, name);
    // Files still being written wait for their rename, which changes the folder; a
    // file that could not be read is tried again at the next poll.
    timespec wall{};
    ::clock_gettime(CLOCK_REALTIME, &wall);
    if (settled && changed.tv_sec + kTimestampSlackSeconds < wall.tv_sec)
        scannedAt_ = changed;
    else
        scannedAt_.reset();
}

bool PushMessaging::DeliverFile(const std::string& path, const std::string& name) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return false;
    if (size > kMaxMessageBytes) {
        LogWarning("PushMessaging: inbox file {} is over 64 KiB; renamed to {}.rejected", name, name);
        fs::rename(path, path + ".rejected", ec);
        if (ec) stuck_.insert(name);
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    if (!fs::remove(path, ec) || ec) {
        LogWarning("PushMessaging: could not delete inbox file {}; it is not delivered again", name);
        stuck_.insert(name);
    }
    PushMessage m = Parse(text, name);
    Log::Message("PushMessaging: message received from " + m.from);
    messageReceived_.Raise(m);
    return true;
}

}  // namespace engine
