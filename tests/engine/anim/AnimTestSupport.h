#pragma once
// A fixture for animator tests: a headless engine with the animation types, behaviours and a
// component that record what they were called with, and controllers written inline.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace anim_test {

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Records "<callback> <label> <state as the animator reports it>".
class RecordingBehaviour : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<RecordingBehaviour>& b) {
    b.Base<engine::StateMachineBehaviour>()
        .Field("label", &RecordingBehaviour::label)
        .Field("count", &RecordingBehaviour::count);
  }
  void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& s, int layer) override {
    ++entered;
    Record("enter", a, s, layer);
  }
  void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo& s, int layer) override {
    Record("exit", a, s, layer);
  }
  void Record(const char* what, engine::Animator& a, const engine::AnimatorStateInfo& s,
              int layer) {
    // The state the animator reports must be the one the call is about.
    std::string current = a.CurrentStateName(layer) == s.name
                              ? ""
                              : " (animator in " + a.CurrentStateName(layer) + ")";
    Calls().push_back(std::string(what) + " " + label + " " + s.name + current);
  }
  std::string label;
  int count = 0;
  int entered = 0;
};

// Plays another state as soon as its own is entered.
class PlayOnEnter : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayOnEnter>& b) {
    b.Base<engine::StateMachineBehaviour>().Field("state", &PlayOnEnter::state);
  }
  void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo&, int layer) override {
    a.Play(state, layer);
  }
  std::string state;
};

class ThrowingBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
    throw std::runtime_error("boom");
  }
};

// The target of clip events and component curves.
class Puppet : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Puppet>& b) {
    b.Op("Mark", &Puppet::Mark)
        .Op("Say", &Puppet::Say)
        .Op("Count", &Puppet::Count)
        .Op("Level", &Puppet::Level)
        .FloatProperty(
            "glow", [](Puppet& p) { return p.glow; }, [](Puppet& p, float v) { p.glow = v; });
  }
  void Mark() { Calls().push_back("Mark"); }
  void Say(const std::string& text) { Calls().push_back("Say " + text); }
  void Count(int n) { Calls().push_back("Count " + std::to_string(n)); }
  void Level(float v) { Calls().push_back("Level " + std::to_string(v)); }
  float glow = 0;
};

inline void RegisterTestTypes() {
  engine::RegisterAnimTypes();
  auto& r = engine::TypeRegistry::Global();
  r.Register<RecordingBehaviour>("RecordingBehaviour");
  r.Register<PlayOnEnter>("PlayOnEnter");
  r.Register<ThrowingBehaviour>("ThrowingBehaviour");
  r.Register<Puppet>("Puppet");
}

class AnimTest : public testing_support::EngineTest {
 protected:
  AnimTest() {
    RegisterTestTypes();
    engine::AnimatorSystem::Of(engine_);
    Calls().clear();
  }

  // Parses a controller written in the test; its messages name "test.controller.json".
  std::shared_ptr<engine::AnimatorController> Controller(const std::string& text) {
    engine::Json j;
    std::string error;
    EXPECT_TRUE(engine::ParseJson(text, j, error)) << error;
    engine::LoadContext ctx("test.controller.json", &engine_.assets());
    return engine::ParseAnimatorController(j, ctx);
  }

  // An animator on a new object "Hero" playing the controller.
  engine::Animator* MakeAnimator(const std::string& controllerText,
                                 const std::string& name = "Hero") {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(Controller(controllerText));
    return animator;
  }
};

}  // namespace anim_test
