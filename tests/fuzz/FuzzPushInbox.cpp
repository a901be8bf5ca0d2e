// A file dropped into the push inbox: any file is delivered once as one message (its
// "key=value" entries, else its text as "body") and then deleted.
#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/PushMessaging.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInputBytes) return -1;
    fuzz::QuietLog();
    static const bool dataFolder = (engine::Application::SetPersistentDataPath(fuzz::TempDir()), true);
    (void)dataFolder;
    const std::string text(fuzz::AsText(data, size));
    fs::create_directories(engine::PushMessaging::InboxFolder());
    const std::string file = engine::PushMessaging::InboxFolder() + "/message";
    fuzz::WriteFile(file, text);

    engine::MainThreadQueue queue;
    engine::PushMessaging push(queue);
    int delivered = 0;
    push.AddMessageListener(nullptr, [&](const engine::PushMessage& m) {
        ++delivered;
        if (auto body = m.data.find("body"); body != m.data.end() && m.data.size() == 1 && body->second != text &&
                                             text.find('=') == std::string::npos)
            std::abort();  // plain text arrives whole
        m.ToString();
    });
    push.Poll(0);
    queue.Drain();
    if (delivered != 1 || fs::exists(file)) std::abort();
    return 0;
}
