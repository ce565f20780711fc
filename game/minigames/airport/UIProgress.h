#pragma once
// The packing bar: jumps to empty for a new suitcase and climbs smoothly towards the share of
// rolls done.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class UIProgress : public engine::Component, public GameFoundation::SingleInstance<UIProgress> {
 public:
  static void Describe(engine::TypeBuilder<UIProgress>& b);

  engine::Handle<engine::UiImage> progress;
  // The largest fill change per second.
  float delta = 1;

  // Empties the bar at once.
  static void UpdateProgress();
  // The bar's goal becomes current / target; a target of 0 or less means full.
  static void UpdateProgress(float current, float target);
  static float process() { return process_; }
  static bool isReset() { return isReset_; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  static inline float process_ = 0;
  static inline bool isReset_ = true;
};

}  // namespace Master::Theme02::Mission05
