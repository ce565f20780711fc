// The animator's parameters, layers and registration; playback is in AnimatorPlayback.cpp.
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// GetLayerName returns a reference, so its answer for a bad index must outlive the call.
const std::string kNoName;
}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(TypeBuilder<Animator>& b) {
  // A custom field because the controller has to go through SetController, which rebuilds the
  // values and layers that depend on it. If the read fails, the animator keeps the controller it
  // had.
  b.CustomField(
      "controller", [](Animator& a, const Json& j, LoadContext& ctx, const std::string& path) {
        std::shared_ptr<AnimatorController> controller;
        if (!FieldCodec<std::shared_ptr<AnimatorController>>::Read(j, controller, ctx, path))
          return false;
        a.SetController(std::move(controller));
        return true;
      });
  b.Field("updateMode", &Animator::updateMode_);
  b.Field("speed", &Animator::speed_);
  // What buttons and action lists may ask of an animator by name.
  b.OpWith<std::string>("Play", [](Animator& a, std::string state) { a.Play(state); });
  b.OpWith<std::string>("SetTrigger", [](Animator& a, std::string name) { a.SetTrigger(name); });
  b.OpWith<std::string>("ResetTrigger",
                        [](Animator& a, std::string name) { a.ResetTrigger(name); });
}

// One event shared by all animators. As a function-local static it is built on first use, so code
// that runs during static initialization can already subscribe.
Event<const Animator&, const std::string&, const Value&>& Animator::anyParameterWritten() {
  static Event<const Animator&, const std::string&, const Value&> event;
  return event;
}

// Setting the same controller again also resets everything. The cached clip targets are keyed by
// raw clip pointers and the pending plays hold layer and state indices; neither means anything
// under another controller, so both are cleared here.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  mismatchReported_.clear();
  clipTargets_.clear();
  pendingPlays_.clear();
  if (controller_) {
    // values_ and mismatchReported_ run parallel to the controller's parameters, and one index
    // serves all three.
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(DefaultValue(p));
    mismatchReported_.assign(values_.size(), false);
  }
  BuildLayers();
}

void Animator::BuildLayers() {
  // Raised before the layers are cleared, and also when there is no controller, so code holding
  // the earlier number can tell that its layers are gone.
  ++generation_;
  layers_.clear();
  if (!controller_) return;
  LoadContext ctx(controller_->file, AssetStore::Current());
  for (const AnimatorLayer& definition : controller_->layers) {
    LayerState& layer = layers_.emplace_back();
    layer.weight = definition.weight;
    // One list for each state, empty for a state without behaviours, so a state index also finds
    // its behaviours. The instances belong to this animator alone; the controller holds just their
    // definitions.
    layer.behaviours.resize(definition.states.size());
    for (size_t s = 0; s < definition.states.size(); ++s)
      for (const BehaviourDef& def : definition.states[s].behaviours)
        if (auto b = CreateBehaviour(*def.type, def.settings, ctx, def.jsonPath))
          layer.behaviours[s].push_back(std::move(b));
  }
}

void Animator::OnEnable() { AnimatorSystem::Of(engine()).Add(*this); }

void Animator::OnDisable() {
  // The lookup may return null, in which case there is no system to leave.
  if (auto* system = engine().GetSystem<AnimatorSystem>()) system->Remove(*this);
}

// Parameters.

int Animator::FindParameter(std::string_view name) const {
  return controller_ ? controller_->FindParameter(name) : -1;
}

int Animator::FindParameter(int id) const {
  return controller_ ? controller_->FindParameter(id) : -1;
}

// An index of -1 is an undeclared name or id, or no controller, and the write is dropped quietly.
// Any other index implies a controller, so the write methods use controller_ without checking it.
// asTrigger affects only the wording of the warning.
void Animator::WriteBool(int index, bool value, bool asTrigger) {
  if (index < 0) return;
  AnimatorParameterType type = controller_->parameters[index].type;
  if (type != AnimatorParameterType::Bool && type != AnimatorParameterType::Trigger)
    return ReportTypeMismatch(index, asTrigger ? "a trigger" : "a bool");
  // A trigger set on a bool makes it true; resetting it makes it false.
  values_[index].flag = value;
  ReportWrite(index, Value::Bool(value));
}

