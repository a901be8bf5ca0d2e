#pragma once
// What the seven framework games differ in: their stored keys, the names of their
// persistent objects and scenes, their delays and the small rules each game's manager
// adds or leaves out. The framework's class templates read one of these per game, so a
// game is its configuration plus its own components.
#include <array>
#include <string_view>

namespace framework {

// The persistent framework objects: made with the game scene, kept across its reloads.
enum class Persistent {
    ScoreBank,
    CoinBank,
    SoundManager,
    AppInfo,
    CharacterManager,
    DailyReward,
    PremiumFeatures,
    ScreenshotSharer,
    // An object the game makes itself, listed so going back to the launcher destroys it.
    OwnObject,
};

struct PersistentObject {
    Persistent role = Persistent::OwnObject;
    std::string_view name;
    // Going back to the launcher destroys it; the rest live on in the launcher.
    bool destroyedOnMenu = true;
};

// A game's persistent objects, in the order they are made; an empty name ends the list.
using PersistentObjects = std::array<PersistentObject, 9>;

// The objects of most games. The shared sharer outlives a visit.
inline constexpr PersistentObjects kClassicObjects{{
    {Persistent::ScoreBank, "ScoreManager"},
    {Persistent::CoinBank, "CoinManager"},
    {Persistent::SoundManager, "SoundManager"},
    {Persistent::AppInfo, "AppInfo"},
    {Persistent::CharacterManager, "CharacterManager"},
    {Persistent::DailyReward, "DailyRewardController"},
    {Persistent::PremiumFeatures, "PremiumFeaturesManager"},
    {Persistent::ScreenshotSharer, "ScreenshotSharer", false},
}};

// Which sound manager a game uses.
enum class SoundVariant {
    Classic,  // one audio player for effects and music; "MutePreference" and "MusicPreference"
    Ship,     // separate music and effects players; "MusicPreference" and "SoundPreference"
};

// The order of a game's end: what runs before and after the state becomes GameOver.
enum class EndOrder {
    SoundCountState,       // game-over sound, count the game, then GameOver
    SoundStateCount,       // game-over sound, GameOver, then count
    StateCount,            // GameOver, then count (no sound)
    StateOnly,             // GameOver only: the game is never counted
};

// How the game-over panel brings up the share panel.
enum class GameOverShare {
    Delayed,       // a routine waits shareDelay seconds, then shows it (Didireri)
    AtOnce,        // with the panel
    HandOverOnly,  // only the picture is handed over; ShowShareUI() toggles the panel (Duve Rezo)
    Never,         // the share panel stays hidden and the share handlers do nothing (Dorude)
};

struct GameConfig {
    // The game scene and its build index.
    std::string_view gameScene;
    int gameSceneIndex = -1;
    // The character-selection scene and its index; empty when selection is a panel of
    // the game scene.
    std::string_view characterScene;
    int characterSceneIndex = -1;

    // Stored keys, exactly as earlier installations wrote them.
    std::string_view highScoreKey;
    std::string_view coinKey;
    std::string_view nextRewardTimeKey;
    std::string_view currentCharacterKey;

    // The persistent framework objects and their names.
    PersistentObjects persistentObjects = kClassicObjects;

    // Seconds between the state GameOver and the game-over panel.
    float gameOverPanelDelay = 0.5f;
    // How the game ends: the order of the manager's closing steps.
    EndOrder endOrder = EndOrder::SoundCountState;
    // StartGame waits until the end of the frame before Playing (Comet).
    bool startWaitsEndOfFrame = false;
    // A restart starts the reloaded game by itself, without the start panel (Comet).
    bool autoStartAfterRestart = false;
    // The end control of the UI also shows an interstitial.
    bool endControlShowsAd = false;
    // The daily reward is offered in the UI at all.
    bool offersDailyReward = true;
    SoundVariant soundVariant = SoundVariant::Classic;
    // Effects count down at once after a play, so the volume is never scaled (Duve Rezo).
    bool soundCountDropsAtOnce = false;
    // Target frame rate set at scene start; 0 leaves it alone.
    int targetFrameRate = 0;

