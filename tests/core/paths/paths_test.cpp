#include "core/paths/paths.h"

#include <gtest/gtest.h>

#include "core/core_run.h"

namespace {

enum class ItemKind : std::int32_t { None = 0, BasicItem = 1, Chest = 4, Locked = 8, DuplicateBubbleItem = 9 };
ItemType Kind(ItemKind kind) {
    return static_cast<ItemType>(kind);
}

TEST(Paths, ItemTemplatesAndSpritesGoByKind) {
    using namespace Paths;
    EXPECT_EQ(AudioPaths::MERGE_CLIP(3), "Audio/Clips/merge_3");
    EXPECT_EQ(PrefabPaths::GetMergeItemPrefabPath(Kind(ItemKind::Locked), "Box"), "Prefabs/LockedItems/Box");
    EXPECT_EQ(PrefabPaths::GetMergeItemPrefabPath(Kind(ItemKind::DuplicateBubbleItem), "Bubble"),
              "Prefabs/DuplicateItems/Bubble");
    EXPECT_EQ(PrefabPaths::GetMergeItemPrefabPath(Kind(ItemKind::None), "Box"), "");
    EXPECT_EQ(SpritePaths::GetMergeItemSpritePath(Kind(ItemKind::Chest), "chest_1"), "Sprites/Chests/chest_1");
    EXPECT_EQ(SpritePaths::GetMergeItemSpritePath(Kind(ItemKind::Locked), "Box"), "");
    EXPECT_EQ(SpritePaths::GetMergeItemSpritePath(Kind(ItemKind::DuplicateBubbleItem), "Bubble"), "");
}

TEST(Paths, TheSavedGameLivesInTheRunsDataFolder) {
    CoreRun run;
    EXPECT_EQ(Paths::FilePaths::LOCAL_PLAYER_DATA(), run.DataFolder() / "GamePlay/player_data2.bin");
}

}  // namespace
