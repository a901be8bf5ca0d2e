#pragma once
// The build's configuration values: outside links, ad unit identifiers, the
// connectivity probe and the online pages, and how the ad stand-in behaves. The
// defaults live in Settings.cpp only; a "funfair.ini" in the data folder overrides
// any of them, one "key = value" per line ("#" or ";" start a comment, [sections]
// are ignored). Values are never written to the log: only key names are.
#include <string>

namespace engine {

// How the stand-in ad network answers an interstitial load.
enum class AdFill { Loads, Fails, Never };

struct Settings {
    // Outside links opened by the launcher (store pages, social page, chat channel).
    std::string storePageLink;
    std::string promoStorePageLink;
    std::string socialPageLink;
    std::string chatChannelLink;
    // Ad unit identifiers.
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    // The connectivity probe: one request to this address, answered within the timeout.
    std::string connectivityProbeAddress;
    double probeTimeoutSeconds = 5;
    // The pages of the four online games.
    std::string onlineGame1Address;
    std::string onlineGame2Address;
    std::string onlineGame3Address;
    std::string onlineGame4Address;
    // The stand-in ad network: seconds until an interstitial has loaded, and whether it
    // loads at all.
    double interstitialLoadSeconds = 2;
    AdFill interstitialFill = AdFill::Loads;

    // The built-in values.
    static Settings Defaults();
    // The defaults overridden by the file, when it exists. Unknown keys and lines that
    // are not "key = value" are skipped with a warning naming the line, not its value.
    static Settings Load(const std::string& filePath);
    // Load() of "funfair.ini" in the data folder.
    static Settings LoadFromDataFolder();
};

}  // namespace engine
