/*
 * Turns text layouts into road content and keeps the road going ahead of the hero. When the hero
 * enters an LvCreate trigger, the next floor and a content block are fetched from the pool; the
 * block's Build picks a layout, gets its parsed codes from ReadOnce and passes each code to Place,
 * which puts pooled objects on the cells. Blocks and floors leave by being deactivated, and a
 * block builds again only after OnEnable has cleared built_.
 */
#include "games/herorunner/Level.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/Pool.h"

namespace games::herorunner {

using namespace engine;

namespace {

constexpr int kCellsPerRow = 10;

// The whole cell must be one integer after trimming: " 101" reads 101, while "12x", "+2", an empty
// cell and a number too large for int read 0, for which Place puts nothing down.
int ReadCell(std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t' || cell.back() == '\r')) cell.remove_suffix(1);
    int value = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size() ? value : 0;
}

// N separators give N + 1 parts, so "a,,b" gives three and an empty text gives one empty part. The
// parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    for (;;) {
        size_t end = text.find(at, begin);
        parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

// The codes of a layout text, read the first time that text is asked for: every pooled
// block builds again at each reuse, and all of them share the same few layouts.
const std::vector<std::vector<int>>& ReadOnce(const std::string& text) {
    // The parsed rows stay for the life of the program, and a std::map does not move its entries,
    // so a returned reference stays good when further layouts are added.
    static std::map<std::string, std::vector<std::vector<int>>, std::less<>> read;
    auto it = read.find(text);
    if (it == read.end()) it = read.emplace(text, ParseLayout(text)).first;
    return it->second;
}

}  // namespace

std::vector<std::vector<int>> ParseLayout(std::string_view text) {
    std::vector<std::vector<int>> rows;
    std::vector<std::string_view> lines = Split(text, '\n');
    // A final line end leaves no row behind it.
    if (!lines.empty() && (lines.back().empty() || lines.back() == "\r")) lines.pop_back();
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> cells = Split(line, ',');
        if (int(cells.size()) != kCellsPerRow) LogMessage("Misforned input on line {}", i + 1);
        std::vector<int>& row = rows.emplace_back();
        for (size_t c = 0; c < cells.size() && int(c) < kCellsPerRow; ++c) row.push_back(ReadCell(cells[c]));
    }
    return rows;
}

// A pooled block builds again at every reuse, in steady frames: its layouts are read,
// and room made for the longest of them, when the block is made.
void mapCreator::Awake() {
    // Counts lines the way Build splits them, where a final line end adds an empty line: "a\nb\n"
    // has 3. One string too few here would make Build allocate.
    size_t longest = 0, mostLines = 0, longestLine = 0;
    for (const std::string& text : mapTextA) {
        ReadOnce(text);
        longest = std::max(longest, text.size());
        size_t lines = 0;
        for (size_t begin = 0; begin <= text.size(); ++lines) {
            size_t end = std::min(text.find('\n', begin), text.size());
            longestLine = std::max(longestLine, end - begin);
            begin = end + 1;
        }
        mostLines = std::max(mostLines, lines);
    }
    allText.reserve(longest);
    eachline.reserve(mostLines);
    spareLines_.resize(mostLines);
    for (std::string& line : spareLines_) line.reserve(longestLine);
}

void mapCreator::Build() {
    if (built_ || mapTextA.empty()) return;
    built_ = true;
    size_t pick = size_t(Random::Range(0, int(mapTextA.size())));
    allText = mapTextA[pick];
    // Its line strings keep their buffers from build to build.
    size_t lines = 0;
    for (size_t begin = 0;;) {
        size_t end = std::string_view(allText).find('\n', begin);
        std::string_view line = std::string_view(allText).substr(begin, end == std::string_view::npos ? end : end - begin);
        if (lines == eachline.size()) {
            if (spareLines_.empty()) eachline.emplace_back();
            else {
                eachline.push_back(std::move(spareLines_.back()));
                spareLines_.pop_back();
            }
        }
        eachline[lines].assign(line);
        ++lines;
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    // Surplus strings go to the spares instead of being destroyed, so eachline holds exactly the
    // current layout's lines while the spare buffers wait for a longer one.
    while (eachline.size() > lines) {
        spareLines_.push_back(std::move(eachline.back()));
        eachline.pop_back();
    }
    const std::vector<std::vector<int>>& rows = ReadOnce(allText);
    Vec3 origin = transform().position();
    // Columns run along x and rows along z, one unit a cell: in a block at (-4, 0, 40.5), column 2
    // of row 3 lies at (-2, 0, 43.5).
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c) Place(rows[i][c], origin + Vec3(float(c), 0, float(i)));
}

