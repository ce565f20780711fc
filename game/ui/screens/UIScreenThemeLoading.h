#pragma once
// The screen that covers the load of a theme scene: the theme's background, and its header
// picture twice, the front copy filling up with the load progress.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/SingleInstance.h"

class UIScreenThemeLoading : public engine::Component,
                             public GameFoundation::SingleInstance<UIScreenThemeLoading> {
 public:
  static void Describe(engine::TypeBuilder<UIScreenThemeLoading>& b);

  engine::Handle<engine::UiImage> themeBackground;
  engine::Handle<engine::UiImage> themeHeaderBack;
  engine::Handle<engine::UiImage> themeHeaderFront;

  // Content paths of the two pictures.
  void SetImage(const std::string& themeHeaderSprite, const std::string& themeBackgroundSprite);
  void UpdateProgress(float progress);

  void OnCreate() override;

 private:
};
