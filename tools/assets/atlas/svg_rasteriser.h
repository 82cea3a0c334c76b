#pragma once

#include <filesystem>

#include "atlas/rgba_image.h"

namespace assets {

// An SVG drawn at a given scale, with the size of its document in SVG units.
struct SvgRaster {
    RgbaImage image;  // ceil(size * pixelsPerUnit) pixels, straight alpha
    double unitsWide = 0;
    double unitsHigh = 0;
};

// Draws the SVG file at pixelsPerUnit pixels per SVG unit. The document's size is its width and height, or its
// viewBox when those are missing or relative. Throws AssetError naming the file when it cannot be read, parsed or
// drawn, or has no size.
SvgRaster RasteriseSvg(const std::filesystem::path& file, double pixelsPerUnit);

}  // namespace assets
