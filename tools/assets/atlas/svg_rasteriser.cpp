/*
 * Draws an SVG file into a straight-alpha RgbaImage with librsvg and cairo. RasteriseSvg loads the
 * document, settles its size in SVG units, derives the pixel size from the scale, renders, and
 * converts cairo's pixels one by one. The library objects sit in unique_ptrs with the deleters
 * below, so each throw on the way releases them.
 */
#include "atlas/svg_rasteriser.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "asset_error.h"

namespace assets {
namespace {

// Sizes within this of a whole pixel count do not round up to the next one.
constexpr double kPixelSlack = 1e-6;
// librsvg turns physical units (mm, pt) into pixels at this resolution; 96 makes one px one SVG unit.
constexpr double kDotsPerInch = 96.0;

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Frees the error, but clears only its own copy of the pointer: the caller's pointer dangles
// afterwards and must not be used again. Both callers throw at once. A null error is allowed.
std::string TakeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    return message;
}

// Rounds up so that a partly covered last pixel is kept: 101 units at 0.5 give 51 pixels. The
// slack keeps a product such as 50.0000000001 at 50, and a tiny picture still gets one pixel.
int PixelsFor(double units, double pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::ceil(units * pixelsPerUnit - kPixelSlack)));
}

}  // namespace

SvgRaster RasteriseSvg(const std::filesystem::path& file, double pixelsPerUnit) {
    const std::string name = file.string();
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectUnref> handle{rsvg_handle_new_from_file(name.c_str(), &error)};
    if (!handle) {
        throw AssetError(name + ": cannot read this SVG: " + TakeMessage(error));
    }
    // Must come before the size is asked for, since it decides how many pixels a physical length
    // has: 25.4mm becomes 96.
    rsvg_handle_set_dpi(handle.get(), kDotsPerInch);

    SvgRaster raster;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &raster.unitsWide, &raster.unitsHigh)) {
        gboolean hasWidth = FALSE;
        gboolean hasHeight = FALSE;
        gboolean hasViewBox = FALSE;
        RsvgLength width{};
        RsvgLength height{};
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                             &viewBox);
        if (hasViewBox) {
            raster.unitsWide = viewBox.width;
            raster.unitsHigh = viewBox.height;
        }
    }
    // Written as a negated "greater than" so that NaN is refused along with zero and negative
    // sizes.
    if (!(raster.unitsWide > 0 && raster.unitsHigh > 0)) {
        throw AssetError(name + ": the SVG has no size; give it a width and height or a viewBox");
    }

    const int pixelsWide = PixelsFor(raster.unitsWide, pixelsPerUnit);
    const int pixelsHigh = PixelsFor(raster.unitsHigh, pixelsPerUnit);
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh)};
    std::unique_ptr<cairo_t, ContextDestroy> context{cairo_create(surface.get())};
    // The viewport keeps the unrounded size, so the drawing is not stretched to the whole-pixel
    // image: 101 units at 0.5 cover 50.5 of the 51 pixels.
    const RsvgRectangle viewport{0, 0, raster.unitsWide * pixelsPerUnit, raster.unitsHigh * pixelsPerUnit};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        throw AssetError(name + ": cannot draw this SVG: " + TakeMessage(error));
    }
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied native-endian 0xAARRGGBB words; the atlas stores straight RGBA bytes.
    raster.image = RgbaImage(pixelsWide, pixelsHigh);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so the step between them is cairo's stride, not the width times 4.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < pixelsHigh; ++y) {
        for (int x = 0; x < pixelsWide; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof word);
            const std::uint32_t alpha = word >> 24;
            std::uint8_t* out = raster.image.At(x, y);
            out[3] = static_cast<std::uint8_t>(alpha);
            // Nothing can be divided by zero alpha; the colour stays at the 0 that RgbaImage
            // starts with until it is bled.
            if (alpha == 0) {
                continue;
            }
            // Channels 0, 1, 2 shift by 16, 8, 0 for red, green, blue. Undoing the
            // premultiplication rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            // The cap at 255 stops a colour above its alpha from wrapping in the byte.
            for (int channel = 0; channel < 3; ++channel) {
                const std::uint32_t premultiplied = (word >> (16 - 8 * channel)) & 0xFF;
                out[channel] =
                    static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha));
            }
        }
    }
    return raster;
}

}  // namespace assets
