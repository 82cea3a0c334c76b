// The map: board areas, town land, fixed positions, the camera's bounds and where people and sights stand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "shipped_data.h"

namespace {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// Bound during static initialisation and shared by the tests below; being a const reference, it
// gives no test a way to change what the next one reads.
const ShippedData& data = ShippedData::Get();

constexpr std::size_t kLeastAreas = 8;
constexpr std::size_t kOpenAtStart = 2;  // areas 0 and 1
// The opening test compares the map data with this point and with kStartSize exactly. That works
// because -2.5, 0.5 and 3.0 have exact float values; a new value such as 0.1 would rest on both
// sides rounding alike.
constexpr glm::vec2 kStartCamera{-2.5f, 0.5f};
constexpr float kStartSize = 3.0f;
constexpr float kDesignAspect = 1140.0f / 640.0f;
constexpr float kWidestAspect = 21.0f / 9.0f;
// Half the view's height, as View takes it, so the widest view is 16 units high and 2 * 8 * 21/9,
// about 37.3, wide.
constexpr float kWidestSize = 8.0f;
constexpr float kLeastFill = 0.7f;  // the opening board fills at least this much of the view's width or height
constexpr std::size_t kSights = 14;
constexpr std::int32_t kStartPopulation = 20;
constexpr std::int32_t kStartRoom = 30;

struct Box {
    // Starts inside out so that the first Add sets both corners. A box that never got a point
    // stays inside out and counts as held by any ordinary box, so a containment check over an
    // empty cell set passes.
    glm::vec2 min{1e9f}, max{-1e9f};
    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // Edges may touch: a box holds itself.
    bool Holds(const Box& inner) const {
        return inner.min.x >= min.x && inner.min.y >= min.y && inner.max.x <= max.x && inner.max.y <= max.y;
    }
    bool Holds(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

// Size is half the height, and the half width is size times aspect. At the start camera with the
// design aspect of 1.78125, the half width is 5.34375, so the view runs from (-7.84375, -2.5) to
// (2.84375, 3.5).
Box View(glm::vec2 centre, float size, float aspect) {
    return {centre - glm::vec2(size * aspect, size), centre + glm::vec2(size * aspect, size)};
}

glm::vec2 Point(const nlohmann::json& xy) {
    return {xy[0].get<float>(), xy[1].get<float>()};
}

// The four corners of every cell's diamond.
Box Diamonds(const Cells& cells) {
    Box box;
    for (const auto& [x, y] : cells) {
        // A cell's far corners are the world points of its neighbours' indices, so cell (2, 3)
        // adds the points of (2, 3), (3, 3), (3, 4) and (2, 4).
        for (const auto& [dx, dy] : {Cell{0, 0}, Cell{1, 0}, Cell{1, 1}, Cell{0, 1}}) {
            box.Add(data.CellToWorld(x + dx, y + dy));
        }
    }
    return box;
}

// Being a set, the union hides a cell listed in two areas; the area-by-area test is what catches
// that.
Cells Board() {
    Cells board;
    for (std::size_t a = 0; a < data.map.at("areas").size(); ++a) {
        const Cells area = data.AreaCells(a);
        board.insert(area.begin(), area.end());
    }
    return board;
}

// The origin is the cell with the lowest x and y, and z is ignored. A 2 by 3 building at (4, 5)
// covers x 4 to 5 and y 5 to 7.
Cells Footprint(const BuildingType& type, glm::ivec3 origin) {
    Cells cells;
    for (int i = 0; i < type.tilesX; ++i) {
        for (int j = 0; j < type.tilesY; ++j) {
            cells.emplace(origin.x + i, origin.y + j);
        }
    }
    return cells;
}

TEST(ShippedMapTest, TheBoardOpensAreaByAreaInRisingOrder) {
    const std::size_t areas = data.map.at("areas").size();
    ASSERT_GE(areas, kLeastAreas);
    EXPECT_EQ(data.locked.positionsByArea.size(), areas);
    Cells seen;
    for (std::size_t a = 0; a < areas; ++a) {
        // An area's number must equal its index, since the same index also picks the area's boxes
        // from the locked positions below.
        EXPECT_EQ(data.map.at("areas")[a].at("area").get<std::size_t>(), a);
        const Cells cells = data.AreaCells(a);
        for (const Cell& cell : cells) {
            EXPECT_TRUE(seen.insert(cell).second) << "cell " << cell.first << "," << cell.second << " in two areas";
        }
        // The boxes of an area stand on its own cells, one each.
        Cells taken;
        // The taken set spans all lock levels of one area, so two boxes of different lock levels
        // on one cell fail as well.
        for (const PositionsByLockLevel& list : data.locked.positionsByArea[a].positionsByLockLevel) {
            for (const Vector3IntValue& p : list.positions) {
                EXPECT_TRUE(cells.contains({p.x, p.y})) << "area " << a;
                EXPECT_TRUE(taken.emplace(p.x, p.y).second) << "area " << a;
            }
        }
    }
    // The levels open every later area once, in rising order, and none of the two open from the start.
    std::vector<std::int32_t> opened;
    for (const XpAndLevel& level : data.levels.levels) {
        opened.insert(opened.end(), level.unlockedAreas.begin(), level.unlockedAreas.end());
    }
    std::vector<std::int32_t> expected;
    for (std::size_t a = kOpenAtStart; a < areas; ++a) {
        expected.push_back(static_cast<std::int32_t>(a));
    }
    // Comparing whole vectors catches a missing, repeated or misplaced area at once. With eight
    // areas the levels must open exactly 2, 3, 4, 5, 6, 7 in that order.
    EXPECT_EQ(opened, expected);
}

TEST(ShippedMapTest, TheOpeningViewShowsTheStartingBoardAndTheFirstCustomer) {
    EXPECT_EQ(Point(data.map.at("camera").at("start")), kStartCamera);
    EXPECT_EQ(data.map.at("camera").at("size").get<float>(), kStartSize);
    const Box view = View(kStartCamera, kStartSize, kDesignAspect);
    Cells opening;
    for (std::size_t a = 0; a < kOpenAtStart; ++a) {
        const Cells area = data.AreaCells(a);
        opening.insert(area.begin(), area.end());
    }
    const Box board = Diamonds(opening);
    EXPECT_TRUE(view.Holds(board));
    // Divides width by width and height by height. The design view is 10.6875 by 6, so the board
    // must span about 7.48 across or 4.2 up; together with the check above, it is neither cropped
    // nor shown too small.
    const glm::vec2 fill = (board.max - board.min) / (view.max - view.min);
    EXPECT_GE(std::max(fill.x, fill.y), kLeastFill);
    EXPECT_TRUE(view.Holds(Point(data.map.at("walkIn")[0].at("end"))));
}

TEST(ShippedMapTest, TheBoundsPictureHoldsTheWidestViewAndTheWholeMap) {
    const glm::vec2 centre = Point(data.map.at("bounds").at("center"));
    const glm::vec2 size = Point(data.map.at("bounds").at("size"));
    // The bounds' size is a full extent, unlike the camera's, hence the halving.
    const Box bounds{centre - size * 0.5f, centre + size * 0.5f};
    EXPECT_GE(size.x, 2 * kWidestSize * kWidestAspect);
    EXPECT_GE(size.y, 2 * kWidestSize);
    // The opening view needs no clamping on any screen up to the widest.
    EXPECT_TRUE(bounds.Holds(View(kStartCamera, kStartSize, kWidestAspect)));
    EXPECT_TRUE(bounds.Holds(Diamonds(Board())));
    EXPECT_TRUE(bounds.Holds(Diamonds(data.LandCells())));
    for (const auto& place : data.map.at("walkIn")) {
        EXPECT_TRUE(bounds.Holds(Point(place.at("start"))));
        EXPECT_TRUE(bounds.Holds(Point(place.at("end"))));
    }
    for (const auto& stop : data.map.at("truck").at("stops")) {
        EXPECT_TRUE(bounds.Holds(Point(stop)));
    }
    for (const auto& sight : data.map.at("decorations")) {
        EXPECT_TRUE(bounds.Holds(Point(sight.at("position"))));
    }
}

TEST(ShippedMapTest, EveryBuildingThatLevelsAndRoomAllowHasACellOnTheLand) {
    const Cells board = Board();
    const Cells land = data.LandCells();
    for (const Cell& cell : land) {
        EXPECT_FALSE(board.contains(cell)) << "land on the board at " << cell.first << "," << cell.second;
    }
    // A house that finds no cell left is offered at (0, 0); the land must refuse it.
    EXPECT_FALSE(land.contains({0, 0}));

    // Shared by all sections and types, so buildings of different kinds may not overlap either.
    // The name is kept because a failed emplace returns the earlier entry, which the message then
    // reports.
    std::map<Cell, std::string> taken;
    std::int32_t houseCells = 0;
    // A starting value above any real house, replaced by the least populationIncrease among the
    // house types with a non-zero capacity.
    std::int32_t smallestHouse = 1 << 30;
    std::int32_t room = kStartRoom;
    for (const auto& [sectionID, sectionRecord] : data.buildings.sections) {
        for (const auto& [id, type] : sectionRecord.buildingTypes) {
            const std::string name = type.buildingName.value_or("");
            const auto bySection = data.positions.posByTypeBySec.find(sectionID);
            // Must be an ASSERT: the iterator is dereferenced on the next line.
            ASSERT_NE(bySection, data.positions.posByTypeBySec.end()) << name;
            const auto cells = bySection->second.find(id);
            ASSERT_NE(cells, bySection->second.end()) << name;
            for (const glm::ivec3& origin : cells->second) {
                for (const Cell& cell : Footprint(type, origin)) {
                    EXPECT_TRUE(land.contains(cell)) << name << " off the land at " << cell.first << "," << cell.second;
                    const auto [at, fresh] = taken.emplace(cell, name);
                    EXPECT_TRUE(fresh) << name << " overlaps " << at->second;
                }
            }
            const std::int32_t allowed = data.Capacity({sectionID, id}, static_cast<std::int32_t>(1 << 20));
            if (sectionID == section::kHouses) {
                houseCells += static_cast<std::int32_t>(cells->second.size());
                if (allowed > 0) {
                    smallestHouse = std::min(smallestHouse, type.populationIncrease);
                }
            } else {
                EXPECT_GE(static_cast<std::int32_t>(cells->second.size()), allowed) << name;
                if (sectionID == section::kCommunities) {
                    // Each community adds its room once for every copy allowed, so the total is
                    // the room with all of them built.
                    room += allowed * type.populationCapacityIncrease;
                }
            }
        }
    }
    // Houses have no count of their own: the room bounds them.
    EXPECT_GE(houseCells, (room - kStartPopulation) / smallestHouse);
}

TEST(ShippedMapTest, PeopleAndSightsStandOffTheBoardAndTheLand) {
    const Cells board = Board();
    const Cells land = data.LandCells();
    std::vector<std::pair<std::string, glm::vec2>> spots;
    for (const auto& place : data.map.at("walkIn")) {
        // Only the place where a customer stops is tested here; the start of the walk is checked
        // against the bounds alone.
        spots.emplace_back("customer", Point(place.at("end")));
    }
    for (const auto& stop : data.map.at("truck").at("stops")) {
        spots.emplace_back("truck stop", Point(stop));
    }
    // Landmarks are an object keyed by name, not an array like the other lists, so the key serves
    // as the label in failure messages.
    for (const auto& [name, where] : data.map.at("landmarks").items()) {
        spots.emplace_back(name, Point(where));
    }
    std::vector<std::int32_t> batches;
    for (const auto& sight : data.map.at("decorations")) {
        spots.emplace_back(sight.at("name").get<std::string>(), Point(sight.at("position")));
        batches.push_back(sight.at("batch").get<std::int32_t>());
    }
    for (const auto& [name, where] : spots) {
        // Only the cell under the point itself counts, not the extent of what is drawn there.
        const Cell cell = data.WorldToCell(where);
        EXPECT_FALSE(board.contains(cell)) << name << " on the board";
        EXPECT_FALSE(land.contains(cell)) << name << " on the land";
    }
    ASSERT_EQ(data.map.at("walkIn").size(), 3u);
    ASSERT_EQ(data.map.at("truck").at("stops").size(), 3u);
    // Has to stop the test on a mismatch, because the loop below indexes batches up to kSights.
    ASSERT_EQ(batches.size(), kSights);
    for (std::size_t i = 0; i < kSights; ++i) {
        // The list's order matters: the first sight belongs to batch 1 and the last to batch 14,
        // with no gap or repeat.
        EXPECT_EQ(batches[i], static_cast<std::int32_t>(i + 1));
    }
}

}  // namespace
