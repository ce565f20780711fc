/*
 * Lookups on controller data: a parameter name is hashed to an id, and IndexParameters maps ids to
 * positions in parameters, so it has to run again after that list changes or both FindParameter
 * overloads answer from the old one.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"

namespace engine {

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

int AnimatorNameHash(std::string_view name) {
  // FNV-1a: stable across runs and platforms, so ids may be kept in constants.
  uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

float AnimatorState::length() const { return clip ? clip->length : 1.0f; }

int AnimatorLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  int index = FindParameter(AnimatorNameHash(name));
  // An undeclared name can hash to a declared id, so the name itself is compared before the index
  // is trusted.
  return index >= 0 && parameters[index].name == name ? index : -1;
}

int AnimatorController::FindParameter(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? -1 : it->second;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

// emplace keeps the first entry for a repeated id; a later parameter with that id could not be
// found, even by name.
void AnimatorController::IndexParameters() {
  byId_.clear();
  for (size_t i = 0; i < parameters.size(); ++i)
    byId_.emplace(parameters[i].id, static_cast<int>(i));
}

}  // namespace engine
