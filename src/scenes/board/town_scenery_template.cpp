#include "scenes/board/town_scenery_template.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "board/base_merge_item.h"
#include "board/board_map.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap.h"

namespace {

// A straight run of road or path along one grid axis, ends included.
struct Run {
    bool alongX;  // x changes (south-west to north-east); otherwise y changes (north-west to south-east)
    int fixed;    // the other coordinate
    int from, to;
    bool road;  // a paved road; otherwise a sand path
};

// The town's streets: a ring around the board, the lane the truck takes to the harbour, and paths between the
// houses. The board spans cells 0..10 on both axes; the plots lie beyond x 12 and y 12.
constexpr std::array kRuns{
    Run{true, -4, -8, 27, true},   // along the board's front right, past the garage
    Run{true, 11, -8, 27, true},   // behind the board, in front of the first houses
    Run{false, -8, -4, 26, true},  // the high street on the left, up to the station
    Run{false, 11, -4, 11, true},  // between the board and the workshops
    Run{false, 7, -18, -5, true},  // down to the harbour
    Run{true, 17, -7, 14, false},  // between the two rows of houses
    Run{false, 14, 12, 18, false}, Run{true, 15, 15, 26, false}, Run{true, 25, -7, -4, false},  // to the station's door
};

constexpr int kShoreY = -19;          // the last row of land; water beyond it
constexpr float kPropChance = 0.16f;  // of the free cells that get a plant or a stone
constexpr float kKeepClear = 1.6f;    // world units around the sights and the people's places
constexpr int kBoardFront = 3;  // cells of bare grass before the board's two front edges, where trees would hide it
constexpr int kBoardBack = 1;   // and behind its back edges

struct Prop {
    const char* sprite;
    float weight;
    float scale;
};
constexpr std::array kProps{
    Prop{"town/tree/oak", 3.0f, 0.9f},   Prop{"town/tree/apple", 3.0f, 0.85f},    Prop{"town/tree/pine", 2.5f, 0.9f},
    Prop{"town/bush/green", 2.0f, 0.8f}, Prop{"town/bush/flowering", 1.5f, 0.8f}, Prop{"town/rock/big", 0.8f, 0.8f},
    Prop{"town/rock/small", 0.8f, 0.8f}, Prop{"town/tree/stump", 0.4f, 0.8f},
};

unsigned Hash(int x, int y, unsigned salt) {
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

float Unit(unsigned h) {
    return static_cast<float>(h % 10007u) / 10007.0f;
}

std::string RoadSprite(bool road, bool crossing, bool alongX) {
    if (crossing) return road ? "town/ground/road_cross" : "town/ground/path_cross";
    if (road) return alongX ? "town/ground/road_x" : "town/ground/road_y";
    return alongX ? "town/ground/path_x" : "town/ground/path_y";
}

}  // namespace

void TownSceneryTemplate(engine::World& world, engine::Object& parent, engine::Tilemap& ground, const BoardMap& map) {
    // Which cells the streets cover, and in which directions, so crossings get their own tile.
    struct Street {
        bool x = false, y = false, road = false;
    };
    std::map<std::pair<int, int>, Street> streets;
    for (const Run& run : kRuns) {
        for (int i = run.from; i <= run.to; ++i) {
            Street& s = streets[run.alongX ? std::pair{i, run.fixed} : std::pair{run.fixed, i}];
            (run.alongX ? s.x : s.y) = true;
            s.road = s.road || run.road;
        }
    }
    for (const auto& [cell, s] : streets)
        ground.SetTile({cell.first, cell.second, 0}, RoadSprite(s.road, s.x && s.y, s.x));

    glm::ivec2 boardMin{0}, boardMax{0};
    const std::vector<Cell> boardCells = map.BoardCells();
    if (!boardCells.empty()) boardMin = boardMax = {boardCells.front().x, boardCells.front().y};
    for (const Cell& c : boardCells) {
        boardMin = glm::min(boardMin, glm::ivec2(c.x, c.y));
        boardMax = glm::max(boardMax, glm::ivec2(c.x, c.y));
    }
    std::set<std::pair<int, int>> land;
    for (const Cell& c : map.land) land.insert({c.x, c.y});
    std::vector<glm::vec2> clear{map.cameraStart};
    for (const MapDecoration& d : map.decorations) clear.push_back(d.position);
    for (const auto& [name, at] : map.landmarks) clear.push_back(at);
    for (const MapWalkIn& w : map.walkIn) {
        clear.push_back(w.end);
        clear.push_back((w.start + w.end) * 0.5f);
    }
    for (const glm::vec2& stop : map.truckStops) clear.push_back(stop);
    // The old houses: no tree grows through a house's footprint or hides its front.
    for (const MapDummyHouse& h : map.dummyHouses)
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy) clear.push_back(map.CellCentre(h.cell + Cell(dx, dy, 0)));

    float totalWeight = 0.0f;
    for (const Prop& p : kProps) totalWeight += p.weight;

    engine::Object& props = world.CreateObject("Scenery", &parent);
    for (const Cell& cell : map.GroundCells()) {
        const int x = cell.x;
        const int y = cell.y;
        if (y < kShoreY) {
            ground.SetTile(cell, "town/ground/water");
            continue;
        }
        if (y == kShoreY) {
            ground.SetTile(cell, "town/ground/shore_nw");
            continue;
        }
        const bool nearBoard = x >= boardMin.x - kBoardFront && x <= boardMax.x + kBoardBack &&
                               y >= boardMin.y - kBoardFront && y <= boardMax.y + kBoardBack;
        if (nearBoard || y == kShoreY + 1 || streets.count({x, y}) || land.count({x, y})) continue;
        const unsigned h = Hash(x, y, 1);
        if (Unit(h) >= kPropChance) continue;
        const glm::vec2 at = map.CellCentre(cell) +
                             glm::vec2(Unit(Hash(x, y, 2)) - 0.5f, Unit(Hash(x, y, 3)) - 0.5f) * map.cellSize * 0.4f;
        if (!map.bounds.Contains(at)) continue;
        if (std::any_of(clear.begin(), clear.end(), [&](glm::vec2 c) { return glm::length(c - at) < kKeepClear; }))
            continue;
        float pick = Unit(Hash(x, y, 4)) * totalWeight;
        const Prop* prop = &kProps.back();
        for (const Prop& p : kProps) {
            if (pick < p.weight) {
                prop = &p;
                break;
            }
            pick -= p.weight;
        }
        engine::Object& o = world.CreateObject("Prop", &props);
        o.transform().SetLocalPosition({at.x, at.y, 0.0f});
        o.transform().SetLocalScale(glm::vec3(prop->scale));
        auto& rend = o.Add<engine::SpriteRenderer>();
        rend.sprite = prop->sprite;
        rend.sortingLayer = BaseMergeItem::kItemsLayer;
        rend.depthByY = true;
    }
}
