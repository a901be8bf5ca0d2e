#pragma once
// The stand-in push-messaging service. Each token listener receives this run's
// registration token (random, made locally) at the frame start after it subscribed.
// Messages come from tests (InjectMessage) and from files dropped into the "inbox"
// folder of the data folder, looked at no more than once a second (its files listed
// only when the folder changed): a file of "key=value" lines gives those entries (a
// "from" entry names the sender), any other text arrives as the entry "body". Each
// file is deleted once delivered. Files whose names start with "." or end in ".tmp"
// are still being written and wait; files over 64 KiB are renamed to name +
// ".rejected" and skipped. Main thread only; listeners run at frame starts. The
// token is never logged beyond its first characters.
#include <time.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class MainThreadQueue;

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
    // "from=<sender>" then " key=value" per entry (in key order).
    std::string ToString() const;
};

class PushMessaging {
public:
    explicit PushMessaging(MainThreadQueue& mainThread);

    // Adds a listener for the registration token; it receives the token at the next
    // frame start. With an owner, the listener is dropped once the owner is destroyed.
    EventToken AddTokenListener(Object* owner, std::function<void(const std::string& token)> listener);
    void RemoveTokenListener(EventToken& token) { tokenReceived_.RemoveAndClear(token); }
    EventToken AddMessageListener(Object* owner, std::function<void(const PushMessage& message)> listener);
    void RemoveMessageListener(EventToken& token) { messageReceived_.RemoveAndClear(token); }

    // Delivers a message to the listeners at the next frame start.
    void InjectMessage(std::string from, std::map<std::string, std::string> data);

    const std::string& token() const { return token_; }
    // The folder whose files become messages.
    static std::string InboxFolder();
    // Main thread, each frame start, with the unscaled game clock.
    void Poll(double now);

private:
    // False when the file could not be read and should be tried again.
    bool DeliverFile(const std::string& path, const std::string& name);

    MainThreadQueue& mainThread_;
    std::string token_;
    Event<const std::string&> tokenReceived_;
    Event<const PushMessage&> messageReceived_;
    double nextPoll_ = 0;
    std::set<std::string> stuck_;  // files that could not be deleted: not delivered twice
    // The inbox path, made once per data folder, and the folder's modification time at
    // the last scan that left nothing to retry (none: scan at the next poll).
    std::string inboxDataFolder_, inbox_;
    std::optional<timespec> scannedAt_;
};

}  // namespace engine
