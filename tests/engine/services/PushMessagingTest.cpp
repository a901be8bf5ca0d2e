// Push messages: the token at start, injected messages, and the inbox folder.
#include "engine/services/PushMessaging.h"

#include <regex>

#include "engine/core/SceneObject.h"
#include "tests/engine/services/ServicesTestSupport.h"

namespace {
using namespace engine;
using services_test::ServicesTest;
using services_test::WriteFile;
namespace fs = std::filesystem;

class Push : public ServicesTest {
protected:
    PushMessaging& push() { return services->push(); }
    void MakeInbox() { fs::create_directories(PushMessaging::InboxFolder()); }
    std::string Inbox(const std::string& name) { return PushMessaging::InboxFolder() + "/" + name; }
};

TEST_F(Push, EveryTokenListenerGetsTheTokenAtTheNextFrameStart) {
    std::vector<std::string> first, late;
    // A null owner ties the listener to no object, so it stays until it is removed.
    push().AddTokenListener(nullptr, [&](const std::string& t) { first.push_back(t); });
    EXPECT_TRUE(first.empty()) << "never inside the call";
    rt->StepFrame();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(std::regex_match(first[0], std::regex("[0-9a-f]{64}"))) << first[0];
    rt->RunFrames(3);
    push().AddTokenListener(nullptr, [&](const std::string& t) { late.push_back(t); });
    rt->StepFrame();
    EXPECT_EQ(late, first) << "a late listener gets the same token";
    EXPECT_EQ(first.size(), 1u) << "the first listener is not called again";
    // The log may show no more than the token's first four digits. That line is written per
    // listener served, so two listeners make 2.
    for (auto& e : Log::Entries()) EXPECT_EQ(e.text.find(first[0]), std::string::npos) << "token logged: " << e.text;
    EXPECT_EQ(Log::Count("PushMessaging: token received (" + first[0].substr(0, 4) + "...)"), 2);
}

TEST_F(Push, InjectedMessagesArriveAtTheNextFrameStart) {
    std::vector<std::string> got;
    EventToken token = push().AddMessageListener(nullptr, [&](const PushMessage& m) { got.push_back(m.ToString()); });
    push().InjectMessage("server", {{"title", "Hi"}, {"body", "New game"}});
    EXPECT_TRUE(got.empty());
    rt->StepFrame();
    // The text gives the sender and then the data sorted by key, so body comes before title
    // although title was injected first.
    EXPECT_EQ(got, std::vector<std::string>{"from=server body=New game title=Hi"});
    // The token is passed by reference and set to 0, so the caller is not left holding a stale
    // one.
    push().RemoveMessageListener(token);
    EXPECT_EQ(token, 0u);
    push().InjectMessage("server", {});
    rt->StepFrame();
    EXPECT_EQ(got.size(), 1u) << "removed listeners hear nothing";
}

TEST_F(Push, ListenersOfADestroyedOwnerAreDropped) {
    SceneObject* owner = CreateObject("Fcm");
    int tokens = 0, messages = 0;
    push().AddTokenListener(owner, [&](const std::string&) { ++tokens; });
    push().AddMessageListener(owner, [&](const PushMessage&) { ++messages; });
    // No frame has run yet, so the token is still to be delivered, and the message is injected
    // only after the owner is gone. Neither may reach a listener.
    DestroyNow(owner);
    push().InjectMessage("server", {{"k", "v"}});
    rt->RunFrames(2);
    EXPECT_EQ(tokens, 0);
    EXPECT_EQ(messages, 0);
}

TEST_F(Push, FilesDroppedIntoTheInboxAreDeliveredOnceAndDeleted) {
    std::vector<PushMessage> got;
    push().AddMessageListener(nullptr, [&](const PushMessage& m) { got.push_back(m); });
    MakeInbox();
    rt->StepFrame();  // the first poll finds an empty folder
    // Here each line is a key=value pair. from sets the sender and the rest goes into data, with
    // the blanks around key and value and the carriage return trimmed off.
    WriteFile(Inbox("001"), "from=studio\ntitle = Weekend event \r\nbody=Play now\n");
    // The first line has no equals sign, so the whole file becomes the body, unchanged, including
    // the later line that does have one. With no sender given, the file's name stands in.
    WriteFile(Inbox("002.txt"), "Just some text\nwith = in it, and more\n");
    // Names that end in .tmp or start with a dot are left alone, so a writer can finish a file
    // under such a name and then rename it.
    WriteFile(Inbox("003.tmp"), "still being written");
    WriteFile(Inbox(".hidden"), "x=1");

    // The poll above started the one second interval: at 0.5 s the next look is not yet due, at
    // 1.1 s it has happened.
    rt->RunSeconds(0.5);
    EXPECT_TRUE(got.empty()) << "the folder is looked at no more than once a second";
    rt->RunSeconds(0.6);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].from, "studio");
    EXPECT_EQ(got[0].data, (std::map<std::string, std::string>{{"title", "Weekend event"}, {"body", "Play now"}}));
    EXPECT_EQ(got[1].from, "inbox/002.txt");
    EXPECT_EQ(got[1].data, (std::map<std::string, std::string>{{"body", "Just some text\nwith = in it, and more\n"}}));
    EXPECT_FALSE(fs::exists(Inbox("001")));
    EXPECT_FALSE(fs::exists(Inbox("002.txt")));
    EXPECT_TRUE(fs::exists(Inbox("003.tmp")));
    EXPECT_TRUE(fs::exists(Inbox(".hidden")));

    rt->RunSeconds(3);
    EXPECT_EQ(got.size(), 2u) << "each file is delivered once";
}

