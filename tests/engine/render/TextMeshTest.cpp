/*
 * Checks the local geometry of a text component and how many draw calls one frame of it takes.
 * Both tests read the bounds or size straight after changing a field, with no frame stepped in
 * between, so the component has to bring its layout up to date on demand.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/font/TextMesh.h"

using namespace engine;

TEST(TextMesh, AnchorPlacesTheTextOnTheOrigin) {
    rendertest::Headless h;
    auto* text = CreateObject("T")->AddComponent<TextMesh>();
    text->text = "Score 12";
    // centreSign gives the side of the origin on which the text's centre must lie, per axis.
    // LowerLeft pins the lower left corner to the origin, so the centre is right and up, {1, 1}; 0
    // means centred on that axis.
    struct Case { TextAnchor anchor; Vec2 centreSign; } cases[] = {
        {TextAnchor::MiddleCenter, {0, 0}}, {TextAnchor::LowerLeft, {1, 1}},
        {TextAnchor::UpperRight, {-1, -1}}, {TextAnchor::MiddleLeft, {1, 0}},
    };
    for (auto c : cases) {
        text->anchor = c.anchor;
        Vec3 centre = text->bounds().center;
        for (int axis = 0; axis < 2; ++axis) {
            if (c.centreSign[axis] == 0) EXPECT_NEAR(centre[axis], 0, 0.05f) << int(c.anchor);
            else EXPECT_GT(centre[axis] * c.centreSign[axis], 0.1f) << int(c.anchor) << " axis " << axis;
        }
    }
}

TEST(TextMesh, SizeFollowsTextAndCharacterSizeAndDrawsInOneCall) {
    rendertest::Headless h;
    rendertest::MakeCamera({0, 0, -10});
    auto* text = CreateObject("T")->AddComponent<TextMesh>();
    text->text = "AB";
    Vec2 two = text->LocalSize();
    text->text = "ABAB";
    Vec2 four = text->LocalSize();
    EXPECT_NEAR(four.x, two.x * 2, two.x * 0.2f);
    text->characterSize = 2;
    EXPECT_NEAR(text->LocalSize().x, four.x * 2, four.x * 0.1f);
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 1);
}
