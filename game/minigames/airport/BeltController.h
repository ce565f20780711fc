#pragma once
// The screening belt's look and sound: its separators scroll and jump back, its wheels turn, and
// each start of the belt plays its sound. Class-wide for the screening machine, backed by the
// scene's one belt.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class BeltController : public engine::Component,
                       public GameFoundation::SingleInstance<BeltController> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  enum class BeltPhase { Start = 0, Continue = 1, Stop = 2 };
  static void Describe(engine::TypeBuilder<BeltController>& b);

  engine::Handle<engine::GameObject> separators;
  std::vector<engine::Handle<engine::GameObject>> wheels;
  float distance = 0.8f;
  // World units per second for the separators; degrees per frame for the wheels.
  float speed = 1;
  Clip sfx_beltStartAndStop_Short;
  Clip sfx_beltStartAndStop_Long;
  Clip sfx_beltStartAndFade;

  static bool IsStop();
  static void StartBelt(BeltPhase phase);
  static void StopBelt();
  void SetupBelt();
  float angle() const { return angle_; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  bool isStop_ = true;
  float angle_ = 0;
  engine::Vec2 originalSeparatorPosition_;
};

}  // namespace Master::Theme02::Mission05