// The pool's root sits at the world origin, so positions relative to it are world ones.
void mapCreator::Place(int code, Vec3 cell) {
    auto one = [](std::initializer_list<const char*> names) {
        return *(names.begin() + Random::Range(0, int(names.size())));
    };
    Vec3 low = cell + Vec3(0, -0.4f, 0);
    Vec3 high = cell + Vec3(0, 0.5f, 0);
    switch (code) {
        case 1: {
            // Six equal choices: four trees, a spike trap, a water hole.
            int pick = Random::Range(0, 6);
            if (pick < 4) spawnObject::CreatFx(one({"tree01", "tree02", "tree03", "tree04"}), cell + Vec3(0, -0.4f, -0.5f));
            else if (pick == 4) spawnObject::CreatFx("jianchi", cell + Vec3(0, -0.5f, 0));
            else spawnObject::CreatFx("waterhole", cell + Vec3(0, 0.03f, 0));
            break;
        }
        case 2: spawnObject::CreatFx("coin", low); break;
        case 3: spawnObject::CreatFx(one({"sword", "shield", "jumpman"}), high); break;
        case 4: spawnObject::CreatFx(one({"sword", "shield", "jumpman", "fist", "speed"}), high); break;
        case 5: spawnObject::CreatFx(one({"sword", "shield", "axe", "fist", "speed"}), low); break;
        case 101: spawnObject::CreatFx("jumpman", cell); break;
        case 102: spawnObject::CreatFx("flower", low); break;
        case 103: spawnObject::CreatFx("walkMan", cell); break;
        case 104: spawnObject::CreatFx("jianchi", cell + Vec3(0, -0.5f, 0)); break;
        case 105: spawnObject::CreatFx("waterhole", cell + Vec3(0, 0.3f, 0)); break;
        default: break;
    }
}

void mapCreator::FixedUpdate() {
    if (sceneObject().name == "T1") return;
    SceneObject* hero = GameManger::HeroObject();
    // Only the block itself goes back here; the objects it placed are separate pool clones and
    // stay active.
    if (hero && Distance(hero->transform().position(), transform().position()) > recycleDistance)
        sceneObject().SetActive(false);
}

// floor04 fills two of the five entries in floors, so r picks it two times in five.
void LvCreate::Start() { r = Random::Range(0, 5); }

void LvCreate::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("hero")) return;
    poolManager* pool = poolManager::instance.Get();
    if (!pool) return;
    static constexpr const char* floors[] = {"floor01", "floor02", "floor03", "floor04", "floor04"};
    float z = transform().position().z;
    go = pool->Fetch(floors[r], {0, 0, 0});
    // With the trigger at z = 20 the content starts at 40.5 and the floor goes to 60. Fetch sets
    // the block's position before activating it, which Build needs, since it places the cells from
    // that position.
    if (SceneObject* map = pool->Fetch("map1", {-4, 0, z + nextMapOffset})) {
        // The block leaves the pool's hierarchy but stays listed in poolObjs, so a later Fetch can
        // hand it out again.
        map->transform().SetParent(nullptr);
        if (auto* creator = map->GetComponent<mapCreator>()) creator->Build();
    }
    if (go) go->transform().SetPosition({0.5f, -1, z + nextFloorOffset});
}

void LvDeactive::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("hero")) return;
    // The parent is switched off, not this trigger: Fetch tests activeSelf on the clone it holds,
    // so a floor with only its trigger off would not count as idle.
    if (Transform* parent = transform().parent()) parent->sceneObject().SetActive(false);
}

}  // namespace games::herorunner
