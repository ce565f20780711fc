#pragma once
// The rate window: the player lights one to five stars and presses rate. Four or five stars go on
// to the game's store page (behind the parent gate), fewer only close the window; either way the
// window leaves with its thanks animation. The rating is kept under the preference "rate".
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/SingleInstance.h"

class UIPopupWindowRate : public engine::Component,
                          public GameFoundation::SingleInstance<UIPopupWindowRate> {
 public:
  static void Describe(engine::TypeBuilder<UIPopupWindowRate>& b);

  engine::Handle<engine::UiImage> btn_Rate;
  engine::Handle<engine::Label> lbl_Rate;
  engine::Color clr_Inactive = {0.62f, 0.62f, 0.62f, 1};
  engine::Color clr_btn_Active = engine::Color::White();
  engine::Color clr_lbl_Active = engine::Color::White();
  std::vector<engine::Handle<engine::UiImage>> stars;
  engine::Color clr_Stars_Inactive = {0.62f, 0.62f, 0.62f, 1};
  engine::Color clr_Stars_Active = engine::Color::White();

  // The player has rated during this opening.
  bool IsRate() const { return isRate_; }
  // The chosen number of stars; 0 for none.
  int rate() const { return rate_; }

  void OnCreate() override;
  // Shows the stored rating (the button live at once) or no star and a grey, dead button.
  void WindowOpen();
  // Lights the stars up to index (0 for the first) and makes the button live.
  void SelectStar(int index);
  // Keeps the rating, reports it, thanks the player and leaves: to the store page for four or
  // more stars, back otherwise. Nothing without a chosen star.
  void Button_Rate();

 private:
  void SetButtonLive(bool live);
  int StoredRate() const;

  engine::Handle<engine::Animator> animator_;
  bool isRate_ = false;
  int rate_ = 0;
  const int openId_ = engine::Animator::StringToHash("Open");
  const int thanksId_ = engine::Animator::StringToHash("Thanks");
};