    // The in-game UI's differences.
    GameOverShare gameOverShare = GameOverShare::AtOnce;
    // Seconds the Delayed share panel (and ShowShareUI) waits.
    float shareDelay = 0.6f;
    // The game-over panel shows the new-best marker when the score beat the best.
    bool showsNewBestScore = true;
    // The start panel offers the daily reward before the first ended game (Dorude: only
    // game-over panels do).
    bool startPanelOffersReward = true;
    // The countdown on the daily reward button; filled with hours, minutes, seconds.
    std::string_view rewardCountdownFormat = "REWARD IN {:02}:{:02}:{:02}";
    // Reset() shows or hides the leaderboard and achievement buttons by the
    // premium-features switch.
    bool resetShowsSocialButtons = false;
    // Reset() shows or hides the leaderboard and share buttons by the game manager's
    // own enablePremiumFeatures instead (Dorude).
    bool socialButtonsFollowManager = false;
    // Reset() shows the loading panel, for the manager to hide (Rad Oder).
    bool resetShowsLoading = false;
    // A score update plays the score label's "NewScore" state (Dorude: nothing).
    bool scoreUpdateAnimates = true;
    // The first start panel after installation shows the instructions (Divuvu Vizovo).
    bool showsInstructions = false;
    // Opening the character selection stops the music first (Duve Rezo).
    bool selectionStopsMusic = false;
    // Play and restart buttons instead of tap-to-start; the character selection is a panel
    // of the game scene (Comet).
    bool playRestartButtons = false;
    // The UI is laid out on canvases (Dorude): settings swap the main canvas for the
    // settings canvas, a black panel dims the game-over screen, and the labels update
    // only while the main canvas shows.
    bool canvasLayout = false;
    // The daily reward's bounds are floats: a reward is a float drawn between them,
    // rounded to the nearest whole coin (halves to even), then cut to a multiple of 5
    // (Dorude).
    bool floatRewardValues = false;
    // The reward panel's close button hides while the coins count up and shows when
    // they are done, and closing hides the panel at any time (Dorude).
    bool rewardPanelCloseButton = false;
};

// The seven framework games.
inline constexpr GameConfig kBranches{
    .gameScene = "Didireri",
    .gameSceneIndex = 3,
    .characterScene = "CharacterSelectionbranches",
    .characterSceneIndex = 41,
    .highScoreKey = "HIGHSCOREBRAN",
    .coinKey = "HYPERKIT_COINS_BRAN",
    .nextRewardTimeKey = "HYPERKIT_NEXT_DAILY_REWARD_TIME",
    .currentCharacterKey = "HYPERKIT_CURRENT_CHARACTER_BRAN",
    .gameOverPanelDelay = 0.5f,
    .endOrder = EndOrder::SoundCountState,
    .endControlShowsAd = true,
    .gameOverShare = GameOverShare::Delayed,
    .showsNewBestScore = false,
};

inline constexpr GameConfig kCrossy{
    .gameScene = "Dorude",
    .gameSceneIndex = 4,
    .characterScene = "CharacterSelectioncrosy",
    .characterSceneIndex = 42,
    .highScoreKey = "HIGHSCORECROSY",
    .coinKey = "HYPERKIT_COINSCROSY",
    .nextRewardTimeKey = "HYPERKIT_NEXT_DAILY_REWARD_TIMECROSY",
    .currentCharacterKey = "HYPERKIT_CURRENT_CHARACTER",
    // Its sharer and ad displayer go with the other objects; the premium switch (which
    // its buttons ignore: the manager has its own flag) stays.
    .persistentObjects = {{
        {Persistent::ScoreBank, "ScoreManager"},
        {Persistent::CoinBank, "CoinManager"},
        {Persistent::SoundManager, "SoundManager"},
        {Persistent::AppInfo, "AppInfo"},
        {Persistent::CharacterManager, "CharacterManager"},
        {Persistent::DailyReward, "DailyRewardController"},
        {Persistent::OwnObject, "AdDisplayer"},
        {Persistent::ScreenshotSharer, "ScreenshotSharer"},
        {Persistent::PremiumFeatures, "PremiumFeaturesManager", false},
    }},
    .gameOverPanelDelay = 0.5f,
    // Dorude's manager has no counter.
    .endOrder = EndOrder::StateOnly,
    .gameOverShare = GameOverShare::Never,
    .showsNewBestScore = false,
    .startPanelOffersReward = false,
    .socialButtonsFollowManager = true,
    .scoreUpdateAnimates = false,
    .canvasLayout = true,
    .floatRewardValues = true,
    .rewardPanelCloseButton = true,
};

inline constexpr GameConfig kFlapUp{
    .gameScene = "FlapUp",
    .gameSceneIndex = 5,
    .characterScene = "CharacterSeletionFlap",
    .characterSceneIndex = 43,
    .highScoreKey = "HIGHSCORE",
    .coinKey = "HYPERKIT_COINS",
    .nextRewardTimeKey = "HYPERKIT_NEXT_DAILY_REWARD_TIMEFLAP",
    .currentCharacterKey = "HYPERKIT_CURRENT_CHARACTER_CROSY",
    .gameOverPanelDelay = 3.0f,
    .endOrder = EndOrder::StateCount,
    .targetFrameRate = 60,
    .resetShowsSocialButtons = true,
};

inline constexpr GameConfig kSkyJump{
    .gameScene = "SkyJump",
    .gameSceneIndex = 6,
    .characterScene = "CharacterSelectionsky",
    .characterSceneIndex = 44,
    .highScoreKey = "HIGHSCORESKY",
    .coinKey = "HYPERKIT_COINS_SKY",
    .nextRewardTimeKey = "HYPERKIT_NEXT_DAILY_REWARD_TIMESKY",
    .currentCharacterKey = "HYPERKIT_CURRENT_CHARACTER_SKY",
    .gameOverPanelDelay = 1.5f,
    .endOrder = EndOrder::SoundStateCount,
    .resetShowsSocialButtons = true,
    .resetShowsLoading = true,
};

inline constexpr GameConfig kTemple{
    .gameScene = "TempleEscape",
    .gameSceneIndex = 7,
    .characterScene = "CharacterSelectiontemple",
    .characterSceneIndex = 45,
    .highScoreKey = "HIGHSCORERUN",
    .coinKey = "COINSRUN",
    .nextRewardTimeKey = "HYPERKIT_NEXT_DAILY_REWARD_TIMERUN",
    .currentCharacterKey = "HYPERKIT_CURRENT_CHARACTER_RUN",
    .gameOverPanelDelay = 1.5f,
    .endOrder = EndOrder::SoundStateCount,
    .targetFrameRate = 30,
    .rewardCountdownFormat = "{:02}:{:02}:{:02}",
    .resetShowsSocialButtons = true,
    .showsInstructions = true,
};

inline constexpr GameConfig kWavyTrip{
    .gameScene = "Wavytrip",
    .gameSceneIndex = 8,
    .characterScene = "CharacterSelection",
    .characterSceneIndex = 46,
    .highScoreKey = "HIGHSCOREWavy",
    .coinKey = "HYPERKIT_COINSWavy",
    .nextRewardTimeKey = "HYPERKIT_NEXT_DAILY_REWARD_TIME",
    .currentCharacterKey = "HYPERKIT_CURRENT_CHARACTER",
    // The daily reward timer and the premium switch live on in the launcher.
    .persistentObjects = {{
        {Persistent::ScoreBank, "ScoreManager"},
        {Persistent::CoinBank, "CoinManager"},
        {Persistent::SoundManager, "SoundManager"},
        {Persistent::AppInfo, "AppInfo"},
        {Persistent::CharacterManager, "CharacterManagerWavy"},
        {Persistent::DailyReward, "DailyRewardController", false},
        {Persistent::PremiumFeatures, "PremiumFeaturesManager", false},
        {Persistent::ScreenshotSharer, "ScreenshotSharer", false},
    }},
    .gameOverPanelDelay = 1.0f,
    .endOrder = EndOrder::StateOnly,
    .endControlShowsAd = true,
    .offersDailyReward = false,
    .soundCountDropsAtOnce = true,
    .gameOverShare = GameOverShare::HandOverOnly,
    .selectionStopsMusic = true,
};

inline constexpr GameConfig kComet{
    .gameScene = "Comet",
    .gameSceneIndex = 9,
    .characterScene = "",
    .highScoreKey = "HIGHSCOREShip",
    .coinKey = "HYPERKIT_COINSShip",
    .nextRewardTimeKey = "HYPERKIT_NEXT_DAILY_REWARD_TIME",
    .currentCharacterKey = "HYPERKIT_CURRENT_CHARACTER",
    .persistentObjects = {{
        {Persistent::ScoreBank, "ScoreManagerShip"},
        {Persistent::CoinBank, "CoinManagerShip"},
        {Persistent::SoundManager, "SoundManagerShip"},
        {Persistent::AppInfo, "AppInfo"},
        {Persistent::CharacterManager, "CharacterManagerShip"},
        {Persistent::DailyReward, "DailyRewardControllerShip"},
        {Persistent::PremiumFeatures, "PremiumFeaturesManagerShip"},
        {Persistent::ScreenshotSharer, "ScreenshotSharer", false},
    }},
    .gameOverPanelDelay = 1.0f,
    .endOrder = EndOrder::SoundStateCount,
    .startWaitsEndOfFrame = true,
    .autoStartAfterRestart = true,
    .endControlShowsAd = true,
    .offersDailyReward = false,
    .soundVariant = SoundVariant::Ship,
    .targetFrameRate = 30,
    .resetShowsSocialButtons = true,
    .playRestartButtons = true,
};

// The name of the game's object of this role; empty when the game has none.
constexpr std::string_view ObjectName(const GameConfig& config, Persistent role) {
    for (const PersistentObject& o : config.persistentObjects)
        if (!o.name.empty() && o.role == role) return o.name;
    return {};
}

}  // namespace framework
