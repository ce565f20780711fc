// Reading controller documents. Names are checked in two passes: every state of a layer is known
// before transitions name their targets.
#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/JsonFields.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Fills the given controller in place. It keeps references to the controller and the context, so
// both must outlive it.
class ControllerParser {
 public:
  ControllerParser(AnimatorController& controller, LoadContext& ctx)
      : controller_(controller), ctx_(ctx) {}

  void Parse(const Json& j) {
    JsonFields root(j, ctx_, "", {"parameters", "layers"});
    const Json& parameters = ArrayMember(root, "parameters");
    for (size_t i = 0; i < parameters.size(); ++i)
      ReadParameter(parameters[i], JsonPathChild(root.PathOf("parameters"), i));
    // Must come after the parameters and before the layers: ReadCondition finds parameters through
    // this index, and with an empty one each condition would be rejected as naming an unknown
    // parameter.
    controller_.IndexParameters();
    const Json& layers = ArrayMember(root, "layers");
    for (size_t i = 0; i < layers.size(); ++i)
      ReadLayer(layers[i], JsonPathChild(root.PathOf("layers"), i), i);
  }

 private:
  void ReadParameter(const Json& j, const std::string& path) {
    JsonFields fields(j, ctx_, path, {"name", "type", "default"});
    AnimatorParameter p;
    // A parameter without a usable name or type is dropped, and conditions that name it then fail
    // as well.
    if (!fields.ReadRequired("name", p.name) || !fields.ReadRequired("type", p.type)) return;
    if (p.name.empty()) return ctx_.Error(fields.PathOf("name"), "empty parameter name");
    p.id = AnimatorNameHash(p.name);
    for (const AnimatorParameter& other : controller_.parameters) {
      if (other.name == p.name)
        return ctx_.Error(fields.PathOf("name"),
                          "parameter " + Quoted(p.name) + " is declared twice");
      // Ids have to be unique because the index holds one parameter per id. With two names on one
      // id, the second would be looked up, land on the first, fail the name comparison and count
      // as undeclared.
      if (other.id == p.id)
        return ctx_.Error(fields.PathOf("name"), "parameter " + Quoted(p.name) +
                                                     " has the same id as " + Quoted(other.name) +
                                                     "; rename one of them");
    }
    // The type selects which default is read, and the others keep their initial values. The result
    // of Read is ignored, so a bad default does not remove the parameter and break the conditions
    // that use it.
    switch (p.type) {
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger:
        fields.Read("default", p.defaultBool);
        break;
      case AnimatorParameterType::Int:
        fields.Read("default", p.defaultInt);
        break;
      case AnimatorParameterType::Float:
        fields.Read("default", p.defaultFloat);
        break;
    }
    controller_.parameters.push_back(std::move(p));
  }

