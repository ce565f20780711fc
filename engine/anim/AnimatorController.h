#pragma once
// A state-machine controller asset: declared parameters with defaults, layers with weights, and
// per layer the states (clip, speed, behaviours) and the transitions between them. Shared by every
// Animator that plays it; the per-object values live in the Animator. Format: docs/anim.md.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Json.h"

namespace engine {

class AnimationClip;
class AssetStore;
class LoadContext;
class TypeInfo;

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
const char* AnimatorParameterTypeName(AnimatorParameterType type);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorParameterType,
                  {{"bool", 0}, {"int", 1}, {"float", 2}, {"trigger", 3}});

namespace engine {

// The id of a parameter or state name: a stable 32-bit hash, the same in every run.
int AnimatorNameHash(std::string_view name);

struct AnimatorParameter {
  std::string name;
  int id = 0;  // Animator::StringToHash(name)
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultBool = false;  // bools and triggers
  int defaultInt = 0;
  float defaultFloat = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;   // float parameters
  int intThreshold = 0;  // integer parameters compare exactly
};

struct AnimatorTransition {
  int target = -1;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  // Normalized time of the source state from which the transition may fire (1 = end of the
  // first pass of the clip).
  std::optional<float> exitTime;
  // Any-state transitions only: whether one may restart the state it leads to.
  bool canTransitionToSelf = false;
};

struct BehaviourDef {
  const TypeInfo* type = nullptr;
  Json settings = Json::object();  // only the members that read cleanly at load
  std::string jsonPath;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::shared_ptr<const AnimationClip> clip;  // may be null: the state then lasts one second
  float speed = 1;
  std::vector<BehaviourDef> behaviours;
  std::vector<AnimatorTransition> transitions;
  float length() const;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  int defaultState = -1;  // -1 only for a layer without states
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  int FindState(std::string_view name) const;
};

class AnimatorController {
 public:
  std::string file;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  // -1 when not declared.
  int FindParameter(std::string_view name) const;
  int FindParameter(int id) const;
  int FindLayer(std::string_view name) const;
  // Builds the lookup by id; called once the parameters are final.
  void IndexParameters();

 private:
  std::unordered_map<int, int> byId_;
};

// Reads a controller document; bad pieces are reported through ctx (file and JSON path) and left
// out, so the rest still plays.
std::shared_ptr<AnimatorController> ParseAnimatorController(const Json& j, LoadContext& ctx);
// The asset loader.
std::shared_ptr<AnimatorController> LoadAnimatorController(AssetStore& store,
                                                           const std::string& path);

}  // namespace engine
