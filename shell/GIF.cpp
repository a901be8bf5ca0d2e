#include "shell/GIF.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace shell {

void GIF::Awake() { image_ = GetComponent<engine::Image>(); }

int GIF::FrameAt(double seconds) const {
    if (frames.empty()) return -1;
    // Whole frames since start; a negative rate or clock counts backwards round the list.
    long long index = static_cast<long long>(std::floor(seconds * fps));
    long long n = static_cast<long long>(frames.size());
    return static_cast<int>(((index % n) + n) % n);
}

void GIF::Update() {
    int frame = FrameAt(engine::Time::UnscaledTime());
    if (frame < 0 || !image_) return;
    image_->sprite = frames[size_t(frame)];
}

}  // namespace shell
