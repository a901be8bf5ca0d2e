// The configuration: built-in defaults, the file in the data folder, and values that
// never reach the log.
#include "engine/services/Settings.h"

#include "tests/engine/services/ServicesTestSupport.h"

namespace {
using namespace engine;
using services_test::ServicesTest;
using services_test::WriteFile;

// The defaults are checked without a file or a runtime, so these are the values a build has when
// nothing was configured.
TEST(SettingsDefaults, AreClearPlaceholders) {
    Settings s = Settings::Defaults();
    // The launcher treats a store link ending in "XXXXXX" as one never filled in.
    EXPECT_TRUE(s.storePageLink.ends_with("XXXXXX"));
    // Looping over pointers to the fields avoids copying the strings, and the streamed text shows
    // which link broke the rule.
    for (const std::string* link : {&s.socialPageLink, &s.chatChannelLink})
        EXPECT_TRUE(link->starts_with("https://")) << *link;
    // An unconfigured build sends nothing on its own: no probe, no online pages.
    for (const std::string* address : {&s.connectivityProbeAddress, &s.onlineGame1Address, &s.onlineGame2Address,
                                       &s.onlineGame3Address, &s.onlineGame4Address})
        EXPECT_TRUE(address->empty()) << *address;
    EXPECT_FALSE(s.bannerAdUnitId.empty());
    EXPECT_FALSE(s.interstitialAdUnitId.empty());
    EXPECT_GT(s.probeTimeoutSeconds, 0);
    EXPECT_LE(s.probeTimeoutSeconds, 10);
}

// The base set-up calls WriteSettingsFile before it creates the services system, so the file is
// already in the data folder when the settings are read.
class SettingsFile : public ServicesTest {
protected:
    void WriteSettingsFile() override {
        WriteFile(dir + "/funfair.ini",
                  "# release values\n"
                  "[links]\n"
                  "storePageLink = market://details?id=com.secret.value\n"
                  "connectivityProbeAddress=http://probe.secret.value/\n"
                  "probeTimeoutSeconds = 2.5\n"
                  "interstitialFill = never\n"
                  "interstitialLoadSeconds = banana\n"
                  "mysteryKey = hidden.secret.value\n"
                  "just text\n"
                  "; a comment\n");
    }
};

// The two addresses and the unknown key's value contain the word "secret", so one search over the
// log finds a leak from either the accepted or the rejected lines.
TEST_F(SettingsFile, OverridesTheDefaultsAndNeverLogsAValue) {
    Settings& s = services->settings();
    EXPECT_EQ(s.storePageLink, "market://details?id=com.secret.value");
    EXPECT_EQ(s.connectivityProbeAddress, "http://probe.secret.value/");
    EXPECT_EQ(s.probeTimeoutSeconds, 2.5);
    EXPECT_EQ(s.interstitialFill, AdFill::Never);
    EXPECT_EQ(services->ads().interstitialFill(), AdFill::Never) << "the ad stand-in reads it";
    EXPECT_EQ(s.interstitialLoadSeconds, Settings::Defaults().interstitialLoadSeconds) << "a bad number keeps the default";
    EXPECT_EQ(s.onlineGame1Address, Settings::Defaults().onlineGame1Address);

    std::vector<std::string> warnings;
    for (auto& e : Log::Entries()) {
        EXPECT_EQ(e.text.find("secret"), std::string::npos) << "value logged: " << e.text;
        if (e.level == LogLevel::Warning) warnings.push_back(e.text);
    }
    // Comparing the whole list also proves that the comments, the heading and the accepted keys
    // raise no warning. A bad value is reported by its key alone, without "banana".
    const std::string file = dir + "/funfair.ini";
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Settings: line 7 of " + file + ": unknown key or unusable value for \"interstitialLoadSeconds\"; skipped",
                            "Settings: line 8 of " + file + ": unknown key or unusable value for \"mysteryKey\"; skipped",
                            "Settings: line 9 of " + file + " is not \"key = value\"; skipped",
                        }));
}

// A file that cannot be opened is no error for the caller: Load still returns settings, and the
// fill mode they carry is Loads.
TEST(SettingsLoad, AMissingFileGivesTheDefaults) {
    Settings s = Settings::Load("/nonexistent/funfair.ini");
    EXPECT_EQ(s.storePageLink, Settings::Defaults().storePageLink);
    EXPECT_EQ(s.interstitialFill, AdFill::Loads);
}
}  // namespace
