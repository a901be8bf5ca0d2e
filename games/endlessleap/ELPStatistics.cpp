/*
 * Copies stored totals into labels whenever its object is enabled, reading them afresh each time.
 * A label that is not found is skipped and the rest still fill.
 */
#include "games/endlessleap/ELPStatistics.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "games/endlessleap/ELPGameController.h"

namespace games::endlessleap {

using namespace engine;

namespace {
// The object names must match those given to the board's texts in Scene.cpp.
void SetText(const char* object, const std::string& text) {
    if (SceneObject* o = SceneObject::Find(object))
        if (auto* label = o->GetComponent<Text>()) label->SetText(text);
}
}  // namespace

void ELPStatistics::OnEnable() { Refresh(); }

void ELPStatistics::Refresh() {
    SetText("TextDistance", "LONGEST DISTANCE: " + std::to_string(Prefs::GetInt(kLongestDistanceKey, 0)));
    SetText("TextStreak", "LONGEST STREAK: " + std::to_string(Prefs::GetInt(kLongestStreakKey, 0)));
    // The shortest text that reads back as the same float: 3, 2.5.
    SetText("TextTokens", fmt::format("TOTAL TOKENS: {}", Prefs::GetFloat(kTokensKey, 0)));
    SetText("TextPowerups", "TOTAL POWERUPS: " + std::to_string(Prefs::GetInt(kTotalPowerupsKey, 0)));
    SetText("TextPowerupStreak", "LONGEST POWERUP: " + std::to_string(Prefs::GetInt(kLongestPowerupKey, 0)));
    // The default is 1 where the others use 0, because the picker's first character costs nothing
    // and is open before anything is stored.
    SetText("TextCharacters", "CHARACTERS UNLOCKED: " + std::to_string(Prefs::GetInt(kCharactersUnlockedKey, 1)));
}

}  // namespace games::endlessleap
