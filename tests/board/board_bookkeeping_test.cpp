/*
 * Drives the board model with random operations and checks after each one that cells, registry and
 * objects still agree. Each seed gets a new run, and the seed and step in the failure message tell
 * where the sequence went wrong.
 */
#include <random>

#include <gtest/gtest.h>

#include "board_invariants.h"
#include "board_model_run.h"

namespace {

// Random makings, removals, sales and undos on a small board, seeded so that a failure repeats.
TEST(BoardBookkeeping, StaysWholeThroughAnyMixOfMakingsRemovalsSalesAndUndos) {
    const std::vector<std::string> ids{"27-1", "27-2", "27-3", "1-1", "21-1", "26-1", "4-1"};
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        BoardModelRun run;
        run.user().coins = 1000;
        // These areas give four rows of four, 16 cells, so 300 steps keep meeting taken cells and
        // crowded spots.
        run.user().unlockedAreas = {0, 1, 2};
        run.SetUpBoard();
        std::mt19937 draw(seed);
        const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(draw() % n); };
        const std::vector<Cell> cells = run.Cells();
        for (int step = 0; step < 300; ++step) {
            const Cell cell = cells[pick(cells.size())];
            const bool taken = run.user().tileData.at(cell) != nullptr;
            switch (pick(5)) {
                case 0: {
                    std::vector<Cell> free;
                    // The drawn cell may be taken, so the item goes to the first free cell found;
                    // with none free the step makes nothing.
                    if (run.board().GetNearestEmptyTiles(cell, free, 1) && !free.empty()) {
                        ItemState state;
                        const std::string& id = ids[pick(ids.size())];
                        if (id == "21-1") state = {.lockedItemID = "27-2", .lockedLevel = LockLevel::Locked};
                        run.Make(free[0], id, state);
                    }
                    break;
                }
                case 1:
                    if (taken) run.board().DestroyMergeItem(cell);
                    break;
                case 2:
                    if (taken) run.board().CacheAndDestroySoldItem(cell, 3);
                    break;
                // Drawn without a check, so it can also come before a sale or twice after one.
                case 3: run.board().RestoreSoldItem(3); break;
                default: run.board().CheckMergeableAnim(true, false); break;
            }
            run.Frames(1);
            ASSERT_TRUE(BoardIsConsistent(run.user(), run.registry(), true)) << "seed " << seed << " step " << step;
            for (const auto& hinted : run.board().pair1) ASSERT_TRUE(hinted) << "a hint on a removed item";
        }
    }
}

}  // namespace
