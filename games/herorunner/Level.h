#pragma once
// The endless road: floor blocks along +z, each of which, when the hero crosses its
// middle, brings the next floor and a block of content ahead of it (`LvCreate`) and,
// further on, sends itself back to the pool (`LvDeactive`). A content block
// (`mapCreator`) places trees, traps, water, coins, items and enemies from a text
// layout: one row per line, ten comma-separated codes per row.
//
//   auto rows = ParseLayout("0,0,2,0,0,0,0,1,0,0\r\n...");  // rows[i][c], codes
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::herorunner {

// The codes of a layout, row by row. Rows end at a line feed (a carriage return before
// it is dropped); a row with other than ten cells is logged ("Misforned input on line
// N") and read as far as it goes, at most ten cells; a cell that is no number reads 0.
std::vector<std::vector<int>> ParseLayout(std::string_view text);

class mapCreator final : public engine::Component {
public:
    std::vector<std::string> mapTextA;  // set in the scene: the block layouts
    std::vector<std::string> eachline;  // rows of the layout last chosen
    std::string allText;
    // How far the hero may get from the block before it goes back to the pool (units).
    float recycleDistance = 50;

    void Awake() override;
    void OnEnable() override { built_ = false; }
    void Start() override { Build(); }
    void FixedUpdate() override;

    // Places the content of one layout chosen at random around the block's position.
    // Once per activation: a pooled block fetched and asked to build right away does
    // not build a second time when it starts.
    void Build();

private:
    void Place(int code, engine::Vec3 cell);
    bool built_ = false;
    std::vector<std::string> spareLines_;  // rows dropped from eachline, kept for their room
};

// On a floor block: brings the next floor and content block when the hero enters.
class LvCreate final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> go;  // the floor it placed last
    int r = 0;                             // floor choice, drawn once when it starts
    float nextMapOffset = 20.5f;           // where the content block goes, ahead of this trigger (units)
    float nextFloorOffset = 40;            // where the next floor goes

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// On a floor block: sends the floor (its parent) back to the pool once the hero is past.
class LvDeactive final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace games::herorunner
