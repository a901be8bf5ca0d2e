/*
 * Turns a release on the button into a picture and a share request, spread over several frames.
 * Update starts CRShare, which clears the view, requests the capture and waits; meanwhile
 * LateUpdate polls capture_ and writes the finished picture to capturePath_. After the wait
 * CRShare puts the view back and looks for the file on disk, which is how it learns whether the
 * capture worked.
 */
#include "games/spaceorbit/SharingSystem.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/services/ShareSheet.h"
#include "games/spaceorbit/PlayerControllerOrbit.h"
#include "games/spaceorbit/PointerRay.h"
#include "games/spaceorbit/Sfx.h"

namespace games::spaceorbit {

namespace {
// Seconds between the capture and the share, and before the button answers again.
constexpr float kShareDelay = 1.5f;
// Longer than kShareDelay, so the button stays deaf until the running CRShare has finished its
// wait. Hiding the button switches off renderers, not its collider, so the pointer's ray could
// still hit it.
constexpr float kTapRest = 2;

void SetOwnRendererShown(engine::SceneObject* o, bool shown) {
    if (!o) return;
    if (auto* r = o->GetComponent<engine::Renderer>()) r->SetEnabled(shown);
}

void SetShipShown(const engine::Ref<engine::SceneObject>& player, bool shown) {
    if (!player) return;
    if (auto* ship = player->GetComponent<PlayerControllerOrbit>()) ship->SetVisible(shown);
}
}  // namespace

std::string SharingSystem::ScreenshotPath() { return engine::Application::persistentDataPath() + "/" + kScreenshotFile; }

void SharingSystem::Start() { player = engine::SceneObject::FindWithTag("Player"); }

void SharingSystem::Update() {
    if (!canTap || !engine::Input::GetMouseButtonUp(0)) return;
    engine::SceneObject* hit = ObjectUnderPointer();
    if (!hit || hit->name != kShareButtonName) return;
    canTap = false;
    // Found by name through the table in Methods(), so the string and the table entry must change
    // together.
    Invoke("EnableTap", kTapRest);
    PlayClip(sceneObject(), cameraSfx);
    StartRoutine(CRShare(ScreenshotPath()));
}

engine::Routine SharingSystem::CRShare(std::string path) {
    ShowPanel(false);
    SetShipShown(player, true);
    capturePath_ = path;
    // An older picture must not be sent in place of one that fails.
    std::error_code ignored;
    // The error_code form reports failure without throwing; on a first share there is no file to
    // remove.
    std::filesystem::remove(path, ignored);
    capture_ = engine::ScreenCapture::CaptureCamera(engine::Camera::main());
    co_await engine::WaitForSeconds(kShareDelay);
    engine::Log::Message("Save Completed!!");
    engine::Log::Message(path);
    ShowPanel(true);
    SetShipShown(player, false);
    bool exists = std::filesystem::exists(path);
    engine::LogMessage("File exist : {}", exists ? "True" : "False");
    engine::ShareRequest share{.subject = gameTitle, .title = gameTitle, .text = "I'm enjoying " + gameTitle + " !!"};
    // With no file the request still goes out, with its text alone.
    if (exists) share.stream = path;
    engine::ShareSheet::Share(share);
}

void SharingSystem::LateUpdate() {
    // The picture is filled in once the frame is drawn; it is written the frame after.
    if (!capture_ || !(capture_->ready || capture_->failed)) return;
    // A failed capture writes nothing, so CRShare finds no file.
    if (capture_->ready) capture_->WritePng(capturePath_);
    capture_.reset();
}

void SharingSystem::ShowPanel(bool shown) {
    if (uiGameFinishLabel) uiGameFinishLabel->SetActive(shown);
    // Only the backdrop's own renderer is switched; the score texts are its siblings and stay in
    // the picture.
    SetOwnRendererShown(uiGameFinishPlane.Get(), shown);
    for (auto* r : sceneObject().GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(shown);
}

const engine::MethodTable* SharingSystem::Methods() const {
    static const engine::MethodTable table{{{"EnableTap", &SharingSystem::EnableTap}}};
    return &table;
}

}  // namespace games::spaceorbit
