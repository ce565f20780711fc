#pragma once
// Choosing a layer's transition: any-state transitions first, then those of the current state,
// each in authored order; the first whose exit time has come and whose conditions all hold wins.
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

// The current value of one parameter; which member counts depends on its declared type.
struct ParameterValue {
  bool flag = false;  // bools and triggers
  int integer = 0;
  float real = 0;
};

ParameterValue DefaultValue(const AnimatorParameter& parameter);

bool ConditionHolds(const AnimatorCondition& condition, const AnimatorParameter& parameter,
                    const ParameterValue& value);

// Null when no transition may fire. normalizedTime is the current state's.
const AnimatorTransition* SelectTransition(const AnimatorLayer& layer, int currentState,
                                           float normalizedTime,
                                           const std::vector<AnimatorParameter>& parameters,
                                           const std::vector<ParameterValue>& values);

// Clears the triggers the transition tested as set: a trigger is used up by the transition it
// fires and by nothing else.
void ConsumeTriggers(const AnimatorTransition& transition,
                     const std::vector<AnimatorParameter>& parameters,
                     std::vector<ParameterValue>& values);

}  // namespace engine
