/*
 * Keeps four segments alive and replaces the top one as the ball drops past currentPosition. Start
 * sorts template indexes by difficulty and builds the first four; Update then runs generate, which
 * shifts the slots up by one, builds a new lowest segment and destroys the one left behind. A loss
 * arrives through loseMenus, whose routine pays the coins and opens the panel, and revive undoes
 * it once. score, combo and credit are static, so they outlive a scene load.
 */
#include "games/dunk/gameManagerdunk.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "games/dunk/Progress.h"
#include "games/dunk/Scene.h"

namespace games::dunk {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (o) o->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Removes and returns the element at `at`.
size_t Take(std::vector<size_t>& pool, size_t at) {
    // Copied out before the erase, which shifts the later elements down; `at` must lie inside the
    // pool.
    size_t chosen = pool[at];
    pool.erase(pool.begin() + std::ptrdiff_t(at));
    return chosen;
}

}  // namespace

void gameManagerdunk::Start() {
    std::vector<size_t> easy;
    for (size_t i = 0; i < obstacles.size(); ++i) {
        switch (obstacles[i].difficulty) {
            case 0: level1.push_back(i); easy.push_back(i); break;
            case 1: level2.push_back(i); break;
            case 2: level3.push_back(i); break;
            case 3: level4.push_back(i); break;
            default: break;
        }
    }
    ball = engine::SceneObject::Find("ball");
    SetActive(flame1, false);
    SetActive(flame2, false);

    // The first four from the easy templates without repetition; with fewer than four
    // the list starts over rather than running dry.
    std::vector<size_t> pool = easy;
    // The four segments land at y -5, -15, -25 and -35.
    float height = -5;
    engine::Ref<engine::SceneObject>* slots[] = {&first, &second, &third, &last};
    for (size_t k = 0; k < std::size(slots) && !easy.empty(); ++k) {
        if (pool.empty()) pool = easy;
        // The column opens on the first easy template; the other three are drawn at random from
        // what is left in the pool.
        size_t at = k == 0 ? 0 : size_t(engine::Random::Range(0, int(pool.size())));
        *slots[k] = Build(Take(pool, at), height);
        height -= kSegmentHeight;
    }
    iteration = 4;
    credit = engine::Prefs::GetInt(kCreditKey);
}

void gameManagerdunk::Update() {
    if (engine::Input::BackPressed()) {
        home();
        return;
    }
    // At most one segment is made per frame. Passing -15 builds the segment at -45 and moves the
    // next threshold to -25.
    if (ball && ball->transform().position().y < currentPosition) {
        generate();
        ++iteration;
        for (obstacle& o : obstacles) {
            if (o.appearance <= 0) continue;
            // A used template counts as recent for nine steps and is released on the tenth. Using
            // it again meanwhile raises appearance but does not restart the count.
            if (++o.iteration > 9) o.appearance = o.iteration = 0;
        }
        currentPosition -= kSegmentHeight;
    }
}

std::vector<size_t> gameManagerdunk::Candidates() const {
    std::vector<size_t> out = level1;
    out.insert(out.end(), level2.begin(), level2.end());
    // generate runs before the counter is raised, so its first call sees 4: the third difficulty
    // joins at the sixth call and the fourth at the tenth.
    if (iteration >= 9) out.insert(out.end(), level3.begin(), level3.end());
    if (iteration > 12) out.insert(out.end(), level4.begin(), level4.end());
    return out;
}

void gameManagerdunk::generate() {
    tmp = first;
    first = second;
    second = third;
    third = last;
    std::vector<size_t> candidates = Candidates();
    if (candidates.empty()) return;
    int drawn = engine::Random::Range(0, int(candidates.size()));
    // A recent template is swapped for another draw; with a single candidate there
    // is no other, and it is taken again.
    if (obstacles[candidates[size_t(drawn)]].appearance > 0 && candidates.size() > 1) {
        int again = drawn;
        // Ends only because there are at least two candidates. Just the same position is ruled
        // out, so the replacement may itself be recent.
        while (again == drawn) {
            engine::Log::Message("how many times ?");
            again = engine::Random::Range(0, int(candidates.size()));
        }
        drawn = again;
    }
    // After the shift, third holds the former last segment, so at the first call -35 gives -45.
    float below = third ? third->transform().position().y - kSegmentHeight : currentPosition - 2 * kSegmentHeight;
    last = Build(candidates[size_t(drawn)], below);
    if (tmp) engine::Destroy(tmp.Get());
}

