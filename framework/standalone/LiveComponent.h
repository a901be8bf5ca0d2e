#pragma once
// A component class that keeps its live instance in a static handle, for games whose
// managers are reached through static operations (GameManagerfly::Score()). The
// handle reads null once the instance's object is destroyed, so a static operation
// called with no manager in the scene does its stated default instead:
//
//   class ScoreKeeper final : public framework::standalone::LiveComponent<ScoreKeeper> {
//   public:
//       int score = 0;
//       void Awake() override { instance = this; }
//       static int Score() { return OnLive(&ScoreKeeper::score, 0); }
//       static void SetScore(int value) { SetOnLive(&ScoreKeeper::score, value); }
//   };
#include <functional>
#include <utility>
#include <type_traits>

#include "engine/core/Component.h"

namespace framework::standalone {

template <class Self>
class LiveComponent : public engine::Component {
public:
    // The live instance, or null. The class sets it where its rules say (Awake, Start,
    // or only when none is live yet).
    static inline engine::Ref<Self> instance;

protected:
    // What `read` (a field of Self, a member function, or a callable taking Self&)
    // gives on the live instance; `otherwise` without one.
    template <class Read, class Result = std::decay_t<std::invoke_result_t<Read, Self&>>>
    static Result OnLive(Read read, std::type_identity_t<Result> otherwise = {}) {
        Self* self = instance.Get();
        return self ? std::invoke(read, *self) : otherwise;
    }

    // Sets a field of the live instance; does nothing without one.
    template <class T>
    static void SetOnLive(T Self::*field, std::type_identity_t<T> value) {
        if (Self* self = instance.Get()) self->*field = std::move(value);
    }
};

}  // namespace framework::standalone
