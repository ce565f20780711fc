#include "game/foundation/ShaderPropertyProcess.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"

namespace GameFoundation {

namespace {
// Sixty frames of 1/60 s add up to a hair under one second in floats; that counts as the end.
constexpr float kSettled = 1e-5f;

float FrameDuration() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->time().deltaTime() : 0.0f;
}

// The running processes of a kind, so a newer effect on the same renderer and property takes
// over instead of fighting the older one frame by frame.
// Never destroyed, like the scheduler's lists: a process still running at exit unlists itself.
template <class Process>
std::vector<Process*>& Running() {
  static auto& running = *new std::vector<Process*>();
  return running;
}

template <class Process>
Process* RunningOn(const engine::Renderer* renderer, int propertyId) {
  if (!renderer) return nullptr;
  for (Process* p : Running<Process>())
    if (p->renderer() == renderer && p->propertyId() == propertyId) return p;
  return nullptr;
}

template <class Process>
void Unlist(Process* process) {
  std::erase(Running<Process>(), process);
}
}  // namespace

ShaderPropertyFloatProcess::ShaderPropertyFloatProcess(engine::Renderer* renderer, int propertyId)
    : _renderer(renderer), _propertyId(propertyId) {}

ShaderPropertyFloatProcess::~ShaderPropertyFloatProcess() {
  Unlist(this);
  RuntimeUpdate::RemoveRunSystem(this);
}

ShaderPropertyFloatProcess* ShaderPropertyFloatProcess::Start(engine::Renderer* renderer,
                                                              int propertyId) {
  if (auto* older = RunningOn<ShaderPropertyFloatProcess>(renderer, propertyId)) {
    Unlist(older);
    RuntimeUpdate::RemoveRunSystem(older);
  }
  auto* process = static_cast<ShaderPropertyFloatProcess*>(
      RuntimeUpdate::Adopt(std::make_unique<ShaderPropertyFloatProcess>(renderer, propertyId)));
  Running<ShaderPropertyFloatProcess>().push_back(process);
  return process;
}

void ShaderPropertyFloatProcess::Run() {
  engine::Renderer* renderer = _renderer.Get();
  if (!renderer) {  // its object went with its scene
    Unlist(this);
    RuntimeUpdate::RemoveRunSystem(this);
    return;
  }
  if (_value > 0) {
    _value = std::clamp(_value - FrameDuration(), 0.0f, 1.0f);
    if (_value < kSettled) _value = 0;
    renderer->material().SetFloat(_propertyId, _value);
  }
  if (_value <= 0) {
    renderer->material().SetFloat(_propertyId, 0.0f);
    Unlist(this);
    RuntimeUpdate::RemoveRunSystem(this);
  }
}

ShaderPropertyColorProcess::ShaderPropertyColorProcess(engine::Renderer* renderer, int propertyId,
                                                       engine::Color emissionColor,
                                                       std::function<void()> complete)
    : _renderer(renderer), _propertyId(propertyId) {
  if (complete) _complete.push_back(std::move(complete));
  if (!renderer) return;
  if (auto* older = RunningOn<ShaderPropertyColorProcess>(renderer, propertyId)) {
    // The colour the property had before any flash, not the half-lit one of this moment.
    _color = older->_color;
    _complete.insert(_complete.begin(), older->_complete.begin(), older->_complete.end());
    older->_complete.clear();
    older->Stop();
  } else {
    _color = renderer->material().GetColor(propertyId);
  }
  renderer->material().SetColor(propertyId, emissionColor);
  _time = 0;
  running_ = true;
  Running<ShaderPropertyColorProcess>().push_back(this);
  RuntimeUpdate::AddRunSystem(this);
}

ShaderPropertyColorProcess::~ShaderPropertyColorProcess() { Stop(); }

ShaderPropertyColorProcess* ShaderPropertyColorProcess::Start(engine::Renderer* renderer,
                                                              int propertyId,
                                                              engine::Color emissionColor,
                                                              std::function<void()> complete) {
  auto owned = std::make_unique<ShaderPropertyColorProcess>(renderer, propertyId, emissionColor,
                                                            std::move(complete));
  auto* process = owned.get();
  if (!process->running_) return nullptr;   // no renderer: nothing to flash
  RuntimeUpdate::RemoveRunSystem(process);  // registered again as the scheduler's own
  RuntimeUpdate::Adopt(std::move(owned));
  return process;
}

void ShaderPropertyColorProcess::Stop() {
  if (!running_) return;
  running_ = false;
  Unlist(this);
  RuntimeUpdate::RemoveRunSystem(this);
}

void ShaderPropertyColorProcess::Run() {
  engine::Renderer* renderer = _renderer.Get();
  if (!renderer) {  // its object went with its scene: nobody is left to tell
    _complete.clear();
    Stop();
    return;
  }
  _time = std::clamp(_time + FrameDuration(), 0.0f, 1.0f);
  if (_time > 1 - kSettled) _time = 1;
  renderer->material().SetColor(_propertyId,
                                engine::Color::Lerp(engine::Color::White(), _color, _time));
  if (_time < 1) return;
  Stop();
  renderer->material().SetColor(_propertyId, _color);
  auto complete = std::move(_complete);
  _complete.clear();
  for (auto& done : complete)
    if (done) done();
}

}  // namespace GameFoundation
