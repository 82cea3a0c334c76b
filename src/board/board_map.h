#pragma once
// The map the board and the town share: the grid, where the view opens, the ground the camera stays on, the
// board's areas with their clouds, the town land and where people, the truck and the sights stand. Read once from
// the shipped "Config/map.json"; a file that does not hold a sound map is refused whole.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/bounds2d.h"
#include "player/cell.h"

struct MapArea {
    std::int32_t area = 0;
    std::vector<Cell> cells;  // row by row, x fastest
    glm::vec2 cloud{0.0f};    // world point where the area's clouds sit
};

struct MapWalkIn {
    glm::vec2 start{0.0f};  // where a customer starts walking
    glm::vec2 end{0.0f};    // where it stands and waits
};

struct MapDecoration {
    std::int32_t batch = 0;  // the order batch whose first order repairs it
    std::string name;
    glm::vec2 position{0.0f};
    glm::vec2 camera{0.0f};  // where the view goes for the repair
    float zoom = 0.0f;
    std::vector<std::string> fixed;   // sprites of the repaired look
    std::vector<std::string> ruined;  // sprites of the ruined look
};

// A house of the old town that stands in the scene for good: the look of a building kind, on a cell off the land.
struct MapDummyHouse {
    std::int32_t sectionID = 0;
    std::int32_t buildingID = 0;
    Cell cell{0};  // its footprint's origin
};

class BoardMap {
public:
    static constexpr std::string_view kResourcePath = "Config/map.json";
    static constexpr int kMaxSide = 64;  // cells along one side of a rectangle; more is a broken file

    glm::vec2 cellSize{1.2f, 0.6f};
    glm::vec2 origin{0.0f};  // world point of cell (0, 0)'s bottom corner
    glm::vec2 cameraStart{0.0f};
    float cameraSize = 3.0f;
    float cameraMinSize = 2.0f;
    float cameraMaxSize = 8.0f;
    engine::Bounds2D bounds;  // the ground the camera may not leave
    std::string boundsPicture;
    std::vector<MapArea> areas;  // in area order
    std::vector<Cell> land;      // town cells, rectangle after rectangle
    std::vector<MapWalkIn> walkIn;
    std::vector<glm::vec2> truckStops;
    std::vector<MapDecoration> decorations;
    std::map<std::string, glm::vec2> landmarks;
    std::vector<MapDummyHouse> dummyHouses;

    // The map of the run's shipped assets, read on first use and kept; none (logged) when it is missing or broken.
    static const BoardMap* Shipped();
    // Reads a map file; none, with the reason logged, when it is missing or not a sound map.
    static std::optional<BoardMap> Load(const std::filesystem::path& file);
    static std::optional<BoardMap> Parse(std::string_view text);

    // Every board cell of every area, in area order.
    std::vector<Cell> BoardCells() const;
    // Every grid cell the ground shows, with a margin past the bounds so no corner is left bare: row by row of the
    // screen, bottom to top, and left to right within a row.
    std::vector<Cell> GroundCells() const;
    // World point at the middle of a cell's diamond.
    glm::vec2 CellCentre(Cell c) const;
};
