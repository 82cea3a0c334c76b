#pragma once
// The OpenGL ES 3 entry points, for the renderer's own source files only: no header that components or game code
// include may pull this in.
#include <GLES3/gl3.h>
