// The animator's update: per layer, the first update enters the default state; later updates
// fire at most one transition (exit calls, then enter calls); then the state's time advances, the
// events it passes fire and the curves are applied at the new time.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
const std::string kNoState;

// Holds an animator "busy" so that a Play from inside its own callbacks waits for them to end.
class BusyScope {
 public:
  explicit BusyScope(int& depth) : depth_(depth) { ++depth_; }
  ~BusyScope() { --depth_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  int& depth_;
};
}  // namespace

bool Animator::StillPlaying(unsigned generation) const {
  return generation_ == generation && isActiveAndEnabled();
}

void Animator::Advance(float deltaTime) {
  if (!controller_) return;
  // Callbacks may replace the controller; the one playing stays alive until they are done.
  std::shared_ptr<const AnimatorController> keepAlive = controller_;
  unsigned playing = generation_;
  {
    BusyScope busy(busy_);
    for (int layer = 0; layer < layerCount(); ++layer) {
      UpdateLayer(layer, deltaTime * speed_);
      if (!StillPlaying(playing)) break;
    }
  }
  RunPendingPlays();
}

void Animator::UpdateLayer(int layerIndex, float deltaTime) {
  unsigned playing = generation_;
  const AnimatorLayer& definition = controller_->layers[layerIndex];
  if (definition.states.empty()) return;
  LayerState& layer = layers_[layerIndex];
  if (layer.state < 0) {
    EnterState(layerIndex, definition.defaultState);
  } else {
    const AnimatorState& current = definition.states[layer.state];
    float normalized = static_cast<float>(layer.time / current.length());
    if (const AnimatorTransition* t = SelectTransition(definition, layer.state, normalized,
                                                       controller_->parameters, values_)) {
      ConsumeTriggers(*t, controller_->parameters, values_);
      SwitchState(layerIndex, t->target);
    }
  }
  if (!StillPlaying(playing) || layer.state < 0) return;

  const AnimatorState& state = definition.states[layer.state];
  double from = layer.time;
  layer.time += static_cast<double>(deltaTime) * state.speed;
  bool includeFrom = layer.fresh;
  layer.fresh = false;
  // A layer at weight 0 keeps its state machine going but moves nothing and calls nothing.
  if (state.clip && layer.weight > 0) {
    const AnimationClip& clip = *state.clip;
    int stateAtStart = layer.state;
    // Most clips have no events: not making the callback saves an allocation per frame.
    if (!clip.events.empty())
      ForEachPassedEvent(clip, from, layer.time, includeFrom, [&](const ClipEvent& e) {
        FireEvent(clip, e);
        return StillPlaying(playing) && layer.state == stateAtStart && !PlayPending(layerIndex);
      });
    // An event that played another state ends this one where the event stood.
    if (!StillPlaying(playing) || layer.state != stateAtStart || PlayPending(layerIndex)) return;
    ClipTargets& targets = clipTargets_[&clip];
    if (!targets.resolved()) targets.Resolve(clip, gameObject());
    targets.Apply(clip, ClipSampleTime(clip, layer.time), layer.weight);
    if (!StillPlaying(playing)) return;
  }
  CallBehaviours(layerIndex, "OnStateUpdate", &StateMachineBehaviour::OnStateUpdate);
}

void Animator::FireEvent(const AnimationClip& clip, const ClipEvent& event) {
  const TypeRegistry& registry = TypeRegistry::Global();
  bool handled = false;
  for (auto& c : gameObject().components()) {
    const TypeInfo* type = registry.TypeOf(*c);
    if (type && !c->IsDestroying() && type->FindOperation(event.function)) handled = true;
  }
  if (!handled) {
    // Said with the clip's file and place, once: a looping clip would repeat it every pass.
    clip.ReportEventProblemOnce(
        event,
        "no component on " + gameObject().FullPath() + " has an operation '" + event.function + "'",
        &gameObject());
    return;
  }
  engine().Guard(*this, "clip event",
                 [&] { registry.CallOnObject(gameObject(), event.function, event.argument); });
}

bool Animator::PlayPending(int layer) const {
  for (const PendingPlay& p : pendingPlays_)
    if (p.layer == layer) return true;
  return false;
}

void Animator::SwitchState(int layer, int state) {
  unsigned playing = generation_;
  if (layers_[layer].state >= 0) {
    ExitState(layer);
    if (generation_ != playing) return;
  }
  EnterState(layer, state);
}

