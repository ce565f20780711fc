/*
 * Picks the transition a layer takes, judging its conditions against values kept in a vector
 * parallel to the declared parameters: a condition's index selects the same slot in both.
 * SelectTransition changes nothing and returns a pointer into the layer, so the layer must stay
 * alive and unmodified while it is used. ConsumeTriggers is the separate second step that clears
 * what the chosen transition used.
 */
#include "engine/anim/StateMachine.h"

namespace engine {

ParameterValue DefaultValue(const AnimatorParameter& parameter) {
  return ParameterValue{parameter.defaultBool, parameter.defaultInt, parameter.defaultFloat};
}

bool ConditionHolds(const AnimatorCondition& condition, const AnimatorParameter& parameter,
                    const ParameterValue& value) {
  switch (parameter.type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      // Any mode but IfNot tests for set here, so Greater on a bool acts like If.
      return condition.mode == ConditionMode::IfNot ? !value.flag : value.flag;
    case AnimatorParameterType::Int:
      switch (condition.mode) {
        case ConditionMode::Greater:
          return value.integer > condition.intThreshold;
        case ConditionMode::Less:
          return value.integer < condition.intThreshold;
        case ConditionMode::Equals:
          return value.integer == condition.intThreshold;
        case ConditionMode::NotEquals:
          return value.integer != condition.intThreshold;
        // The remaining modes, If and IfNot, don't apply to a number: the condition fails and
        // blocks its transition.
        default:
          return false;
      }
    case AnimatorParameterType::Float:
      switch (condition.mode) {
        case ConditionMode::Greater:
          return value.real > condition.threshold;
        case ConditionMode::Less:
          return value.real < condition.threshold;
        // Exact comparison: a value one rounding step off the threshold does not match.
        case ConditionMode::Equals:
          return value.real == condition.threshold;
        case ConditionMode::NotEquals:
          return value.real != condition.threshold;
        default:
          return false;
      }
  }
  return false;
}

namespace {
bool CanFire(const AnimatorTransition& t, float normalizedTime,
             const std::vector<AnimatorParameter>& parameters,
             const std::vector<ParameterValue>& values) {
  // An exit time of 0.9 blocks at 0.85 and passes at 0.9. With neither exit time nor conditions
  // the transition fires at once.
  if (t.exitTime && normalizedTime < *t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions)
    if (!ConditionHolds(c, parameters[c.parameter], values[c.parameter])) return false;
  return true;
}
}  // namespace

const AnimatorTransition* SelectTransition(const AnimatorLayer& layer, int currentState,
                                           float normalizedTime,
                                           const std::vector<AnimatorParameter>& parameters,
                                           const std::vector<ParameterValue>& values) {
  for (const AnimatorTransition& t : layer.anyStateTransitions) {
    // Otherwise an any-state transition could keep re-entering its own target while its conditions
    // hold.
    if (t.target == currentState && !t.canTransitionToSelf) continue;
    if (CanFire(t, normalizedTime, parameters, values)) return &t;
  }
  // Checked only after the any-state loop, so a layer without a valid current state can still
  // enter one that way.
  if (currentState < 0 || currentState >= static_cast<int>(layer.states.size())) return nullptr;
  for (const AnimatorTransition& t : layer.states[currentState].transitions)
    if (CanFire(t, normalizedTime, parameters, values)) return &t;
  return nullptr;
}

void ConsumeTriggers(const AnimatorTransition& transition,
                     const std::vector<AnimatorParameter>& parameters,
                     std::vector<ParameterValue>& values) {
  // A trigger tested with IfNot was already clear, and bools keep their value, so neither is
  // touched.
  for (const AnimatorCondition& c : transition.conditions)
    if (parameters[c.parameter].type == AnimatorParameterType::Trigger &&
        c.mode == ConditionMode::If)
      values[c.parameter].flag = false;
}

}  // namespace engine
