/*
 * Pins down how a Tilemap turns cells into world points and back on a diamond grid, and how it
 * keeps and walks the box around its tiles. CellToWorld gives a diamond's bottom corner and
 * CellCenterWorld its middle; WorldToCell must lead from both back to the cell.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tilemap/tilemap.h"

using namespace engine;

TEST(Tilemap, CellsAndWorldPointsConvertBothWays) {
    World world;
    auto& map = world.CreateObject("map").Add<Tilemap>();
    map.transform().SetLocalPosition({-2.5f, 0.5f, 0});
    // The bottom corner of (1, 0) is half a diamond right and up of (0, 0); of (0, 1), left and up.
    EXPECT_NEAR(map.CellToWorld({1, 0, 0}).x - map.CellToWorld({0, 0, 0}).x, 0.6f, 1e-5f);
    EXPECT_NEAR(map.CellToWorld({0, 1, 0}).x - map.CellToWorld({0, 0, 0}).x, -0.6f, 1e-5f);
    EXPECT_NEAR(map.CellToWorld({0, 1, 0}).y - map.CellToWorld({0, 0, 0}).y, 0.3f, 1e-5f);
    // Negative indices are included because rounding toward zero instead of down would put their
    // points in a neighbouring cell.
    for (glm::ivec3 cell : {glm::ivec3(0, 0, 0), glm::ivec3(3, -2, 0), glm::ivec3(-4, 7, 0), glm::ivec3(-1, -1, 0)}) {
        EXPECT_EQ(map.WorldToCell(map.CellCenterWorld(cell)), cell);
        // A point just inside the diamond's bottom corner still belongs to the cell.
        EXPECT_EQ(map.WorldToCell(map.CellToWorld(cell) + glm::vec3(0, 0.01f, 0)), cell);
    }
}

TEST(Tilemap, BoundsAreWalkedXFastestThenYThenZ) {
    World world;
    auto& map = world.CreateObject("map").Add<Tilemap>();
    map.SetTile({1, 0, 0}, "a");
    map.SetTile({-1, 1, 0}, "b");
    EXPECT_EQ(map.Bounds().min, glm::ivec3(-1, 0, 0));
    // x runs from -1 to 1 and y from 0 to 1, both ends counted: 3 * 2 * 1 = 6 cells, so walked[3]
    // opens the second row.
    EXPECT_EQ(map.Bounds().size, glm::ivec3(3, 2, 1));
    std::vector<glm::ivec3> walked;
    map.ForEachPositionInBounds([&](glm::ivec3 c) { walked.push_back(c); });
    ASSERT_EQ(walked.size(), 6u);
    EXPECT_EQ(walked[0], glm::ivec3(-1, 0, 0));
    EXPECT_EQ(walked[1], glm::ivec3(0, 0, 0));
    EXPECT_EQ(walked[3], glm::ivec3(-1, 1, 0));
    std::vector<glm::ivec3> tiles;
    map.ForEachTile([&](glm::ivec3 c, const std::string&) { tiles.push_back(c); });
    EXPECT_EQ(tiles, (std::vector<glm::ivec3>{{1, 0, 0}, {-1, 1, 0}}));
    EXPECT_FALSE(map.HasTile({0, 0, 0}));
    map.ClearAll();
    EXPECT_EQ(map.Bounds().size, glm::ivec3(0));
}
