/*
 * Appends a line of the form label.callback to one list shared by all recorders, so that tests can
 * compare the exact order of calls across several components. Describe gives the type's fields and
 * operations the names under which documents set them and calls by name reach them.
 * RegisterRecorderTypes has to run before such a document or call is used, and tests clear the
 * list themselves.
 */
#pragma once
// A component that records its callbacks, for lifecycle tests.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

// The gap at 1 is there for the tests: 1 lies between the two values but names neither, so it must
// be refused.
enum class Mood { Calm = 0, Busy = 2 };
ENGINE_ENUM_NAMES(Mood, {{"Calm", 0}, {"Busy", 2}});

class Recorder : public engine::Component {
 public:
  Recorder() = default;
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  static std::vector<std::string>& log() {
    static std::vector<std::string> calls;
    return calls;
  }
  // throwOnUpdate is not described here, so it is set from code and not from a document.
  static void Describe(engine::TypeBuilder<Recorder>& b) {
    b.Field("label", &Recorder::label_)
        .Field("partner", &Recorder::partner)
        .Field("speed", &Recorder::speed)
        .Field("count", &Recorder::count)
        .Field("mood", &Recorder::mood)
        .Field("small", &Recorder::small)
        .Op("Ping", &Recorder::Ping)
        .Op("SetCount", &Recorder::SetCount)
        .Op("SetSpeed", &Recorder::SetSpeed)
        .Op("Say", &Recorder::Say)
        .Op("SetMood", &Recorder::SetMood);
  }
  void OnCreate() override { Add("create"); }
  void OnEnable() override { Add("enable"); }
  void OnStart() override { Add("start"); }
  void OnPhysicsStep() override { Add("physics"); }
  void OnUpdate() override {
    Add("update");
    // The entry is added before the throw, so a failing update still shows up in the list.
    if (throwOnUpdate) throw std::runtime_error("boom");
  }
  void OnLateUpdate() override { Add("late"); }
  void OnDisable() override { Add("disable"); }
  void OnDestroy() override { Add("destroy"); }

  void Ping() { Add("ping"); }
  void SetCount(int c) { count = c; }
  void SetSpeed(float s) { speed = s; }
  void Say(const std::string& text) { Add("say:" + text); }
  void SetMood(Mood m) { mood = m; }

  engine::Handle<engine::GameObject> partner;
  float speed = 0;
  int count = 0;
  Mood mood = Mood::Calm;
  uint8_t small = 0;
  bool throwOnUpdate = false;

 private:
  void Add(const char* what) { log().push_back(label_ + "." + what); }
  void Add(const std::string& what) { log().push_back(label_ + "." + what); }
  std::string label_;
};

inline void RegisterRecorderTypes() {
  engine::TypeRegistry::Global().Register<Recorder>("Recorder");
}
