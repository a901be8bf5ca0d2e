#pragma once
// Clips the descendants of its object to its rectangle on screen (a scroll view's
// viewport): they are neither drawn nor hit outside it. Masks nest by intersection.
#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
