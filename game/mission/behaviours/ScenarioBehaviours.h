/*
 * Declares behaviours that an animator runs through its entry and exit hooks. Some override only
 * the entry hook, some choose between the two with a flag, and one uses both as a pair. Settings
 * are public fields with defaults, registered by name in Describe.
 */
#pragma once
// State behaviours that move a mission on: completion, the final stage, a passed step for
// analytics, a hint kept on while its state is active, and the banner.
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/CoreLibrary.h"

class AnimatorMissionComplete : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorMissionComplete>& b);
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

// Both hooks are overridden but only one acts, depending on isOnExit, so the event is raised once
// for a pass through the state.
class AnimatorMissionFinalStage : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorMissionFinalStage>& b);
  bool isOnExit = false;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

class AnimatorStepComplete : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorStepComplete>& b);
  // Sent unchanged as the "Mission_step" value; an empty message is sent too.
  std::string message;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

// Entry and exit work as a pair: entry passes the index below to the controller and exit passes 0.
class PlaySpecificAction : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<PlaySpecificAction>& b);
  // 0 is also the value sent on exit, so with the default both hooks make the same call.
  int m_UniqueHintIdex = 0;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

// Kept for scenes that mark where the camera returns to the game; it does nothing.
class ReturnCameraControl : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<ReturnCameraControl>& b);
};

class AnimatorBannerControl : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorBannerControl>& b);
  // True acts on entry, false on exit; never on both.
  bool isTriggerOnEnter = true;
  // With the default off the behaviour still makes a request, to hide the banner.
  CoreLibrary::BannerPosition bannerPosition = CoreLibrary::BannerPosition::off;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;

 private:
  // Reached only through the two hooks, which apply isTriggerOnEnter first.
  void CallEvent();
};
