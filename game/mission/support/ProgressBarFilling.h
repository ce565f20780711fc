#pragma once
// A bar that fills with the correct actions of the current step. Once full it stays full (the
// step's end clears the count) until it is enabled again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

class ProgressBarFilling : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ProgressBarFilling>& b);
  static constexpr const char* CompleteAction = "CompleteAction";

  int m_ValueToComplete = 1;
  engine::Handle<engine::GameObject> image;

  float Progress() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw();
  void OnCompleteActionChange(int value);

  float currentVal_ = 0;
  engine::Handle<engine::UiImage> fill_;
  engine::Handle<engine::Slider> slider_;
  int listener_ = 0;
};
