#pragma once
// Drawing in the frame loop: at the draw step it collects the cameras and the commands of every
// live drawable into one draw list, sorts it and hands it to the backend. Screenshots render
// the last frame in software, whatever the backend.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class RenderSystem : public EngineSystem {
 public:
  // Starts with the null backend.
  RenderSystem();
  ~RenderSystem() override;

  void OnDraw() override;

  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() const { return *backend_; }

  // Builds a sorted frame from the live cameras and drawables at the screen's current size.
  static void CollectFrame(DrawList& out);
  // The frame presented last (empty before the first draw step).
  const DrawList& lastFrame() const { return frame_; }

  // Renders the last frame in software and writes it as PNG; a failure is logged and false.
  bool SaveScreenshot(const std::string& path) const;

 private:
  std::unique_ptr<RenderBackend> backend_;
  DrawList frame_;
};

}  // namespace engine
