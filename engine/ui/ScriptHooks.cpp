/*
 * Lets scripts find and press widgets without a pointer. Both functions gather the buttons and
 * toggles afresh on each call and hold them to the same test, so a widget that is listed also
 * passes the test for a click.
 */
#include "engine/ui/ScriptHooks.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

bool Clickable(const Selectable& s) { return s.isActiveAndEnabled() && s.IsInteractable(); }

}  // namespace

bool UiClickByName(std::string_view name) {
    auto buttons = FindObjectsOfType<Button>();
    auto toggles = FindObjectsOfType<Toggle>();
    // Separates the two warnings at the end: a match that could not be clicked, or no match at
    // all.
    bool found = false;
    // By object name first, then by handler name.
    for (Button* b : buttons)
        if (b->name() == name) {
            found = true;
            // A match that is not clickable does not end the search; a later widget with the same
            // name may still be. Once a button is clicked, its own result is the answer.
            if (Clickable(*b)) return b->Click();
        }
    for (Toggle* t : toggles)
        if (t->name() == name) {
            found = true;
            if (Clickable(*t)) {
                // A toggle has no Click here; flipping its state stands for the press.
                t->SetIsOn(!t->isOn());
                return true;
            }
        }
    for (Button* b : buttons)
        if (b->onClick.Has(name)) {
            found = true;
            if (Clickable(*b)) return b->Click();
        }
    if (found) LogWarning("click {}: the button is not interactable", name);
    else LogWarning("click {}: no active button has that name or handler", name);
    return false;
}

std::vector<ClickableWidget> ListClickableButtons() {
    std::vector<ClickableWidget> out;
    if (UiSystem* ui = UiSystem::Get()) ui->Collect();  // screen places need this frame's layout
    auto add = [&](Selectable& s, std::vector<std::string> handlers) {
        if (!Clickable(s)) return;
        // This adds a RectTransform to a widget that lacks one.
        RectTransform& rt = EnsureRectTransform(s.sceneObject());
        Vec4 r = rt.ScreenRect();
        out.push_back({s.name(), s.sceneObject().Path(), {r.x + r.z * 0.5f, r.y + r.w * 0.5f}, std::move(handlers)});
    };
    for (Button* b : FindObjectsOfType<Button>()) add(*b, b->onClick.Names());
    for (Toggle* t : FindObjectsOfType<Toggle>()) add(*t, {});
    return out;
}

}  // namespace engine
