/*
 * Callers name an animator parameter by string, and the value lives in the animator: this class
 * keeps just the handle.
 */
#pragma once
// The assembly animation of one snowman kind: the mission controller's parameter operations,
// applied to the state machine on this object.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class SnowmanController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SnowmanController>& b);

  void Bool_SetToTrue(const std::string& name);
  void Bool_SetToFalse(const std::string& name);
  bool GetBool(const std::string& name) const;
  void Bool_SetAllToFalse();
  void Integer_Increase(const std::string& name);
  void Integer_Decrease(const std::string& name);
  void Integer_Reset(const std::string& name);
  void Integer_Set(const std::string& name, int value);
  // Another name for Integer_Set, with the same effect.
  void SetParameter(const std::string& name, int value) { Integer_Set(name, value); }
  // A result of 0 can also mean there is no animator.
  int GetParameterValue(const std::string& name) const;
  void Trigger_Set(const std::string& name);
  void Trigger_Reset(const std::string& name);

  // Null before OnCreate and when the object has no Animator, so check it before use.
  engine::Animator* animator() const { return animator_.Get(); }

  void OnCreate() override;

 private:
  engine::Handle<engine::Animator> animator_;
};