engine::SceneObject* gameManagerdunk::Build(size_t index, float height) {
    ++obstacles[index].appearance;
    return engine::Instantiate(obstacles[index].prefab, {0, height, 0});
}

void gameManagerdunk::showScore(int s) { SetText(scr, std::to_string(s)); }

void gameManagerdunk::showCombo(int s) {
    if (s <= 1) {
        SetText(cmb, "");
        SetActive(flame1, false);
        SetActive(flame2, false);
        return;
    }
    SetText(cmb, "+ " + std::to_string(s));
    // Level 2 lights the first flame, 3 and above the second, so the two are not lit together.
    SetActive(flame1, s == 2);
    SetActive(flame2, s >= 3);
    if (sound) sound->Play();
}

void gameManagerdunk::loseMenus() {
    if (lost_) return;
    lost_ = true;
    // The flames go with the ball.
    SetActive(flame1, false);
    SetActive(flame2, false);
    // The ball may already be inactive here, but its transform still gives the place of the burst.
    if (ball) engine::Instantiate(explosionBall, ball->transform().position());
    StartRoutine(CRLose());
}

engine::Routine gameManagerdunk::CRLose() {
    co_await engine::WaitForSeconds(2);
    SetActive(loseMenu, true);
    SetText(scrm, std::to_string(score));
    // Only the score made since the last credit is paid, so a revived run is paid
    // for the rest of its score and not for the first part again.
    int won = int(std::floor(score * kCoinRate)) - int(std::floor(creditedScore_ * kCoinRate));
    // Each total is floored before subtracting, so the payments add up to the coins of the whole
    // score. A loss at 7 pays 2; a second loss at 8 pays 3 - 2 = 1, where flooring the extra 0.4
    // alone would pay nothing.
    creditedScore_ = score;
    SetText(coin, std::to_string(won));
    credit += won;
    engine::Prefs::SetInt(kCreditKey, credit);
    SetText(bscr, "best : " + std::to_string(kBest.Submit(score)));
    SetText(cmb, "");
    SetText(scr, "");
    SetActive(revivedb, !revived);
}

void gameManagerdunk::revive() {
    if (!lost_ || revived) return;
    SetActive(loseMenu, false);
    SetActive(ball, true);
    SetActive(light, true);
    if (ball) {
        engine::Vec3 p = ball->transform().position();
        ball->transform().SetPosition({0, p.y + 5, 0});
        // Kinematic again, so the ball hangs 5 units above where it was lost instead of falling at
        // once.
        if (auto* body = ball->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
    }
    revived = true;
    // Lets loseMenus run again, while revived stays true and hides the revive button on the next
    // loss.
    lost_ = false;
}

void gameManagerdunk::relpay() {
    // The static score would otherwise carry over into the reloaded scene.
    score = 0;
    engine::SceneManager::LoadScene(kMainScene);
}

void gameManagerdunk::home() {
    score = 0;
    engine::SceneManager::LoadScene(kHomeScene);
}

const engine::MethodTable* gameManagerdunk::Methods() const {
    static const engine::MethodTable table{{
        {"relpay", &gameManagerdunk::relpay},
        {"home", &gameManagerdunk::home},
        {"revive", &gameManagerdunk::revive},
        {"loseMenus", &gameManagerdunk::loseMenus},
        {"showScore", &gameManagerdunk::showScore},
        {"showCombo", &gameManagerdunk::showCombo},
    }};
    return &table;
}

}  // namespace games::dunk
