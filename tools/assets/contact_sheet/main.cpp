// Lays out every sprite of one built atlas on a sheet with its name beneath, for reviewing art:
//   vm-contact-sheet --font FONT.ttf ATLAS.json SHEET.png
// The sprites are cut from the atlas pages as they are, so the sheet shows what the game draws. ImageMagick's
// montage does the layout and the lettering.
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kBackground = "#8c8c8c";
constexpr const char* kLettering = "#101010";
constexpr int kLetteringPoints = 11;
constexpr int kGapPixels = 10;
// Every sprite gets a cell as large as the largest one; as many cells go in a row as fit this width.
constexpr int kSheetWidth = 1600;
constexpr int kMaxColumns = 10;
// A sheet taller than this is carried on into <sheet>_2.png, <sheet>_3.png ...: the picture tools refuse sides
// beyond 16384 pixels, and an atlas of large town pictures reaches that in one column.
constexpr int kMaxSheetHeight = 12000;
constexpr int kLabelPixels = 20;  // room the lettering takes under a cell

struct StbFree {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

struct Page {
    std::unique_ptr<unsigned char, StbFree> pixels;
    int width = 0;
    int height = 0;
};

// montage reads "%" escapes in labels and takes a label starting with "@" as a file to read.
std::string LiteralLabel(const std::string& name) {
    std::string label;
    for (const char c : name) {
        if (c == '%') {
            label += "%%";
        } else if (c == '\\' || (c == '@' && label.empty())) {
            label += '\\';
            label += c;
        } else {
            label += c;
        }
    }
    return label;
}

int Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv.data());
        std::fprintf(stderr, "contact sheet: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "contact sheet: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--font") {
        std::fputs("usage: vm-contact-sheet --font FONT.ttf ATLAS.json SHEET.png\n", stderr);
        return 2;
    }
    const fs::path font = argv[2];
    const fs::path atlasFile = argv[3];
    const fs::path sheet = argv[4];
    std::ifstream in(atlasFile);
    const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
    if (atlas.is_discarded() || !atlas.contains("pages") || !atlas.contains("sprites")) {
        return Fail(atlasFile.string() + ": not an atlas description");
    }

    std::vector<Page> pages;
    for (const auto& name : atlas["pages"]) {
        const fs::path file = atlasFile.parent_path() / name.get<std::string>();
        Page page;
        int channels = 0;
        page.pixels.reset(stbi_load(file.c_str(), &page.width, &page.height, &channels, 4));
        if (!page.pixels) {
            return Fail(file.string() + ": cannot read this page");
        }
        pages.push_back(std::move(page));
    }

    const fs::path scratch = sheet.parent_path() / (sheet.stem().string() + ".sprites");
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::vector<std::string> montage{"montage",     "-background", kBackground,
                                           "-fill",       kLettering,    "-font",
                                           font.string(), "-pointsize",  std::to_string(kLetteringPoints)};
    std::vector<std::pair<std::string, std::string>> cells;  // label, cut-out picture
    int index = 0;
    int cellWidth = 1;
    int cellHeight = 1;
    for (const auto& [name, sprite] : atlas["sprites"].items()) {
        const Page& page = pages.at(sprite["page"].get<std::size_t>());
        const auto& rect = sprite["rect"];
        const int x = rect[0];
        const int y = rect[1];
        const int w = rect[2];
        const int h = rect[3];
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > page.width || y + h > page.height) {
            return Fail(atlasFile.string() + ": sprite \"" + name + "\" lies outside its page");
        }
        const fs::path crop = scratch / (std::to_string(index++) + ".png");
        const unsigned char* topLeft = page.pixels.get() + (static_cast<std::size_t>(y) * page.width + x) * 4;
        if (stbi_write_png(crop.c_str(), w, h, 4, topLeft, page.width * 4) == 0) {
            return Fail(crop.string() + ": cannot write it");
        }
        cells.emplace_back(LiteralLabel(name), crop.string());
        cellWidth = std::max(cellWidth, w);
        cellHeight = std::max(cellHeight, h);
    }
    const int columns = std::clamp(kSheetWidth / (cellWidth + 2 * kGapPixels), 1, kMaxColumns);
    // ">" only ever shrinks, and no sprite is larger than the cell: each keeps its size, centred in its cell.
    const std::string cell = std::to_string(cellWidth) + "x" + std::to_string(cellHeight) + ">+" +
                             std::to_string(kGapPixels) + "+" + std::to_string(kGapPixels);
    const std::string title = atlas.value("atlas", std::string()) + " (" + atlas.value("set", std::string()) + ")";
    const int rowsPerSheet = std::max(1, kMaxSheetHeight / (cellHeight + 2 * kGapPixels + kLabelPixels));
    const std::size_t cellsPerSheet = static_cast<std::size_t>(rowsPerSheet) * static_cast<std::size_t>(columns);
    int status = 0;
    for (std::size_t first = 0, part = 1; first < cells.size() && status == 0; first += cellsPerSheet, ++part) {
        const fs::path file = part == 1 ? sheet
                                        : sheet.parent_path() / (sheet.stem().string() + "_" + std::to_string(part) +
                                                                 sheet.extension().string());
        std::vector<std::string> command = montage;
        for (std::size_t i = first; i < std::min(cells.size(), first + cellsPerSheet); ++i) {
            command.insert(command.end(), {"-label", cells[i].first, cells[i].second});
        }
        command.insert(command.end(), {"-tile", std::to_string(columns) + "x", "-geometry", cell, "-title",
                                       LiteralLabel(title), file.string()});
        status = Run(command);
        if (status != 0) {
            fs::remove_all(scratch);
            return Fail("montage failed for " + file.string());
        }
    }
    fs::remove_all(scratch);
    return 0;
}
