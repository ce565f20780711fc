#pragma once
// The top bar: the settings layout on the title screen, the back layout elsewhere (with the
// reward-showcase button in the theme screens, without the language button in a mission), and
// the current language's icon. It redraws itself from the screen state through its state
// machine.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/core/EventSubscriptions.h"

class UIControlPanelTopController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UIControlPanelTopController>& b);

  engine::Handle<engine::UiImage> language;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Redraw();
  void ShowLanguageIcon();

 private:
  void DrawSettings();
  void DrawBack(bool withRewardShowcase);
  void Clear();
  bool InState(const char* name) const;
  bool InMission() const;

  engine::Handle<engine::Animator> animator_;
  bool _isGameWasLoading = false;
  const int isDrawRewardShowcaseId_ = engine::Animator::StringToHash("isDrawRewardShowcase");
  const int isDrawLanguageId_ = engine::Animator::StringToHash("isDrawLanguage");
  const int drawSettingsId_ = engine::Animator::StringToHash("DrawSettings");
  const int drawBackId_ = engine::Animator::StringToHash("DrawBack");
  const int drawRewardShowCaseId_ = engine::Animator::StringToHash("DrawRewardShowCase");
  const int clearId_ = engine::Animator::StringToHash("Clear");
  EventSubscriptions subscriptions_;
};
