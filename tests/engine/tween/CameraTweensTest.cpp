/*
 * Drives a camera's orthographic size and field of view to exact end values, then destroys the
 * camera under a running tween and lets the clock pass that tween's end. No tween system is added
 * by hand, because starting a tween installs a missing one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/CameraTweens.h"

using namespace engine;

TEST(CameraTweens, SizeAndFieldOfViewEndExactlyAndDieWithTheCamera) {
    Log::SetEcho(false);
    Runtime rt;
    auto* cam = CreateObject("Cam")->AddComponent<Camera>();
    // OutBack overshoots its target before settling, so the exact 9.5 checked after 0.55 s shows
    // that the last step writes the end value itself.
    CameraTweens::OrthoSize(*cam, 9.5f, 0.5f).SetEase(Ease::OutBack);
    CameraTweens::FieldOfView(*cam, 35, 0.5f);
    rt.RunSeconds(0.25);
    EXPECT_NE(cam->orthographicSize, 5);
    EXPECT_TRUE(Tween::IsTweening(cam));
    rt.RunSeconds(0.3);
    EXPECT_EQ(cam->orthographicSize, 9.5f);
    EXPECT_EQ(cam->fieldOfView, 35);

    CameraTweens::OrthoSize(*cam, 2, 1);
    DestroyNow(&cam->sceneObject());
    rt.RunSeconds(1.2);  // the tween dies with its camera (ASan would catch a write to it)
    Log::SetEcho(true);
}