void Animator::EnterState(int layerIndex, int state) {
  LayerState& layer = layers_[layerIndex];
  layer.state = state;
  layer.time = 0;
  layer.fresh = true;
  CallBehaviours(layerIndex, "OnStateEnter", &StateMachineBehaviour::OnStateEnter);
}

void Animator::ExitState(int layerIndex) {
  CallBehaviours(layerIndex, "OnStateExit", &StateMachineBehaviour::OnStateExit);
}

void Animator::CallBehaviours(int layerIndex, const char* callback,
                              void (StateMachineBehaviour::*fn)(Animator&, const AnimatorStateInfo&,
                                                                int)) {
  LayerState& layer = layers_[layerIndex];
  if (layer.state < 0 || layer.behaviours[layer.state].empty()) return;
  unsigned playing = generation_;
  int state = layer.state;
  AnimatorStateInfo info = GetCurrentStateInfo(layerIndex);
  auto& behaviours = layer.behaviours[state];
  for (size_t i = 0; i < behaviours.size(); ++i) {
    StateMachineBehaviour& behaviour = *behaviours[i];
    try {
      (behaviour.*fn)(*this, info, layerIndex);
    } catch (const std::exception& e) {
      ReportBehaviourError(behaviour, callback, e.what());
    } catch (...) {
      ReportBehaviourError(behaviour, callback, "unknown error");
    }
    // A behaviour may replace the controller, which drops these behaviours.
    if (generation_ != playing) return;
  }
}

// Like the engine's callback boundary, naming the behaviour as well as the object.
void Animator::ReportBehaviourError(const StateMachineBehaviour& behaviour, const char* callback,
                                    const char* what) {
  const TypeInfo* type = TypeRegistry::Global().TypeOf(behaviour);
  std::string label = (type ? type->name() : std::string("StateMachineBehaviour")) + "." + callback;
  Engine::ReportCallbackError(*this, label.c_str(), what);
}

void Animator::Play(std::string_view stateName, int layer) {
  if (!controller_) {
    Log::Warning("Animator of '" + gameObject().FullPath() + "' has no controller to play '" +
                     std::string(stateName) + "'",
                 &gameObject());
    return;
  }
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? layerCount() - 1 : layer;
  for (int l = first; l <= last && l < layerCount(); ++l) {
    int state = controller_->layers[l].FindState(stateName);
    if (state < 0) continue;
    if (busy_ > 0)
      pendingPlays_.push_back({l, state});
    else
      PlayNow(l, state);
    return;
  }
  std::string where = layer < 0 ? std::string("any layer") : "layer '" + GetLayerName(layer) + "'";
  Log::Warning("Animator of '" + gameObject().FullPath() + "': no state '" +
                   std::string(stateName) + "' in " + where + " of " + controller_->file,
               &gameObject());
}

void Animator::PlayNow(int layer, int state) {
  std::shared_ptr<const AnimatorController> keepAlive = controller_;
  {
    BusyScope busy(busy_);
    SwitchState(layer, state);
  }
  RunPendingPlays();
}

void Animator::RunPendingPlays() {
  // A Play asked for by the callbacks of another waits its turn; a runaway chain of plays (two
  // states playing each other on entry) is cut off rather than looping for ever.
  constexpr int kMaximumChain = 64;
  if (busy_ > 0) return;
  std::shared_ptr<const AnimatorController> keepAlive = controller_;
  BusyScope busy(busy_);
  for (int n = 0; !pendingPlays_.empty(); ++n) {
    if (n == kMaximumChain) {
      Log::Error("Animator of '" + gameObject().FullPath() +
                     "': states keep playing each other on entry; stopped",
                 &gameObject());
      pendingPlays_.clear();
      return;
    }
    PendingPlay next = pendingPlays_.front();
    pendingPlays_.erase(pendingPlays_.begin());
    if (next.layer < layerCount()) SwitchState(next.layer, next.state);
  }
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layerIndex) const {
  AnimatorStateInfo info;
  if (layerIndex < 0 || layerIndex >= layerCount()) return info;
  const LayerState& layer = layers_[layerIndex];
  if (layer.state < 0) return info;
  const AnimatorState& state = controller_->layers[layerIndex].states[layer.state];
  info.name = state.name;
  info.nameHash = state.nameHash;
  info.length = state.length();
  info.normalizedTime = static_cast<float>(layer.time / info.length);
  info.speed = state.speed;
  info.loop = state.clip && state.clip->loop;
  return info;
}

const std::string& Animator::CurrentStateName(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount() || layers_[layerIndex].state < 0)
    return kNoState;
  return controller_->layers[layerIndex].states[layers_[layerIndex].state].name;
}

}  // namespace engine
