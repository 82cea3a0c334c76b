#pragma once
// The board scene with buildings: records laid out before the scene opens, as a saved game holds them, and a
// building bought at a cell and put into move mode, as the store does.
#include <string>
#include <vector>

#include "board/building_item.h"
#include "board/item_manager.h"
#include "core/time/zr_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/board_run.h"

class TownRun : public BoardRun {
public:
    using BoardRun::BoardRun;

    // A placed building's record, before the scene opens; `endsIn` seconds from now on the game clock.
    std::shared_ptr<BuildingData> Place(Cell cell, std::int32_t section, std::int32_t building, double endsIn,
                                        bool inProgress) {
        BuildingState state;
        state.buildEndTime =
            ZRTime::GetServerTime() + std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(endsIn));
        state.buildInProgress = inProgress;
        auto record = TileMonitor::Instance()->GetBuildingData(true, cell, section, building, state);
        for (const Cell& c : Cells(cell, 2)) User().landData[c] = record;
        return record;
    }
    // A building of a kind bought at a cell and in move mode, not yet placed.
    BuildingItem& Buy(Cell cell, std::int32_t section, std::int32_t building) {
        auto record = TileMonitor::Instance()->GetBuildingDataAndObject(false, cell, section, building, {});
        BuildingItem& item = *record->buildingItem;
        item.StartEdit();
        H().Frames(1);
        return item;
    }
    static std::vector<Cell> Cells(Cell origin, int size) {
        std::vector<Cell> out;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j) out.push_back(origin + Cell{i, j, 0});
        return out;
    }
    MergeBoardScene& Scene() { return *World().FindByName("MergeBoardScene")->Get<MergeBoardScene>(); }
    // The middle of a building's footprint on the screen, a little up its walls.
    glm::vec2 ScreenOfBuilding(const BuildingItem& b) {
        const glm::ivec2 size = b.Extents();
        const glm::vec3 a = TileMonitor::Instance()->CellToWorld(b.buildingCellPosition);
        const glm::vec3 c = TileMonitor::Instance()->CellToWorld(b.buildingCellPosition + Cell{size.x, size.y, 0});
        return Screen((a + c) * 0.5f + glm::vec3(0.0f, 0.3f, 0.0f));
    }
    // The middle of an interface object on the screen, in the world's canvases (a building's popup) too.
    glm::vec2 Centre(const engine::Object& o) {
        const engine::RectArea r = o.transform().Rect();
        const glm::vec3 a = o.transform().TransformPoint({r.min, 0.0f});
        const glm::vec3 b = o.transform().TransformPoint({r.Max(), 0.0f});
        const engine::Canvas* canvas = engine::CanvasOf(o);
        if (canvas && canvas->mode == engine::CanvasMode::World) return Screen((a + b) * 0.5f);
        return (glm::vec2(a) + glm::vec2(b)) * 0.5f;
    }
    // Puts the camera over a building, at a size that shows its neighbours.
    void LookAt(const BuildingItem& b, float size = 4.0f) {
        const glm::vec3 at = b.transform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
        TouchMonitor::SetCam(at.x, at.y, size);
        H().Frames(2);
    }
    // Whether some text on the screen reads so (a toast, a label).
    bool Shows(const std::string& text) {
        std::vector<engine::Label*> labels;
        for (const auto& root : World().Roots()) root->GetAllInChildren(labels);
        for (engine::Label* l : labels)
            if (l->object().ActiveInHierarchy() && l->text == text) return true;
        return false;
    }
    std::vector<BuildingItem*> Buildings() {
        std::vector<BuildingItem*> out;
        for (const auto& root : World().Roots()) root->GetAllInChildren(out);
        std::erase_if(out, [](BuildingItem* b) { return b->object().DestroyPending(); });
        return out;
    }
};
