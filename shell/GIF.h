#pragma once
// Plays a frame animation on the screen image of its object: the frame shown is the
// whole number of (seconds since the app started x fps), wrapped round the frames.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace shell {

class GIF final : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::SpriteRef> frames;
    int fps = 10;

    void Awake() override;
    void Update() override;

    // The frame shown at this many seconds since the app started (-1 without frames).
    int FrameAt(double seconds) const;

private:
    engine::Ref<engine::Image> image_;
};

}  // namespace shell
