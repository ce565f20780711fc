#pragma once
// Frames drawn by the graphics card through SDL's renderer: shapes as cached triangle meshes
// with a soft pixel-wide edge, pictures and glyphs as textures kept while they live, lines as
// strips with round joints. What triangles cannot express (fill masks, glows) is drawn in
// software on its own and shown as a texture, so every command looks as the rasterizer draws it.
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"

namespace engine {

class HardwareRenderBackend : public RenderBackend {
 public:
  explicit HardwareRenderBackend(SdlWindow& window);
  ~HardwareRenderBackend() override;
  void Present(const DrawList& frame) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
