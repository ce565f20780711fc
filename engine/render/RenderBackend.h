#pragma once
// Where a finished frame goes: the window, an image, or (in tests) nowhere but memory.
#include "engine/render/DrawList.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Shows one frame; its commands are sorted and its cameras are in depth order.
  virtual void Present(const DrawList& frame) = 0;
};

// Remembers the last frame for assertions; draws nothing. The frame is the presenter's (the
// render system keeps it until its next draw step), so a headless frame copies no commands.
class NullRenderBackend : public RenderBackend {
 public:
  void Present(const DrawList& frame) override {
    last_ = &frame;
    ++framesPresented_;
  }
  const DrawList& lastFrame() const { return last_ ? *last_ : empty_; }
  int framesPresented() const { return framesPresented_; }

 private:
  const DrawList* last_ = nullptr;
  DrawList empty_;
  int framesPresented_ = 0;
};

}  // namespace engine