  void ReadLayer(const Json& j, const std::string& path, size_t index) {
    JsonFields fields(j, ctx_, path, {"name", "weight", "defaultState", "states", "anyState"});
    if (!fields.isObject()) return;
    AnimatorLayer layer;
    // The fallback name uses the position in the document, so a dropped layer does not renumber
    // the later ones. It can still clash: a first layer named "Layer 1" causes an unnamed second
    // layer to be refused.
    layer.name = "Layer " + std::to_string(index);
    fields.Read("name", layer.name);
    if (controller_.FindLayer(layer.name) >= 0) {
      ctx_.Error(fields.PathOf("name"), "layer " + Quoted(layer.name) + " is declared twice");
      // The whole layer is dropped before its states are read, so problems inside it are not
      // reported.
      return;
    }
    if (fields.Read("weight", layer.weight) && (layer.weight < 0 || layer.weight > 1)) {
      ctx_.Error(fields.PathOf("weight"), "the weight must lie between 0 and 1");
      // An out-of-range weight is corrected and the layer kept: 1.5 becomes 1.
      layer.weight = std::clamp(layer.weight, 0.0f, 1.0f);
    }

    const Json& states = ArrayMember(fields, "states");
    // Remembers where each stored state came from, since its transitions are read in a later pass.
    // The pointers refer into the document j, which stays unchanged during the parse.
    std::vector<std::pair<const Json*, std::string>> transitionLists(states.size());
    for (size_t i = 0; i < states.size(); ++i) {
      std::string statePath = JsonPathChild(fields.PathOf("states"), i);
      // Slots follow the stored states, not the document. If the second of three states is bad,
      // slot 1 holds the third one, and its path still ends in the authored index 2 so that
      // messages point to the right place.
      if (ReadState(states[i], statePath, layer))
        transitionLists[layer.states.size() - 1] = {&states[i], statePath};
    }

    // The first stored state is the default. An unknown defaultState is reported and leaves this
    // choice in place, and -1 remains only when no state was stored.
    layer.defaultState = layer.states.empty() ? -1 : 0;
    std::string defaultName;
    if (fields.Read("defaultState", defaultName)) {
      int found = layer.FindState(defaultName);
      if (found < 0)
        ctx_.Error(fields.PathOf("defaultState"), UnknownState(defaultName, layer));
      else
        layer.defaultState = found;
    }

    // All states are stored by now, so a transition may lead to a later state or back to its own.
    // Slots beyond the stored states are empty and are not visited.
    for (size_t i = 0; i < layer.states.size(); ++i) {
      auto& [stateJson, statePath] = transitionLists[i];
      auto list = stateJson->find("transitions");
      if (list != stateJson->end())
        ReadTransitions(*list, JsonPathChild(statePath, "transitions"), layer,
                        layer.states[i].transitions, false);
    }
    if (const Json* any = fields.Find("anyState"))
      ReadTransitions(*any, fields.PathOf("anyState"), layer, layer.anyStateTransitions, true);
    controller_.layers.push_back(std::move(layer));
  }

  // Returns false only when the name is missing, unreadable or already taken. Other problems leave
  // the state in the layer, so transitions leading to it still resolve.
  bool ReadState(const Json& j, const std::string& path, AnimatorLayer& layer) {
    JsonFields fields(j, ctx_, path, {"name", "clip", "speed", "behaviours", "transitions"});
    AnimatorState state;
    if (!fields.ReadRequired("name", state.name)) return false;
    if (layer.FindState(state.name) >= 0) {
      ctx_.Error(fields.PathOf("name"), "state " + Quoted(state.name) + " is declared twice");
      return false;
    }
    state.nameHash = AnimatorNameHash(state.name);
    if (fields.Read("speed", state.speed) && state.speed < 0) {
      ctx_.Error(fields.PathOf("speed"), "the speed must not be negative");
      // A negative speed falls back to the normal 1, not to 0, which would freeze the state.
      state.speed = 1;
    }
    if (const Json* clip = fields.Find("clip"))
      state.clip = ReadClip(*clip, fields.PathOf("clip"), state.name);
    const Json& behaviours = ArrayMember(fields, "behaviours");
    for (size_t i = 0; i < behaviours.size(); ++i)
      ReadBehaviour(behaviours[i], JsonPathChild(fields.PathOf("behaviours"), i), state);
    layer.states.push_back(std::move(state));
    return true;
  }

  // Null is a valid result: the state then has no clip and AnimatorState::length() gives 1 second.
  // An explicit JSON null asks for this without an error; a wrong kind of value or a failed load
  // is reported first.
  std::shared_ptr<const AnimationClip> ReadClip(const Json& j, const std::string& path,
                                                const std::string& stateName) {
    if (j.is_null()) return nullptr;
    // An inline clip shares this document's context and path, so its errors point into the
    // controller file. It takes the state's name unless it has its own.
    if (j.is_object()) return ParseAnimationClip(j, ctx_, path, stateName);
    if (!j.is_string()) {
      ctx_.Error(path, "expected a clip path or an inline clip, found " + JsonKindName(j));
      return nullptr;
    }
    std::string clipPath = j.get<std::string>();
    // A document parsed without a store can still use inline clips; just clips given by path fail
    // here.
    if (!ctx_.assets()) {
      ctx_.Error(path, "no asset store to load clip " + Quoted(clipPath) + " from");
      return nullptr;
    }
    auto clip = ctx_.assets()->Load<AnimationClip>(clipPath);
    if (!clip) ctx_.Error(path, "cannot load clip " + Quoted(clipPath));
    return clip;
  }

