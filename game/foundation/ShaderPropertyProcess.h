#pragma once
// One-second shader-property effects stepped by the scheduler: a fade of a float property from
// 1 to 0, and a flash that jumps to a colour and glides from white back to the colour it had.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "game/foundation/RuntimeUpdate.h"

namespace GameFoundation {

class ShaderPropertyFloatProcess : public IRunSystem {
 public:
  // The creator registers it (RuntimeUpdate::AddRunSystem, or Start to hand it over).
  ShaderPropertyFloatProcess(engine::Renderer* renderer, int propertyId);
  ~ShaderPropertyFloatProcess() override;
  // A fade the scheduler owns; a fade already running on the same property gives way to it.
  static ShaderPropertyFloatProcess* Start(engine::Renderer* renderer, int propertyId);
  void Run() override;
  float value() const { return _value; }
  const engine::Renderer* renderer() const { return _renderer.Get(); }
  int propertyId() const { return _propertyId; }

 private:
  engine::Handle<engine::Renderer> _renderer;
  int _propertyId;
  float _value = 1;
  bool listed_ = false;
};

class ShaderPropertyColorProcess : public IRunSystem {
 public:
  // Writes emissionColor at once and registers itself. A flash started while another runs on
  // the same property takes over from it: it settles back to the colour from before the first
  // one, and the first one's completion runs when this one ends.
  ShaderPropertyColorProcess(engine::Renderer* renderer, int propertyId,
                             engine::Color emissionColor, std::function<void()> complete);
  ~ShaderPropertyColorProcess() override;
  // A flash the scheduler owns.
  static ShaderPropertyColorProcess* Start(engine::Renderer* renderer, int propertyId,
                                           engine::Color emissionColor,
                                           std::function<void()> complete = nullptr);
  void Run() override;
  engine::Color restingColor() const { return _color; }
  const engine::Renderer* renderer() const { return _renderer.Get(); }
  int propertyId() const { return _propertyId; }

 private:
  void Stop();

  engine::Handle<engine::Renderer> _renderer;
  int _propertyId;
  engine::Color _color;
  std::vector<std::function<void()>> _complete;
  float _time = 0;
  bool running_ = false;
};

}  // namespace GameFoundation
