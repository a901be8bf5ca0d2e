// The share sheet stand-in: what it would send is one log line.
#include "engine/services/ShareSheet.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

TEST(ShareSheet, LogsWhatItWouldSendWithOrWithoutAFile) {
    Log::SetEcho(false);
    Log::Clear();
    // The count runs on across shares made earlier in the process, so the test compares the
    // difference and not the total.
    int before = ShareSheet::SharedCount();
    ShareSheet::Share({.subject = "Game", .title = "Game!", .text = "Hi", .stream = "/tmp/shot.png"});
    ShareSheet::Share({.type = "text/plain", .subject = "S", .title = "T", .text = "only text"});
    EXPECT_EQ(ShareSheet::SharedCount() - before, 2);
    EXPECT_TRUE(Log::Contains("share: ACTION_SEND image/* subject \"Game\" title \"Game!\" text \"Hi\" stream /tmp/shot.png"));
    EXPECT_TRUE(Log::Contains("share: ACTION_SEND text/plain subject \"S\" title \"T\" text \"only text\" stream none"));
}
