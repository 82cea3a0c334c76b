// The map file: the shipped one reads whole, and a broken one is refused rather than half read.
#include <gtest/gtest.h>

#include <string>

#include "board/board_map.h"
#include "platform/files.h"

namespace {

// A small sound map; each case below breaks one thing in it.
const std::string kMap = R"({
  // comments are allowed
  "grid": {"cellSize": [1.2, 0.6], "origin": [-1.6, -1.6]},
  "camera": {"start": [0, 0], "size": 3, "minSize": 2, "maxSize": 8},
  "bounds": {"center": [0, 0], "size": [40, 20], "picture": "ground"},
  "areas": [{"area": 0, "cells": [[0, 0, 2, 1]], "cloud": [0, 1]}, {"area": 1, "cells": [[0, 2, 2, 2]], "cloud": [1, 1]}],
  "land": [[5, 5, 6, 5]]
})";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(BoardMap, ReadsAreasRowByRowAndTheLand) {
    const auto map = BoardMap::Parse(kMap);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->areas.size(), 2u);
    EXPECT_EQ(map->areas[0].cells,
              (std::vector<Cell>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}));
    EXPECT_EQ(map->land, (std::vector<Cell>{{5, 5, 0}, {6, 5, 0}}));
    EXPECT_EQ(map->BoardCells().size(), 9u);
    EXPECT_FLOAT_EQ(map->bounds.min.x, -20.0f);

    const auto withHouse =
        BoardMap::Parse(Replace(kMap, "\"land\": [[5, 5, 6, 5]]",
                                "\"land\": [[5, 5, 6, 5]], \"dummyHouses\": [{\"kind\": [2, 3], \"cell\": [-4, 7]}]"));
    ASSERT_TRUE(withHouse);
    ASSERT_EQ(withHouse->dummyHouses.size(), 1u);
    EXPECT_EQ(withHouse->dummyHouses[0].sectionID, 2);
    EXPECT_EQ(withHouse->dummyHouses[0].buildingID, 3);
    EXPECT_EQ(withHouse->dummyHouses[0].cell, (Cell{-4, 7, 0}));
}

TEST(BoardMap, RefusesABrokenMapWhole) {
    const std::pair<std::string, std::string> breaks[] = {
        {"\"grid\"", "\"gird\""},                       // a part missing
        {"[[0, 0, 2, 1]]", "[[2, 0, 0, 1]]"},           // corners the wrong way round
        {"[[0, 2, 2, 2]]", "[[0, 1, 2, 2]]"},           // a cell in two areas
        {"[[5, 5, 6, 5]]", "[[1, 1, 6, 5]]"},           // land on the board
        {"[[0, 2, 2, 2]]", "[[0, 2, 2, 900]]"},         // far too large
        {"\"area\": 1", "\"area\": 4"},                 // areas out of order
        {"\"minSize\": 2", "\"minSize\": 5"},           // sizes out of order
        {"\"size\": [40, 20]", "\"size\": [40, -20]"},  // no ground
        {"[[5, 5, 6, 5]]", "[[5, 5, 6, 99999]]"},       // a cell beyond what a save holds
        {"\"cloud\": [0, 1]", "\"cloud\": [0]"},        // not a point
        {"\"land\": [[5, 5, 6, 5]]",
         "\"land\": [[5, 5, 6, 5]], \"dummyHouses\": [{\"kind\": [1, 1], \"cell\": [6, 5]}]"},
        {"\"land\": [[5, 5, 6, 5]]",
         "\"land\": [[5, 5, 6, 5]], \"dummyHouses\": [{\"kind\": [1, 1], \"cell\": [1, 1]}]"},
        {"\"land\": [[5, 5, 6, 5]]", "\"land\": [[5, 5, 6, 5]], \"dummyHouses\": [{\"kind\": [1], \"cell\": [9, 9]}]"},
    };
    for (const auto& [from, to] : breaks) EXPECT_FALSE(BoardMap::Parse(Replace(kMap, from, to))) << to;
    EXPECT_FALSE(BoardMap::Parse("{\"grid\": "));
}

TEST(BoardMap, TheShippedMapReads) {
    const auto map = BoardMap::Load(platform::FindAssetFolder() / BoardMap::kResourcePath);
    ASSERT_TRUE(map);
    EXPECT_GE(map->areas.size(), 2u);
    EXPECT_FALSE(map->land.empty());
    EXPECT_EQ(map->walkIn.size(), 3u);
}

}  // namespace
