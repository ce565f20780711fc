#pragma once
// The software rasterizer's drawing routines per payload (internal).
#include <optional>
#include <vector>

#include "engine/render/RasterCore.h"

namespace engine::raster {

struct Job {
  const DrawCommand& command;
  Affine2D toScreen;  // local units -> screen pixels, y up
  Affine2D toLocal;
  std::optional<Box> clip;
};

// Per-band scratch space for lines, reused between commands.
struct LineScratch {
  std::vector<float> coverage;
  std::vector<Color> color;
};

// How many times a picture drawn through toLocal is halved so that a screen pixel covers at
// most about two of its texels (the hardware path picks its textures the same way).
int PictureDetailLevel(const Affine2D& toLocal, const PictureDraw& picture, const IntRect& region,
                       bool tiled);

void DrawShape(const Target& target, const Job& job, const ShapeDraw& shape);
void DrawLine(const Target& target, const Job& job, const LineDraw& line, LineScratch& scratch);
void DrawPicture(const Target& target, const Job& job, const PictureDraw& picture);
void DrawText(const Target& target, const Job& job, const TextDraw& text);

}  // namespace engine::raster
