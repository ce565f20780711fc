#pragma once
// A gauge filled by quick taps: each tap adds to it, it sinks back towards its resting fill on
// its own, and when it is full the tapped element completes a correct action.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"

class TappingControl : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TappingControl>& b);

  float m_DefaultFill = 0;
  float m_IncreaseFillValue = 0.1f;
  float m_DecreaseFillValue = 0.1f;

  void Tap(int uniqueElementNumber);
  void ResetToDefault();
  float fill() const;
  int uniqueElementNumberCall() const { return uniqueElementNumberCall_; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetFill(float value);
  void Succeed();

  engine::Handle<engine::UiImage> image_;
  float fill_ = 0;
  int uniqueElementNumberCall_ = 0;
};
