#pragma once
// What the game asks of the tween library before that library is part of the build: the names of the easing
// curves. When the library lands, this file gives way to its own header.
namespace seam {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, OutBack };

}  // namespace seam
