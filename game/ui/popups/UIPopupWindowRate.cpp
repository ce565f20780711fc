/*
 * Turns a choice of stars into a stored rating and then leaves the window. WindowOpen starts from
 * the rating held by GameSettings, SelectStar recolours the stars and sets rate_, and Button_Rate
 * saves, reports and navigates by it. rate_ is a count, one more than the index of the last lit
 * star, and 0 means no choice.
 */
#include "game/ui/popups/UIPopupWindowRate.h"

#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "game/configs/GameSettings.h"
#include "game/configs/Prefs.h"
#include "game/core/GameManager.h"
#include "game/services/FirebaseAnalyticEvents.h"
#include "game/ui/UiSupport.h"
#include "game/ui/buttons/UIButton.h"

void UIPopupWindowRate::Describe(engine::TypeBuilder<UIPopupWindowRate>& b) {
  b.Field("btn_Rate", &UIPopupWindowRate::btn_Rate)
      .Field("lbl_Rate", &UIPopupWindowRate::lbl_Rate)
      .Field("clr_Inactive", &UIPopupWindowRate::clr_Inactive)
      .Field("clr_btn_Active", &UIPopupWindowRate::clr_btn_Active)
      .Field("clr_lbl_Active", &UIPopupWindowRate::clr_lbl_Active)
      .Field("stars", &UIPopupWindowRate::stars)
      .Field("clr_Stars_Inactive", &UIPopupWindowRate::clr_Stars_Inactive)
      .Field("clr_Stars_Active", &UIPopupWindowRate::clr_Stars_Active)
      .Op("WindowOpen", &UIPopupWindowRate::WindowOpen)
      .Op("SelectStar", &UIPopupWindowRate::SelectStar)
      .Op("Button_Rate", &UIPopupWindowRate::Button_Rate);
}

void UIPopupWindowRate::OnCreate() {
  if (!ClaimInstance(GameFoundation::AlreadyExistsWarning("UIPopupWindowRate"))) return;
  // Without a state machine the window still rates; it only does not animate.
  animator_ = UiSupport::TakeAnimator(*this);
}

// Limits the stored value to the stars present: with five stars, 7 is read as 5 and -1 as 0. The
// stored value itself is left unchanged.
int UIPopupWindowRate::StoredRate() const {
  int stored = Configs::GameSettings::PlayerRate();
  int most = static_cast<int>(stars.size());
  if (stored >= 0 && stored <= most) return stored;
  // Only this window writes the rating, so another value is damaged data: shown within range.
  int clamped = stored < 0 ? 0 : most;
  engine::Log::Warning("UIPopupWindowRate: the stored rate " + std::to_string(stored) +
                           " is outside 0.." + std::to_string(most) + "; read as " +
                           std::to_string(clamped),
                       &gameObject());
  return clamped;
}

void UIPopupWindowRate::WindowOpen() {
  if (auto* a = animator_.Get()) a->SetTrigger(openId_);
  // The button goes dead first because SelectStar below makes it live again for a stored rating;
  // the other order would leave that rating with a dead button.
  SetButtonLive(false);
  rate_ = StoredRate();
  if (rate_ > 0) {
    // The stored count becomes an index: a rating of 3 selects star 2, which lights stars 0 to 2
    // and sets rate_ back to 3.
    SelectStar(rate_ - 1);
  } else {
    for (auto& star : stars)
      if (star) star->SetColor(clr_Stars_Inactive);
  }
  isRate_ = false;
}

void UIPopupWindowRate::SelectStar(int index) {
  if (index < 0 || index >= static_cast<int>(stars.size())) {
    engine::Log::Error("UIPopupWindowRate: no star " + std::to_string(index) + " of " +
                           std::to_string(stars.size()),
                       &gameObject());
    return;
  }
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i])
      stars[i]->SetColor(static_cast<int>(i) <= index ? clr_Stars_Active : clr_Stars_Inactive);
  rate_ = index + 1;
  SetButtonLive(true);
}

// Colour and enabled state change together. An image without a UIButton is only recoloured, and an
// unset image or label is skipped.
void UIPopupWindowRate::SetButtonLive(bool live) {
  if (auto* image = btn_Rate.Get()) {
    image->SetColor(live ? clr_btn_Active : clr_Inactive);
    if (auto* button = image->gameObject().GetComponent<UIButton>()) button->SetEnabled(live);
  }
  if (auto* label = lbl_Rate.Get()) label->SetColor(live ? clr_lbl_Active : clr_Inactive);
}

void UIPopupWindowRate::Button_Rate() {
  if (rate_ == 0) return;
  // The value is set before the flush that writes it out; a failed flush is only logged, and the
  // thanks and navigation still follow.
  Configs::GameSettings::SetPlayerRate(rate_);
  if (auto saved = Configs::GamePrefs().Flush(); !saved)
    engine::Log::Warning("UIPopupWindowRate: cannot save the rate: " + saved.error(),
                         &gameObject());
  isRate_ = true;
  if (auto* a = animator_.Get()) a->SetTrigger(thanksId_);
  Core::Services::FirebaseService::FirebaseAnalyticEvents::RateOnAppstore(rate_);
  SetButtonLive(false);  // one rating per opening
  auto* gm = Main::GameManager::Instance();
  if (!gm) return;
  // Four stars confirm and three go back. Without a GameManager the rating is still kept and
  // reported, but no navigation follows.
  if (rate_ > 3)
    gm->Button_Confirm();
  else
    gm->Button_Back(false);
}
