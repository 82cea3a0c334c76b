/*
 * Turns the map's JSON text into a BoardMap and works out cell positions on its diamond grid. Load
 * reads the file and passes the text to Parse, which hands the JSON tree to Read. Read takes the
 * sections in turn through small checking helpers, and the first wrong value throws BadMap. Parse
 * catches that and returns nothing, so a caller gets a complete map or none. Shipped keeps the
 * game's own map in the current world.
 */
#include "board/board_map.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "core/run_host.h"
#include "engine/core/world.h"
#include "platform/files.h"

namespace {

using nlohmann::json;

// Thrown inside the reader only, and turned into a refusal at its door.
struct BadMap {
    std::string why;
};

// Checks the parent's type first, so a wrong shape ends in BadMap and not in the JSON library's
// own exception, which Parse does not catch. The reference points into the parsed tree and is good
// only while that tree lives.
const json& Need(const json& parent, const char* key) {
    if (!parent.is_object() || !parent.contains(key)) throw BadMap{std::string("no ") + key};
    return parent.at(key);
}

float Number(const json& v, const char* what) {
    if (!v.is_number()) throw BadMap{std::string(what) + " is not a number"};
    const double d = v.get<double>();
    if (!std::isfinite(d)) throw BadMap{std::string(what) + " is not finite"};
    return static_cast<float>(d);
}

glm::vec2 Point(const json& v, const char* what) {
    if (!v.is_array() || v.size() != 2) throw BadMap{std::string(what) + " is not a point"};
    return {Number(v[0], what), Number(v[1], what)};
}

// A value written 3.0 is refused too, because the JSON library stores it as floating point.
int Whole(const json& v, const char* what) {
    if (!v.is_number_integer()) throw BadMap{std::string(what) + " is not a whole number"};
    const auto n = v.get<std::int64_t>();
    if (n < -32768 || n > 32767) throw BadMap{std::string(what) + " is out of range"};  // cells are saved in 16 bits
    return static_cast<int>(n);
}

// A rectangle [x0, y0, x1, y1] of cells, both corners included, appended row by row.
void Rectangle(const json& v, std::vector<Cell>& out, const char* what) {
    if (!v.is_array() || v.size() != 4) throw BadMap{std::string(what) + " is not a rectangle"};
    const int x0 = Whole(v[0], what), y0 = Whole(v[1], what), x1 = Whole(v[2], what), y1 = Whole(v[3], what);
    if (x1 < x0 || y1 < y0) throw BadMap{std::string(what) + " has its corners the wrong way round"};
    // The difference is one less than the number of cells on a side, so `>=` still admits a side
    // of exactly kMaxSide cells.
    if (x1 - x0 >= BoardMap::kMaxSide || y1 - y0 >= BoardMap::kMaxSide)
        throw BadMap{std::string(what) + " is too large"};
    // [2, 5, 3, 6] gives (2,5), (3,5), (2,6), (3,6).
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.push_back({x, y, 0});
}

const json& List(const json& parent, const char* key) {
    const json& v = Need(parent, key);
    if (!v.is_array()) throw BadMap{std::string(key) + " is not a list"};
    return v;
}

// Orders by x, then y, and leaves out the third member, so cells that differ only there count as
// one.
struct CellLess {
    bool operator()(const Cell& a, const Cell& b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
};

BoardMap Read(const json& root) {
    BoardMap map;
    const json& grid = Need(root, "grid");
    map.cellSize = Point(Need(grid, "cellSize"), "grid cell size");
    if (map.cellSize.x <= 0.0f || map.cellSize.y <= 0.0f) throw BadMap{"grid cell size is not positive"};
    map.origin = Point(Need(grid, "origin"), "grid origin");

    const json& camera = Need(root, "camera");
    map.cameraStart = Point(Need(camera, "start"), "camera start");
    map.cameraSize = Number(Need(camera, "size"), "camera size");
    map.cameraMinSize = Number(Need(camera, "minSize"), "camera least size");
    map.cameraMaxSize = Number(Need(camera, "maxSize"), "camera largest size");
    // The starting size has to lie within the zoom limits, ends included, and the least size must
    // be above zero.
    if (!(map.cameraMinSize > 0.0f && map.cameraMinSize <= map.cameraSize && map.cameraSize <= map.cameraMaxSize))
        throw BadMap{"camera sizes are out of order"};

    const json& bounds = Need(root, "bounds");
    const glm::vec2 size = Point(Need(bounds, "size"), "bounds size");
    if (size.x <= 0.0f || size.y <= 0.0f) throw BadMap{"bounds size is not positive"};
    map.bounds = engine::Bounds2D::FromCenterSize(Point(Need(bounds, "center"), "bounds centre"), size);
    if (bounds.contains("picture") && bounds.at("picture").is_string())
        map.boundsPicture = bounds.at("picture").get<std::string>();

    // Collects the cells of all areas. The land and house checks further down look cells up in it,
    // so the areas have to be read first.
    std::set<Cell, CellLess> board;
    for (const json& a : List(root, "areas")) {
        MapArea area;
        area.area = Whole(Need(a, "area"), "area number");
        // Makes an area's number equal to its index in map.areas; the first must be 0, the next 1.
        if (area.area != static_cast<int>(map.areas.size()))
            throw BadMap{"areas are not numbered 0, 1, 2 ... in order"};
        for (const json& r : List(a, "cells")) Rectangle(r, area.cells, "area cells");
        // The insert also fails when two rectangles of the same area overlap, so that is refused
        // with the same message.
        for (const Cell& c : area.cells)
            if (!board.insert(c).second) throw BadMap{"a cell lies in two areas"};
        area.cloud = Point(Need(a, "cloud"), "cloud");
        map.areas.push_back(std::move(area));
    }
    if (map.areas.empty()) throw BadMap{"the board has no area"};

    for (const json& r : List(root, "land")) Rectangle(r, map.land, "land");
    for (const Cell& c : map.land)
        if (board.count(c)) throw BadMap{"a land cell lies on the board"};

    // From here on the sections are optional: a missing key leaves its list empty, but a key that
    // is present and malformed still refuses the whole map.
    if (root.contains("walkIn"))
        for (const json& w : List(root, "walkIn"))
            map.walkIn.push_back({Point(Need(w, "start"), "walk-in start"), Point(Need(w, "end"), "walk-in end")});
    if (root.contains("truck"))
        for (const json& p : List(Need(root, "truck"), "stops")) map.truckStops.push_back(Point(p, "truck stop"));
    if (root.contains("decorations")) {
        for (const json& d : List(root, "decorations")) {
            MapDecoration deco;
            deco.batch = Whole(Need(d, "batch"), "decoration batch");
            const json& name = Need(d, "name");
            if (!name.is_string()) throw BadMap{"decoration name is not text"};
            deco.name = name.get<std::string>();
            deco.position = Point(Need(d, "position"), "decoration position");
            deco.camera = Point(Need(d, "camera"), "decoration camera");
            deco.zoom = Number(Need(d, "zoom"), "decoration zoom");
            // Either picture list may be left out, and each is filled by the same loop.
            for (const char* side : {"fixed", "ruined"}) {
                if (!d.contains(side)) continue;
                auto& pictures = std::string_view(side) == "fixed" ? deco.fixed : deco.ruined;
                for (const json& p : List(d, side)) {
                    if (!p.is_string()) throw BadMap{"decoration picture is not text"};
                    pictures.push_back(p.get<std::string>());
                }
            }
            map.decorations.push_back(std::move(deco));
        }
    }
    if (root.contains("landmarks")) {
        const json& marks = Need(root, "landmarks");
        if (!marks.is_object()) throw BadMap{"landmarks are not named points"};
        for (const auto& [name, point] : marks.items()) map.landmarks[name] = Point(point, "landmark");
    }
    if (root.contains("dummyHouses")) {
        for (const json& h : List(root, "dummyHouses")) {
            const json& kind = Need(h, "kind");
            if (!kind.is_array() || kind.size() != 2) throw BadMap{"a house's kind is not a section and a building"};
            MapDummyHouse house;
            house.sectionID = Whole(kind[0], "house section");
            house.buildingID = Whole(kind[1], "house building");
            const json& at = Need(h, "cell");
            if (!at.is_array() || at.size() != 2) throw BadMap{"a house's cell is not a cell"};
            house.cell = Cell{Whole(at[0], "house cell"), Whole(at[1], "house cell"), 0};
            if (board.count(house.cell) || std::find(map.land.begin(), map.land.end(), house.cell) != map.land.end())
                throw BadMap{"a house stands on the board or the town land"};
            map.dummyHouses.push_back(house);
        }
    }
    return map;
}

}  // namespace

std::optional<BoardMap> BoardMap::Parse(std::string_view text) {
    // The arguments turn exceptions off and allow comments in the text. Broken JSON therefore
    // comes back as a discarded value, tested next.
    const json root = json::parse(text, nullptr, false, true);
    if (root.is_discarded()) {
        spdlog::error("* * * the map is not JSON");
        return std::nullopt;
    }
    try {
        return Read(root);
    } catch (const BadMap& bad) {
        spdlog::error("* * * the map is refused: {}", bad.why);
        return std::nullopt;
    }
}

std::optional<BoardMap> BoardMap::Load(const std::filesystem::path& file) {
    const auto text = platform::ReadTextFile(file);
    if (!text) {
        spdlog::error("* * * no map at {}", file.string());
        return std::nullopt;
    }
    return Parse(*text);
}

// Returns null when the map could not be loaded. The pointer leads into the world's own storage,
// so it must not be kept beyond that world.
const BoardMap* BoardMap::Shipped() {
    struct Kept {
        bool read = false;
        std::optional<BoardMap> map;
    };
    Kept& kept = engine::World::Current().Local<Kept>();
    if (!kept.read) {
        // Set before loading, so a failed load is not tried again on every call and its error is
        // logged once.
        kept.read = true;
        kept.map = Load(run_host::Current().assetFolder / kResourcePath);
    }
    return kept.map ? &*kept.map : nullptr;
}

// Cells come in area order, those of area 0 first. A parsed map yields no duplicates, since Read
// refuses them.
std::vector<Cell> BoardMap::BoardCells() const {
    std::vector<Cell> all;
    for (const MapArea& a : areas) all.insert(all.end(), a.cells.begin(), a.cells.end());
    return all;
}

// Lists the cells that cover the bounds, with a small margin around them, whether or not they
// belong to an area or the land.
std::vector<Cell> BoardMap::GroundCells() const {
    // Cell (x, y) has its bottom corner at ((x - y) * half.x, (x + y) * half.y) from the origin, so a screen row
    // holds the cells of one x + y and a column those of one x - y.
    const glm::vec2 half = cellSize * 0.5f;
    const glm::vec2 lo = bounds.min - origin;
    const glm::vec2 hi = bounds.max - origin;
    // A cell reaches two half-heights up from its bottom corner, so rows starting up to two below
    // the lower edge can still touch the bounds. With a half-height of 0.5 and lo.y of -3, the
    // first row is -6 - 2 = -8, whose top lies at -3.
    const int sumMin = static_cast<int>(std::floor(lo.y / half.y)) - 2;
    const int sumMax = static_cast<int>(std::ceil(hi.y / half.y)) + 1;
    const int diffMin = static_cast<int>(std::floor(lo.x / half.x)) - 2;
    const int diffMax = static_cast<int>(std::ceil(hi.x / half.x)) + 2;
    std::vector<Cell> cells;
    for (int s = sumMin; s <= sumMax; ++s) {
        for (int d = diffMin; d <= diffMax; ++d) {
            // s + d is 2x, so an odd sum belongs to no cell; the test also holds for negative
            // sums, whose remainder is -1. For s = 3 and d = 1 the cell is (2, 1).
            if ((s + d) % 2 != 0) continue;
            cells.push_back({(s + d) / 2, (s - d) / 2, 0});
        }
    }
    return cells;
}

// The added 1 lifts the point from the cell's bottom corner to its middle. With a cell size of (2,
// 1) and the origin at zero, cell (2, 1) has its corner at (1, 1.5) and its centre at (1, 2).
glm::vec2 BoardMap::CellCentre(Cell c) const {
    const glm::vec2 half = cellSize * 0.5f;
    return origin + glm::vec2(static_cast<float>(c.x - c.y) * half.x, static_cast<float>(c.x + c.y + 1) * half.y);
}
