/*
 * Runs a round from the opening fade to the reload of the level. A click on start lists the head,
 * puts out the first free circle and starts two routines: one steers the head, the other tells the
 * listed circles to move in turn. Circles report back through AddToList and GameOver, which look
 * after the score, the list and the supply of free circles. Both forms of GameOver pass through
 * BeginGameOver, which stops routines, tweens and delayed calls before the closing shake, fade and
 * reload are set up.
 */
#include "games/pointer/GameManager1.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Method.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "framework/standalone/GameFlow.h"
#include "games/pointer/Circle.h"
#include "games/pointer/Util.h"

namespace games::pointer {

using engine::Ref;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

namespace {
// Fades a graphic in from transparent to the alpha it has.
void FadeIn(engine::Colorable& c, float seconds) {
    engine::Color color = c.GetColor();
    // The present alpha becomes the target, so 0.8 drops to 0 and climbs back to 0.8. Called again
    // in mid-fade, it would take the half-way alpha as the new target.
    float alpha = color.a;
    color.a = 0;
    c.SetColor(color);
    Tween::Fade(c, alpha, seconds);
}
}  // namespace

void GameManager1::Awake() {
    engine::Application::SetTargetFrameRate(60);
    cam = engine::Camera::main();
    rg = GetComponent<engine::Rigidbody2D>();
    if (cam) {
        // The orthographic size is half the view's height: size 5 with aspect 0.5 gives a view 10
        // high and 5 wide.
        height = 2 * cam->orthographicSize;
        width = height * cam->aspect();
    }
    point = 0;
    if (textScore) textScore->SetText("Score: 0");
    if (textLastScore) textLastScore->SetText("Last score: " + std::to_string(Util::GetLastScore()));
    if (textBestScore) textBestScore->SetText("Best score: " + std::to_string(Util::GetBestScore()));
    if (textStart) FadeIn(*textStart, 0.3f);
    for (auto& sprite : headSprites)
        if (sprite) FadeIn(*sprite, 0.3f);
    // Set before the tween is made, so the fade starts from 0 whatever alpha the shared materials
    // were left with.
    SetMaterialsAlpha(0);
    Tween::To(
        this, [m = spriteMaterial] { return m ? m->color().a : 1.0f; },
        [self = Ref<GameManager1>(this)](float a) {
            if (self) self->SetMaterialsAlpha(a);
        },
        1, kFadeSeconds);
    for (auto& g : menu_canvasGroups)
        if (g) g->SetAlpha(1);
    for (auto& g : instruction_canvasGroups)
        if (g) g->SetAlpha(0);
}

void GameManager1::Start() { ControllerAds = shell::FindAdService(); }

void GameManager1::Update() {
    if (engine::Input::BackPressed()) menu();
}

void GameManager1::SetMaterialsAlpha(float alpha) {
    for (const engine::MaterialRef& m : {spriteMaterial, lineMaterial}) {
        if (!m) continue;
        engine::Color c = m->color();
        c.a = alpha;
        m->SetColor(c);
    }
}

void GameManager1::OnClickedStart() {
    // Keeps a second click from listing the head twice or starting another pair of routines.
    if (playing_ || isGameOver_) return;
    playing_ = true;
    for (auto& g : menu_canvasGroups) {
        if (!g) continue;
        // Clicks pass through at once, although the fade itself takes a second.
        g->blocksRaycasts = false;
        Tween::Fade(*g, 0, 1);
    }
    for (auto& g : instruction_canvasGroups)
        if (g) Tween::Fade(*g, 0.6f, 3).SetDelay(1.1f).SetLoops(2, engine::LoopType::Yoyo);
    // The head has to be first: caught circles travel along this list from its front and follow
    // its last live entry.
    listCirles.push_back(GetComponent<Circle>());
    if (Circle* first = InstantiateCircle()) first->isOnSnake = false;
    StartRoutine(CRSteer());
    StartRoutine(_Start());
    if (home) home->SetActive(false);
}

void GameManager1::menu() {
    framework::standalone::BackToLauncher();
    if (ControllerAds) ControllerAds->ShowBanner1();
}

engine::Routine GameManager1::CRSteer() {
    for (;;) {
        if (!engine::Application::isMobilePlatform()) {
            touchPos = Vec2(engine::Input::mousePosition());
        } else if (engine::Input::touchCount() > 0) {
            engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
            // With no finger down, or a cancelled touch, touchPos keeps its value and the head
            // goes on towards the last point.
            if (phase != engine::TouchPhase::Canceled) touchPos = engine::Input::GetTouch(0).position;
        }
        if (cam) {
            Vec3 world = cam->ScreenToWorldPoint({touchPos, 0});
            // The clamp takes the view as centred on the origin. The 0.3 is added after it, so
            // with a height of 10 the target's y runs from -4.7 to 5.3.
            mousePosition = {std::clamp(world.x, -width / 2, width / 2),
                             std::clamp(world.y, -height / 2, height / 2) + 0.3f, 0};
            Vec3 head = transform().position();
            // Covers a fixed share of the remaining gap each frame, so the head slows as it nears
            // the target: a share of 0.1 would turn a gap of 2 units into 1.8, then 1.62. The pace
            // goes by frames, not by elapsed time.
            Vec3 next = head + (mousePosition - head) * kSteerShare;
            transform().SetPosition({next.x, next.y, 0});
            // Facing the pointer itself, unclamped.
            Vec3 pointer = cam->ScreenToWorldPoint(engine::Input::mousePosition());
            // The angle is measured from +x, the way the eyes are painted: a pointer straight
            // above the head gives 90 degrees.
            float degrees = std::atan2(pointer.y - next.y, pointer.x - next.x) * engine::Mathf::Rad2Deg;
            if (rg) rg->SetRotation(degrees);
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine GameManager1::_Start() {
    co_await engine::NextFrame{};
    for (;;) {
        // By index, re-reading the size: circles join the list while it is walked.
        for (size_t i = 0; i < listCirles.size(); ++i) {
            if (Circle* c = listCirles[i].Get()) c->Move();
            // The gap sends each step down the snake as a wave, since a circle reads its leader's
            // place only when its own turn comes. An entry whose circle is gone still takes its
            // gap.
            co_await engine::WaitForSeconds(kStepGapSeconds);
        }
        co_await engine::WaitForSeconds(kStepPauseSeconds);
    }
}

Circle* GameManager1::GetLastFollow() const {
    // Searched from the end, so a tail that no longer exists is passed over; null means that no
    // listed circle is left.
    for (auto it = listCirles.rbegin(); it != listCirles.rend(); ++it)
        if (Circle* c = it->Get()) return c;
    return nullptr;
}

void GameManager1::AddToList(Circle* c) {
    ++point;
    if (audioSource && soundPoint) audioSource->PlayOneShot(soundPoint);
    if (textScore) textScore->SetText("Score: " + std::to_string(point));
    listCirles.push_back(c);
    // One free circle is enough, so a spare from SecondCircle holds back the next one. Circles
    // still on their way to the tail do not count as free.
    for (Circle* other : engine::FindObjectsOfType<Circle>())
        if (other->IsFree()) return;
    InstantiateCircle();
    // From the sixth point on, a draw above 60 out of 100, about four in ten, brings an extra
    // circle after a delay.
    if (point > 5 && Util::GetRandomNumber(0.0f, 100.0f) > 60) Invoke("SecondCircle", kSecondCircleSeconds);
}

void GameManager1::SecondCircle() {
    if (!isGameOver_) InstantiateCircle();
}

Circle* GameManager1::InstantiateCircle() {
    engine::SceneObject* o = engine::Instantiate(circle, Vec3{0});
    if (!o) return nullptr;
    Vec3 head = transform().position();
    // The margin keeps circles off the edges: a width of 6 and a margin of 0.5 would allow x from
    // -2.5 to 2.5.
    float halfW = width / 2 - kEdgeMargin, halfH = height / 2 - kEdgeMargin;
    Vec3 at{0};
    // Redraws until far enough from the head; the screen is always wide enough for
    // that, but a bound keeps a tiny window from spinning here: the farthest draw wins.
    float bestDistance = -1;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        Vec3 p{Util::GetRandomNumber(-halfW, halfW), Util::GetRandomNumber(-halfH, halfH), 0};
        float d = glm::length(Vec2(p) - Vec2(head));
        // Starting from -1, the first draw is always kept. A draw that meets the minimum is also
        // the farthest so far, since the earlier ones fell short of it, so at holds it when the
        // loop breaks.
        if (d > bestDistance) bestDistance = d, at = p;
        if (d >= kMinDistanceFromHead) break;
    }
    o->transform().SetPosition(at);
    o->name = "_circleBody" + std::to_string(point);
    // Switched on only once it is placed, so a template kept inactive does not appear at the
    // origin first.
    o->SetActive(true);
    return o->GetComponent<Circle>();
}

bool GameManager1::BeginGameOver() {
    if (isGameOver_) return false;
    // Set before anything else, so a second cause of death finds the round already over and
    // changes nothing.
    isGameOver_ = true;
    if (audioSource && soundGameOver) audioSource->PlayOneShot(soundGameOver);
    StopAllRoutines();
    // Has to come before the callers start their closing shake: killing that one too would lose
    // the reload chained to its end.
    Tween::KillAll();
    CancelInvoke();
    Util::SetLastScore(point);
    // A shake killed half-way can leave the head at an odd scale; the closing one starts from 1.
    transform().SetLocalScale(Vec3(1));
    return true;
}

void GameManager1::FadeOutAndReload() {
    Ref<GameManager1> self(this);
    Tween::To(
        this, [m = spriteMaterial] { return m ? m->color().a : 1.0f; },
        [self](float a) {
            if (self) self->SetMaterialsAlpha(a);
        },
        0, kFadeSeconds)
        .OnComplete([] { Util::ReloadLevel(); });
}

void GameManager1::GameOver(Circle* other) {
    if (!BeginGameOver()) return;
    Ref<GameManager1> self(this);
    Tween::ShakeScale(transform(), kShakeSeconds, 1, 10, 90, true).OnComplete([self] {
        if (self) self->FadeOutAndReload();
    });
    // The touched circle shakes along with the head, but only the head's shake leads on to the
    // reload.
    if (other) {
        Tween::KillTweensOf(&other->transform());
        Tween::ShakeScale(other->transform(), kShakeSeconds, 1, 10, 90, true);
    }
}

void GameManager1::GameOver(engine::LineRenderer* line) {
    if (!BeginGameOver()) return;
    Ref<GameManager1> self(this);
    Ref<engine::LineRenderer> crossed(line);
    Tween::ShakeScale(transform(), kShakeSeconds, 1, 10, 90, true)
        .OnUpdate([self, crossed] {
            if (!self || !crossed) return;
            Vec3 s = self->transform().localScale();
            // At the resting scale of 1 the width is 0.05 x 2 = 0.1, and it swells and thins with
            // the head's shake.
            float w = 0.05f * (s.x + s.y);
            crossed->SetWidth(w, w);
        })
        .OnComplete([self] {
            if (self) self->FadeOutAndReload();
        });
    // Only this ending, a crossed line, shows the ad and brings the home button back.
    framework::standalone::ShowGameOverAd(ControllerAds);
    if (home) home->SetActive(true);
}

void GameManager1::OnApplicationQuit() {
    // The materials are shared assets: leave them opaque for the next run.
    SetMaterialsAlpha(1);
    engine::Prefs::SetInt(kHaveVideoKey, 0);
}

const engine::MethodTable* GameManager1::Methods() const {
    // AddToList names SecondCircle by string in its delayed call, so the entry here must keep the
    // same spelling.
    static const engine::MethodTable table{{
        {"OnClickedStart", &GameManager1::OnClickedStart},
        {"menu", &GameManager1::menu},
        {"SecondCircle", &GameManager1::SecondCircle},
    }};
    return &table;
}

}  // namespace games::pointer
