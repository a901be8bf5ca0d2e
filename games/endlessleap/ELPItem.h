#pragma once
// A pickup on a column: touched by the player it calls its functions on the objects
// found by tag (a power-up, a continue), adds to a stored float (tokens), bursts and
// goes.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace games::endlessleap {

class ELPItem final : public engine::Component {
public:
    struct TouchFunction {
        std::string functionName = "ChangeScore";
        std::string targetTag = "GameController";
        float functionParameter = 100;
    };

    std::string hitTargetTag = "Player";
    std::vector<TouchFunction> touchFunctions;
    // The float preference the item adds to, and how much.
    std::string prefsName;
    float prefsValue = 0;
    engine::Prefab hitEffect;
    engine::AudioClipPtr soundHit;
    std::string soundSourceTag = "GameController";

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace games::endlessleap