// Nothing is converted: SetInteger on a float parameter warns and leaves its value as it was. The
// value is stored before ReportWrite so that listeners reading the parameter see the new one.
void Animator::WriteInt(int index, int value) {
  if (index < 0) return;
  if (controller_->parameters[index].type != AnimatorParameterType::Int)
    return ReportTypeMismatch(index, "an integer");
  values_[index].integer = value;
  ReportWrite(index, Value::Int(value));
}

void Animator::WriteFloat(int index, float value) {
  if (index < 0) return;
  if (controller_->parameters[index].type != AnimatorParameterType::Float)
    return ReportTypeMismatch(index, "a float");
  values_[index].real = value;
  ReportWrite(index, Value::Float(value));
}

// A read of the wrong type gives the default without a warning, unlike a write.
bool Animator::ReadBool(int index) const {
  if (index < 0) return false;
  AnimatorParameterType type = controller_->parameters[index].type;
  return (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) &&
         values_[index].flag;
}

int Animator::ReadInt(int index) const {
  if (index < 0 || controller_->parameters[index].type != AnimatorParameterType::Int) return 0;
  return values_[index].integer;
}

float Animator::ReadFloat(int index) const {
  if (index < 0 || controller_->parameters[index].type != AnimatorParameterType::Float) return 0;
  return values_[index].real;
}

// Runs for each accepted write, even one that repeats the current value. This animator's own
// listeners are called before the shared ones.
void Animator::ReportWrite(int index, const Value& value) {
  const std::string& name = controller_->parameters[index].name;
  parameterWritten_.Invoke(name, value);
  anyParameterWritten().Invoke(*this, name, value);
}

// Writing an integer into a float (or the like) is a content or code mistake, unlike an
// undeclared name; said once per parameter so a per-frame write cannot flood the log.
void Animator::ReportTypeMismatch(int index, const char* wanted) {
  // SetController clears these flags, so a mismatch is reported afresh after the controller is set
  // again.
  if (mismatchReported_[index]) return;
  mismatchReported_[index] = true;
  const AnimatorParameter& p = controller_->parameters[index];
  Log::Warning("Animator of '" + gameObject().FullPath() + "': parameter '" + p.name + "' of " +
                   controller_->file + " is " + AnimatorParameterTypeName(p.type) +
                   ", written as " + wanted + "; ignored",
               &gameObject());
}

std::vector<std::string> Animator::ParameterNames(AnimatorParameterType type) const {
  std::vector<std::string> names;
  if (!controller_) return names;
  for (const AnimatorParameter& p : controller_->parameters)
    if (p.type == type) names.push_back(p.name);
  return names;
}

// Layers.

int Animator::GetLayerIndex(std::string_view name) const {
  return controller_ ? controller_->FindLayer(name) : -1;
}

const std::string& Animator::GetLayerName(int layer) const {
  // BuildLayers makes one LayerState for each controller layer, so this check on layerCount() also
  // bounds the index into controller_->layers.
  if (layer < 0 || layer >= layerCount()) return kNoName;
  return controller_->layers[layer].name;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

// A bad index is ignored without a message, while the overload taking a name warns on each call. A
// weight of 1.5 is stored as 1.
void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) return;
  layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetLayerWeight(std::string_view layerName, float weight) {
  int layer = GetLayerIndex(layerName);
  if (layer < 0) {
    Log::Warning(
        "Animator of '" + gameObject().FullPath() + "': no layer '" + std::string(layerName) + "'",
        &gameObject());
    return;
  }
  SetLayerWeight(layer, weight);
}

}  // namespace engine
