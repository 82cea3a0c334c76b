#pragma once

#include "atlas/rgba_image.h"

namespace assets {

// Gives every fully transparent pixel the colour of the nearest visible pixels (alpha stays 0), so that filtering
// across a sprite's outline never pulls in black.
void BleedColourIntoTransparent(RgbaImage& image);

// Copies the sprite into the page with its top-left pixel at (x, y), and repeats its edge pixels outward by extrude
// pixels on every side; the caller leaves that much room around it.
void BlitExtruded(const RgbaImage& sprite, RgbaImage& page, int x, int y, int extrude);

}  // namespace assets
