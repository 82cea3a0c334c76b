// Draws one SVG as a square PNG of a given size, for the window icon: vm-icon SVG SIZE PNG
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <stb_image_write.h>

#include "atlas/svg_rasteriser.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: vm-icon SVG SIZE PNG\n", stderr);
        return 2;
    }
    try {
        const int size = std::atoi(argv[2]);
        if (size <= 0 || size > 1024) throw std::runtime_error("the size must be 1 to 1024 pixels");
        // Drawn once at the scale that makes the longer side `size`, centred on a clear square.
        const auto probe = assets::RasteriseSvg(argv[1], 1.0);
        const double scale = size / std::max(probe.unitsWide, probe.unitsHigh);
        const auto drawn = assets::RasteriseSvg(argv[1], scale);
        assets::RgbaImage icon(size, size);
        const int ox = (size - drawn.image.width) / 2, oy = (size - drawn.image.height) / 2;
        for (int y = 0; y < drawn.image.height; ++y)
            for (int x = 0; x < drawn.image.width; ++x) {
                const int tx = x + ox, ty = y + oy;
                if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
                const auto* from = drawn.image.At(x, y);
                auto* to = icon.At(tx, ty);
                for (int c = 0; c < 4; ++c) to[c] = from[c];
            }
        if (stbi_write_png(argv[3], size, size, 4, icon.pixels.data(), size * 4) == 0)
            throw std::runtime_error(std::string("cannot write ") + argv[3]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vm-icon: %s\n", e.what());
        return 1;
    }
}
