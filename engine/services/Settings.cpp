/*
 * Builds the settings in two layers: Defaults() fills in the built-in values, then Load() goes
 * through the file line by line and lets Apply() overwrite one field per accepted entry. An entry
 * that is refused leaves its field as it was, so one bad line costs only itself. Entries take
 * effect in file order, so the last usable one for a key wins.
 */
#include "engine/services/Settings.h"

#include <charconv>
#include <fstream>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Placeholders until the release values are filled in. A store link that still ends
// in "XXXXXX" is one the launcher knows was never replaced (it warns and opens
// nothing). The probe and the online pages stay empty until a build configures them
// in funfair.ini: an empty probe answers "NoInternet" without sending anything, so an
// unconfigured build never reaches out on its own.
constexpr const char* kPlaceholderStorePage = "market://details?id=XXXXXX";
constexpr const char* kPlaceholderPromoStorePage = "market://details?id=XXXXXX";
constexpr const char* kPlaceholderSocialPage = "https://example.com/social-page-placeholder";
constexpr const char* kPlaceholderChatChannel = "https://example.com/chat-channel-placeholder";
constexpr const char* kPlaceholderBannerAdUnit = "banner-ad-unit-placeholder";
constexpr const char* kPlaceholderInterstitialAdUnit = "interstitial-ad-unit-placeholder";
constexpr const char* kPlaceholderProbe = "";
constexpr const char* kPlaceholderOnlineGame1 = "";
constexpr const char* kPlaceholderOnlineGame2 = "";
constexpr const char* kPlaceholderOnlineGame3 = "";
constexpr const char* kPlaceholderOnlineGame4 = "";

// Works on a view into the caller's buffer, so the result lives only as long as that text. "\r" is
// stripped at the end for files with Windows line endings.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool ParseSeconds(std::string_view text, double& out) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "2.5" passes, "2s" and an empty value do not. Written as
    // !(v >= 0) so that NaN, which from_chars accepts, is refused too; infinity fails the upper
    // limit. out is written only after these checks.
    if (ec != std::errc() || end != text.data() + text.size() || !(v >= 0) || v > 3600) return false;
    out = v;
    return true;
}

// Applies one entry; false when the key is unknown or the value does not fit it.
bool Apply(Settings& s, std::string_view key, std::string_view value) {
    struct Text { const char* key; std::string Settings::*field; };
    // Maps each key to the member it sets. A new text setting needs a row here, or its key is
    // reported as unknown.
    static const Text texts[] = {
        {"storePageLink", &Settings::storePageLink},
        {"promoStorePageLink", &Settings::promoStorePageLink},
        {"socialPageLink", &Settings::socialPageLink},
        {"chatChannelLink", &Settings::chatChannelLink},
        {"bannerAdUnitId", &Settings::bannerAdUnitId},
        {"interstitialAdUnitId", &Settings::interstitialAdUnitId},
        {"connectivityProbeAddress", &Settings::connectivityProbeAddress},
        {"onlineGame1Address", &Settings::onlineGame1Address},
        {"onlineGame2Address", &Settings::onlineGame2Address},
        {"onlineGame3Address", &Settings::onlineGame3Address},
        {"onlineGame4Address", &Settings::onlineGame4Address},
    };
    for (auto& t : texts)
        if (key == t.key) {
            // Any text is accepted, even none: "storePageLink =" replaces the default with an
            // empty string.
            s.*t.field = std::string(value);
            return true;
        }
    if (key == "probeTimeoutSeconds") return ParseSeconds(value, s.probeTimeoutSeconds);
    if (key == "interstitialLoadSeconds") return ParseSeconds(value, s.interstitialLoadSeconds);
    // The three words are matched exactly, so "Loads" is refused and the earlier choice stays.
    if (key == "interstitialFill") {
        if (value == "loads") s.interstitialFill = AdFill::Loads;
        else if (value == "fails") s.interstitialFill = AdFill::Fails;
        else if (value == "never") s.interstitialFill = AdFill::Never;
        else return false;
        return true;
    }
    return false;
}
}  // namespace

Settings Settings::Defaults() {
    Settings s;
    s.storePageLink = kPlaceholderStorePage;
    s.promoStorePageLink = kPlaceholderPromoStorePage;
    s.socialPageLink = kPlaceholderSocialPage;
    s.chatChannelLink = kPlaceholderChatChannel;
    s.bannerAdUnitId = kPlaceholderBannerAdUnit;
    s.interstitialAdUnitId = kPlaceholderInterstitialAdUnit;
    s.connectivityProbeAddress = kPlaceholderProbe;
    s.probeTimeoutSeconds = 5;
    s.onlineGame1Address = kPlaceholderOnlineGame1;
    s.onlineGame2Address = kPlaceholderOnlineGame2;
    s.onlineGame3Address = kPlaceholderOnlineGame3;
    s.onlineGame4Address = kPlaceholderOnlineGame4;
    s.interstitialLoadSeconds = 2;
    s.interstitialFill = AdFill::Loads;
    return s;
}

Settings Settings::Load(const std::string& filePath) {
    Settings s = Defaults();
    std::ifstream in(filePath);
    // A file that is missing or cannot be opened gives the plain defaults, without a warning.
    if (!in) return s;
    std::string line;
    // Counts in the loop header so that skipped lines are numbered too and a warning names the
    // line an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        std::string_view l = Trim(line);
        // Comment marks count only at the start of the trimmed line; a "#" or ";" further on stays
        // part of the value.
        if (l.empty() || l[0] == '#' || l[0] == ';' || l[0] == '[') continue;
        size_t eq = l.find('=');
        if (eq == std::string_view::npos) {
            LogWarning("Settings: line {} of {} is not \"key = value\"; skipped", number, filePath);
            continue;
        }
        // Splits at the first "=" only, so a value may contain more: "onlineGame1Address = a?b=c"
        // gives the value "a?b=c". Both views point into line and are valid until the next
        // getline; Apply() copies what it keeps.
        std::string_view key = Trim(l.substr(0, eq)), value = Trim(l.substr(eq + 1));
        if (!Apply(s, key, value))
            LogWarning("Settings: line {} of {}: unknown key or unusable value for \"{}\"; skipped", number, filePath, key);
    }
    return s;
}

// The folder is looked up at the time of the call; moving it later does not reload anything.
Settings Settings::LoadFromDataFolder() { return Load(Application::persistentDataPath() + "/funfair.ini"); }

}  // namespace engine
