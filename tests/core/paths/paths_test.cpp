/*
 * Checks the text of the paths made for clips, item templates and item sprites, and the place of
 * the saved game.
 */
#include "core/paths/paths.h"

#include <gtest/gtest.h>

#include "core/core_run.h"
#include "core/item_type.h"

namespace {

TEST(Paths, ItemTemplatesAndSpritesGoByKind) {
    using namespace Paths;
    EXPECT_EQ(AudioPaths::MERGE_CLIP(3), "Audio/Clips/merge_3");
    EXPECT_EQ(PrefabPaths::GetMergeItemPrefabPath(ItemType::Locked, "Box"), "Prefabs/LockedItems/Box");
    EXPECT_EQ(PrefabPaths::GetMergeItemPrefabPath(ItemType::DuplicateBubbleItem, "Bubble"),
              "Prefabs/DuplicateItems/Bubble");
    // An empty string is the answer for a kind without a path: Locked and DuplicateBubbleItem have
    // templates but no sprites.
    EXPECT_EQ(PrefabPaths::GetMergeItemPrefabPath(ItemType::None, "Box"), "");
    EXPECT_EQ(SpritePaths::GetMergeItemSpritePath(ItemType::Chest, "chest_1"), "Sprites/Chests/chest_1");
    EXPECT_EQ(SpritePaths::GetMergeItemSpritePath(ItemType::Locked, "Box"), "");
    EXPECT_EQ(SpritePaths::GetMergeItemSpritePath(ItemType::DuplicateBubbleItem, "Bubble"), "");
}

TEST(Paths, TheSavedGameLivesInTheRunsDataFolder) {
    // The run has to exist first, as the path function takes no argument and must still find this
    // run's folder.
    CoreRun run;
    EXPECT_EQ(Paths::FilePaths::LOCAL_PLAYER_DATA(), run.DataFolder() / "GamePlay/player_data2.bin");
}

}  // namespace