  // {"type": "Name", <settings>...}: written like a component in a scene document.
  void ReadBehaviour(const Json& j, const std::string& path, AnimatorState& state) {
    // Read by hand and not with JsonFields, because the members besides "type" depend on the
    // behaviour's type and are checked when it is created.
    if (!j.is_object()) return ctx_.Error(path, "expected an object, found " + JsonKindName(j));
    auto typeMember = j.find("type");
    if (typeMember == j.end()) return ctx_.Error(path, "missing field 'type'");
    std::string typePath = JsonPathChild(path, "type");
    std::string typeName;
    if (!FieldCodec<std::string>::Read(*typeMember, typeName, ctx_, typePath)) return;
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type) return ctx_.Error(typePath, "unknown behaviour type " + Quoted(typeName));
    if (type->abstract())
      return ctx_.Error(typePath, "behaviour type " + Quoted(typeName) + " cannot be created");
    BehaviourDef def;
    def.type = type;
    def.jsonPath = path;
    // A copy, because "type" is not a setting and has to be removed without changing the document.
    // The behaviour created below is discarded after the check; Animator::BuildLayers creates its
    // own from def.
    Json settings = j;
    settings.erase("type");
    // Made once here so that bad settings are reported once, at load; animators apply only the
    // members that read cleanly.
    if (!CreateBehaviour(*type, settings, ctx_, path, &def.settings))
      return ctx_.Error(typePath, "type " + Quoted(typeName) + " is not a state behaviour");
    state.behaviours.push_back(std::move(def));
  }

  // Serves both a state's own list and the layer's any-state list. The layer must already hold its
  // states, because targets are resolved to indices here.
  void ReadTransitions(const Json& j, const std::string& path, const AnimatorLayer& layer,
                       std::vector<AnimatorTransition>& out, bool anyState) {
    if (!j.is_array()) return ctx_.Error(path, "expected an array, found " + JsonKindName(j));
    for (size_t i = 0; i < j.size(); ++i) {
      AnimatorTransition t;
      if (ReadTransition(j[i], JsonPathChild(path, i), layer, t, anyState))
        out.push_back(std::move(t));
    }
  }

  // A transition with any broken piece is left out whole: dropping only a broken condition would
  // let it fire when it should not.
  bool ReadTransition(const Json& j, const std::string& path, const AnimatorLayer& layer,
                      AnimatorTransition& t, bool anyState) {
    // canTransitionToSelf is a listed member only for any-state transitions.
    JsonFields fields =
        anyState
            ? JsonFields(j, ctx_, path, {"to", "conditions", "exitTime", "canTransitionToSelf"})
            : JsonFields(j, ctx_, path, {"to", "conditions", "exitTime"});
    std::string target;
    if (!fields.ReadRequired("to", target)) return false;
    t.target = layer.FindState(target);
    // The comma expression reports the error and then yields false; the same form is used for the
    // other early exits below.
    if (t.target < 0) return ctx_.Error(fields.PathOf("to"), UnknownState(target, layer)), false;
    float exitTime = 0;
    // Presence is tested apart from reading so that a missing exitTime leaves the optional empty,
    // which differs from an authored 0. One that does not read rejects the transition.
    if (fields.Has("exitTime")) {
      if (!fields.Read("exitTime", exitTime)) return false;
      if (exitTime < 0)
        return ctx_.Error(fields.PathOf("exitTime"), "the exit time must not be negative"), false;
      t.exitTime = exitTime;
    }
    fields.Read("canTransitionToSelf", t.canTransitionToSelf);
    const Json& conditions = ArrayMember(fields, "conditions");
    // Reading goes on after a bad condition so that one load reports the problems in all of them.
    bool ok = true;
    for (size_t i = 0; i < conditions.size(); ++i) {
      AnimatorCondition c;
      if (ReadCondition(conditions[i], JsonPathChild(fields.PathOf("conditions"), i), c))
        t.conditions.push_back(c);
      else
        ok = false;
    }
    // Tests ok first: when conditions were authored but failed to read, the list can be empty too,
    // and this message would be misleading. An exitTime does not replace the required condition.
    if (ok && anyState && t.conditions.empty()) {
      ctx_.Error(path, "an any-state transition needs at least one condition");
      return false;
    }
    return ok;
  }

  // Turns one test into a parameter index, a mode and, for numbers, a threshold. {"parameter":
  // "speed", "greater": 0.5} on a float parameter gives Greater with threshold 0.5. The
  // parameter's type decides which keys are allowed.
  bool ReadCondition(const Json& j, const std::string& path, AnimatorCondition& c) {
    static constexpr std::pair<const char*, ConditionMode> kComparisons[] = {
        {"greater", ConditionMode::Greater},
        {"less", ConditionMode::Less},
        {"equals", ConditionMode::Equals},
        {"notEquals", ConditionMode::NotEquals}};
    JsonFields fields(j, ctx_, path, {"parameter", "is", "greater", "less", "equals", "notEquals"});
    std::string name;
    if (!fields.ReadRequired("parameter", name)) return false;
    c.parameter = controller_.FindParameter(name);
    if (c.parameter < 0)
      return ctx_.Error(fields.PathOf("parameter"), "unknown parameter " + Quoted(name)), false;
    const AnimatorParameter& p = controller_.parameters[c.parameter];
    bool isNumber = p.type == AnimatorParameterType::Int || p.type == AnimatorParameterType::Float;
    const char* comparison = nullptr;
    // Looks for the single comparison key. A second one, or "is" next to one, is an error, since
    // AnimatorCondition holds one mode; a range needs two conditions.
    for (auto& [key, mode] : kComparisons) {
      if (!fields.Has(key)) continue;
      if (comparison || fields.Has("is"))
        return ctx_.Error(path, "a condition tests one thing"), false;
      comparison = key;
      c.mode = mode;
    }
    std::string kind =
        std::string(AnimatorParameterTypeName(p.type)) + " parameter " + Quoted(name);
    if (!isNumber) {
      if (comparison)
        return ctx_.Error(fields.PathOf(comparison), kind + " is tested with \"is\""), false;
      // Naming a bool or trigger alone means it must be true. "is": true gives If as well, and
      // "is": false gives IfNot.
      bool expected = true;
      if (fields.Has("is") && !fields.Read("is", expected)) return false;
      c.mode = expected ? ConditionMode::If : ConditionMode::IfNot;
      return true;
    }
    if (!comparison) {
      // The error points at a misplaced "is" when there is one, otherwise at the condition as a
      // whole.
      const char* key = fields.Has("is") ? "is" : nullptr;
      ctx_.Error(key ? fields.PathOf(key) : path,
                 kind + " is tested with greater, less, equals or notEquals");
      return false;
    }
    // Integers go to intThreshold and are compared exactly, so a value such as 2.5 is refused
    // instead of rounded. Float parameters use threshold and go through the ordinary field read.
    if (p.type == AnimatorParameterType::Int) {
      const Json& value = *fields.Find(comparison);
      if (!value.is_number_integer())
        return ctx_.Error(fields.PathOf(comparison), kind + " is compared with a whole number"),
               false;
      c.intThreshold = value.get<int>();
      return true;
    }
    return fields.Read(comparison, c.threshold);
  }

  static std::string UnknownState(const std::string& name, const AnimatorLayer& layer) {
    return "unknown state " + Quoted(name) + " in layer " + Quoted(layer.name);
  }

  AnimatorController& controller_;
  LoadContext& ctx_;
};

}  // namespace

// Does not return null: a document with errors gives a controller holding the pieces that could be
// read, and the errors are in ctx.
std::shared_ptr<AnimatorController> ParseAnimatorController(const Json& j, LoadContext& ctx) {
  auto controller = std::make_shared<AnimatorController>();
  controller->file = ctx.file();
  ControllerParser(*controller, ctx).Parse(j);
  return controller;
}

std::shared_ptr<AnimatorController> LoadAnimatorController(AssetStore& store,
                                                           const std::string& path) {
  Json j;
  // Null is returned only when the asset itself cannot be read as JSON; mistakes in its content
  // still give a controller.
  if (!ReadJsonAsset(store, path, j)) return nullptr;
  LoadContext ctx(path, &store);
  return ParseAnimatorController(j, ctx);
}

}  // namespace engine