TEST_F(Push, AnOversizedInboxFileIsSetAsideNotLost) {
    int messages = 0;
    push().AddMessageListener(nullptr, [&](const PushMessage&) { ++messages; });
    MakeInbox();
    // One KiB over the limit of 64. The file keeps its full size under the new name, and the 2.5 s
    // allow more than one look, so a single log line shows that the renamed file is not taken up
    // again.
    WriteFile(Inbox("big"), std::string(65 * 1024, 'x'));
    rt->RunSeconds(2.5);
    EXPECT_EQ(messages, 0);
    EXPECT_FALSE(fs::exists(Inbox("big")));
    EXPECT_EQ(fs::file_size(Inbox("big.rejected")), 65u * 1024);
    EXPECT_EQ(Log::Count("PushMessaging: inbox file big is over 64 KiB; renamed to big.rejected"), 1);
}
// Between changes the inbox is not listed; every change must still be seen, including
// one that leaves the folder's time as the last look saw it.
TEST_F(Push, AFileArrivesAfterTheInboxWasIdle) {
    using namespace std::chrono_literals;
    struct Case {
        const char* what;
        bool longIdle;        // the folder's time is an hour old before the file comes
        bool timeRestored;    // the folder's time is put back as it was after the file came
        bool renamedIntoPlace;
    } cases[] = {
        {"written after an hour's idle", true, false, false},
        {"renamed from .tmp after an hour's idle", true, false, true},
        {"written within the folder's time granularity", false, true, false},
    };
    for (auto& c : cases) {
        std::vector<std::string> got;
        EventToken token = push().AddMessageListener(nullptr, [&](const PushMessage& m) { got.push_back(m.from); });
        MakeInbox();
        const fs::path inbox = PushMessaging::InboxFolder();
        if (c.renamedIntoPlace) WriteFile(Inbox("news.tmp"), "from=studio");
        // Done after news.tmp is written, because creating a file sets the folder's time to now
        // and would undo the back-dating.
        if (c.longIdle) fs::last_write_time(inbox, fs::file_time_type::clock::now() - 1h);
        const auto before = fs::last_write_time(inbox);
        rt->RunSeconds(3.5);  // several looks at an unchanged folder
        ASSERT_TRUE(got.empty()) << c.what;

        if (c.renamedIntoPlace)
            fs::rename(Inbox("news.tmp"), Inbox("news"));
        else
            WriteFile(Inbox("news"), "from=studio");
        // With the old time put back, comparing the folder's time alone would show no change and
        // the file would be missed.
        if (c.timeRestored) fs::last_write_time(inbox, before);
        // Slightly more than the one second between looks, so one look is sure to fall within it.
        rt->RunSeconds(1.1);
        EXPECT_EQ(got, std::vector<std::string>{"studio"}) << c.what;
        EXPECT_FALSE(fs::exists(Inbox("news"))) << c.what;
        // The listener refers to this round's got and has to go before the round ends. Removing
        // the folder lets the next case start with a new one.
        push().RemoveMessageListener(token);
        fs::remove_all(inbox);
    }
}
}  // namespace
