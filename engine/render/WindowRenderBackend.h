#pragma once
// Frames drawn in software on several cores and shown in the window.
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

class WindowRenderBackend : public RenderBackend {
 public:
  explicit WindowRenderBackend(SdlWindow& window)
      : window_(window), rasterizer_(SoftwareRasterizer::DefaultThreads()) {}
  void Present(const DrawList& frame) override {
    rasterizer_.Render(frame, image_);
    window_.Present(image_);
  }

 private:
  SdlWindow& window_;
  SoftwareRasterizer rasterizer_;
  Image image_;
};

}  // namespace engine
