#include "games/line/Templates.h"

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "games/line/Art.h"
#include "games/line/BallScript.h"
#include "games/line/LineManager.h"

namespace games::line {

using namespace engine;

namespace {

// Drawn above the path, below the ball.
constexpr int kBlockOrder = 10;
// Thickness of a block along the path, and the width of one lane's block.
constexpr float kBlockDepth = 0.36f;
constexpr float kLaneBlock = 0.62f;
constexpr float kCircleRadius = 0.3f;

// A rounded pink block w x h, its own collider, tagged "Block".
void Block(Transform* parent, const char* name, Vec2 at, Vec2 size) {
    SceneObject* block = CreateObject(name, parent);
    block->tag = kBlockTag;
    block->transform().SetLocalPosition({at, 0});
    physics2d::AddBox(*block, {.size = size, .isTrigger = true});
    SpriteRef edge = ProceduralSprites::RoundedRect(64, 64, 14);
    // The sprite is 0.64 units square: scale it to the block, the face a little inside.
    SceneObject* rim = CreateObject("Rim", &block->transform());
    rim->transform().SetLocalScale({size.x / 0.64f, size.y / 0.64f, 1});
    rim->AddComponent<SpriteRenderer>(edge, colors.blockEdge)->sortingOrder = kBlockOrder;
    SceneObject* face = CreateObject("Face", &block->transform());
    face->transform().SetLocalScale({(size.x - 0.1f) / 0.64f, (size.y - 0.1f) / 0.64f, 1});
    face->AddComponent<SpriteRenderer>(edge, colors.block)->sortingOrder = kBlockOrder + 1;
}

// An obstacle of one or more blocks under a root tagged "Block".
Prefab Obstacle(const char* name, std::vector<std::pair<Vec2, Vec2>> blocks) {
    return Prefab(name, [blocks](SceneObject& root) {
        root.tag = kBlockTag;
        for (auto [at, size] : blocks) Block(&root.transform(), "Block", at, size);
    });
}

Prefab CircleObstacle() {
    return Prefab("b_circle", [](SceneObject& root) {
        root.tag = kBlockTag;
        physics2d::AddCircle(root, {.radius = kCircleRadius, .isTrigger = true});
        SpriteRef disc = ProceduralSprites::Circle(128);  // 1.28 units across
        SceneObject* rim = CreateObject("Rim", &root.transform());
        rim->transform().SetLocalScale(Vec3(kCircleRadius * 2 / 1.28f));
        rim->AddComponent<SpriteRenderer>(disc, colors.ringEdge)->sortingOrder = kBlockOrder;
        SceneObject* face = CreateObject("Face", &root.transform());
        face->transform().SetLocalScale(Vec3((kCircleRadius * 2 - 0.1f) / 1.28f));
        face->AddComponent<SpriteRenderer>(disc, colors.ring)->sortingOrder = kBlockOrder + 1;
    });
}

}  // namespace

Prefab LineSegmentTemplate() {
    return Prefab("LineSegment", [](SceneObject& root) {
        auto* segment = root.AddComponent<LineManager>();
        auto* line = root.AddComponent<LineRenderer>();
        line->SetWidth(kPathWidth, kPathWidth);
        line->SetColors(colors.path, colors.path);
        line->sortingOrder = 1;
        SceneObject* edge = CreateObject("Edge", &root.transform());
        auto* rim = edge->AddComponent<LineRenderer>();
        rim->SetWidth(kPathWidth + 0.24f, kPathWidth + 0.24f);
        rim->SetColors(colors.pathEdge, colors.pathEdge);
        rim->sortingOrder = 0;
        segment->lineRenderer = line;
        segment->edgeRenderer = rim;
    });
}

std::vector<Prefab> ObstacleTemplates() {
    const Vec2 lane{kBlockDepth, kLaneBlock};
    return {
        Obstacle("b_center", {{{0, 0}, lane}}),
        Obstacle("b_sides", {{{0, 0.8f}, lane}, {{0, -0.8f}, lane}}),
        // From just past the centre lane's right edge to the left lane's far edge.
        Obstacle("b_side", {{{0, 0.4f}, {kBlockDepth, 0.8f + kLaneBlock}}}),
        CircleObstacle(),
    };
}

}  // namespace games::line
