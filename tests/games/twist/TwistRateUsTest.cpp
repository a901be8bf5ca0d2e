// The rate-us popup of the "quick" scene: when it shows, what each answer stores.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "games/twist/RateUsManager.h"
#include "tests/games/twist/TwistScene.h"

namespace games::twist::testing {
namespace {

using engine::Prefs::GetInt;
using engine::Prefs::SetInt;

RateUsManager& RateUs() { return *engine::FindObjectOfType<RateUsManager>(); }

// One game from the menu to the fall, then a fresh scene.
void PlayOneGame(TwistScene& game) {
    game.Start();
    game.Lose();
    game.harness.RunSeconds(1.2);  // the popup's fade
}

TEST(TwistRateUs, ShowsAtTheThirtiethGameAfterLaterAndAtEveryGameAfterUntilAnswered) {
    struct Case {
        int storedBefore;
        bool shown;
        int storedAfter;
    } cases[] = {
        {0, false, 1},     // the first game after Later
        {28, false, 29},   // the 29th
        {29, true, 30},    // the 30th
        {30, true, 31},    // unanswered: every game after
        {-1, false, -1},   // never ask again
    };
    for (const Case& c : cases) {
        TwistScene game;
        SetInt(kLevelsPlayedKey, c.storedBefore);
        PlayOneGame(game);
        EXPECT_EQ(RateUs().IsShown(), c.shown) << "count before " << c.storedBefore;
        EXPECT_EQ(GetInt(kLevelsPlayedKey), c.storedAfter) << "count before " << c.storedBefore;
    }
}

TEST(TwistRateUs, EachAnswerStoresItsCountAndHidesThePopup) {
    struct Case {
        const char* button;
        int stored;
        bool opensStore;
    } cases[] = {{"BtnYes", -1, true}, {"BtnLater", 0, false}, {"BtnNever", -1, false}};
    for (const Case& c : cases) {
        TwistScene game;
        SetInt(kLevelsPlayedKey, 29);
        PlayOneGame(game);
        ASSERT_TRUE(RateUs().IsShown()) << c.button;
        engine::Log::Clear();
        ASSERT_TRUE(game.harness.Click(c.button)) << c.button;
        game.harness.RunSeconds(1.2);
        EXPECT_FALSE(RateUs().IsShown()) << c.button;
        EXPECT_EQ(GetInt(kLevelsPlayedKey), c.stored) << c.button;
        EXPECT_EQ(engine::Log::Contains("OpenURL: " + RateUs().androidStorePageLink), c.opensStore) << c.button;
        // The next game counts from the answer.
        game.Open();
        PlayOneGame(game);
        EXPECT_EQ(GetInt(kLevelsPlayedKey), c.stored == -1 ? -1 : 1) << c.button;
        EXPECT_FALSE(RateUs().IsShown()) << c.button;
    }
}

}  // namespace
}  // namespace games::twist::testing
