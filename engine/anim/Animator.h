#pragma once
// The state-machine animator component: plays a controller asset on its object. It keeps the
// parameter values, and per layer the current state and its time; each update (see AnimatorSystem)
// fires at most one transition per layer, calls the state behaviours, fires clip events and
// applies clip curves.
//
// Parameters are addressed by name or by id (StringToHash(name), resolved once). Writing a name
// the controller does not declare does nothing: screens and missions write shared names that a
// given controller may not use. A bool write on a trigger sets or clears the trigger, and setting
// a trigger on a bool makes it true.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/anim/StateMachine.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Value.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,        // game time: slowed with the time scale, stopped while paused
  UnscaledTime,  // real frame time, for menus that animate while the game is paused
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorUpdateMode, {{"normal", 0}, {"unscaledTime", 1}});

namespace engine {

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;
  static void Describe(TypeBuilder<Animator>& b);

  // The id of a parameter or state name.
  static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Starts over: parameters take their defaults, every layer enters its default state on the next
  // update. Behaviours of the previous controller get no exit call.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  bool HasController() const { return controller_ != nullptr; }

  // Parameters.
  void SetBool(std::string_view name, bool value) { WriteBool(FindParameter(name), value, false); }
  void SetBool(int id, bool value) { WriteBool(FindParameter(id), value, false); }
  void SetInteger(std::string_view name, int value) { WriteInt(FindParameter(name), value); }
  void SetInteger(int id, int value) { WriteInt(FindParameter(id), value); }
  void SetFloat(std::string_view name, float value) { WriteFloat(FindParameter(name), value); }
  void SetFloat(int id, float value) { WriteFloat(FindParameter(id), value); }
  void SetTrigger(std::string_view name) { WriteBool(FindParameter(name), true, true); }
  void SetTrigger(int id) { WriteBool(FindParameter(id), true, true); }
  void ResetTrigger(std::string_view name) { WriteBool(FindParameter(name), false, true); }
  void ResetTrigger(int id) { WriteBool(FindParameter(id), false, true); }
  // Undeclared names and parameters of another type read as false, 0 and 0.
  bool GetBool(std::string_view name) const { return ReadBool(FindParameter(name)); }
  bool GetBool(int id) const { return ReadBool(FindParameter(id)); }
  int GetInteger(std::string_view name) const { return ReadInt(FindParameter(name)); }
  int GetInteger(int id) const { return ReadInt(FindParameter(id)); }
  float GetFloat(std::string_view name) const { return ReadFloat(FindParameter(name)); }
  float GetFloat(int id) const { return ReadFloat(FindParameter(id)); }
  bool HasParameter(std::string_view name) const { return FindParameter(name) >= 0; }
  // The declared parameters of one type, in declaration order.
  std::vector<std::string> ParameterNames(AnimatorParameterType type) const;

  // Every write of a declared parameter, as (name, value); a trigger reports true when set and
  // false when reset. The static one hears every animator (the trace listens there).
  Event<const std::string&, const Value&>& parameterWritten() { return parameterWritten_; }
  static Event<const Animator&, const std::string&, const Value&>& anyParameterWritten();

  // Layers.
  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;  // -1 when unknown
  const std::string& GetLayerName(int layer) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  void SetLayerWeight(std::string_view layerName, float weight);

  // States. Play switches at once: the current state's behaviours get their exit call, the named
  // state (re)starts from its beginning and its behaviours get their enter call. A layer of -1
  // means the first layer that has the state. Called from inside the animator's own update (a
  // behaviour or a clip event), the switch happens right after that update.
  void Play(std::string_view stateName, int layer = -1);
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  const std::string& CurrentStateName(int layer = 0) const;
  bool IsInState(std::string_view stateName, int layer = 0) const {
    return CurrentStateName(layer) == stateName;
  }

  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  // Multiplies every state's playback speed.
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // One update by this many seconds: transitions, behaviours, clip time, events and curves.
  // AnimatorSystem calls it every frame for each enabled animator.
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    float weight = 1;
    int state = -1;     // -1 until the layer's first update (or Play)
    double time = 0;    // seconds of the state played
    bool fresh = true;  // the next advance also fires events at the state's start
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
  };
  struct PendingPlay {
    int layer;
    int state;
  };

  int FindParameter(std::string_view name) const;
  int FindParameter(int id) const;
  void WriteBool(int index, bool value, bool asTrigger);
  void WriteInt(int index, int value);
  void WriteFloat(int index, float value);
  bool ReadBool(int index) const;
  int ReadInt(int index) const;
  float ReadFloat(int index) const;
  void ReportWrite(int index, const Value& value);
  void ReportTypeMismatch(int index, const char* wanted);

  void BuildLayers();
  void UpdateLayer(int layer, float deltaTime);
  void SwitchState(int layer, int state);
  void EnterState(int layer, int state);
  void ExitState(int layer);
  void CallBehaviours(int layer, const char* callback,
                      void (StateMachineBehaviour::*fn)(Animator&, const AnimatorStateInfo&, int));
  void ReportBehaviourError(const StateMachineBehaviour& behaviour, const char* callback,
                            const char* what);
  void FireEvent(const AnimationClip& clip, const ClipEvent& event);
  void PlayNow(int layer, int state);
  bool PlayPending(int layer) const;
  void RunPendingPlays();
  // False once a callback has disabled this animator or set a controller.
  bool StillPlaying(unsigned generation) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParameterValue> values_;
  std::vector<bool> mismatchReported_;
  std::vector<LayerState> layers_;
  std::unordered_map<const AnimationClip*, ClipTargets> clipTargets_;
  std::vector<PendingPlay> pendingPlays_;
  unsigned generation_ = 0;  // counts SetController calls: callbacks may replace the layers
  int busy_ = 0;             // depth of this animator's own updates and switches
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  float speed_ = 1;
  Event<const std::string&, const Value&> parameterWritten_;
};

}  // namespace engine
