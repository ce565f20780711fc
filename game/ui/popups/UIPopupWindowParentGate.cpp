/*
 * Runs one press-and-hold challenge per opening and hands its yes or no to the callback given to
 * WindowOpen. BuildChallenge deals a look to each element, draws the correct one and writes the
 * hint. The touch operations and OnUpdate then time the hold, and Validation compares the pressed
 * image with the drawn one. The stored callback also marks that an answer is owed: it is taken out
 * before it is called, and WindowClose does nothing once it is empty.
 */
#include "game/ui/popups/UIPopupWindowParentGate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/audio/GameSounds.h"
#include "game/configs/RootConfig.h"
#include "game/core/GameManager.h"
#include "game/foundation/Probabilities.h"
#include "game/services/FirebaseAnalyticEvents.h"
#include "game/ui/UiSupport.h"

namespace {
using Analytics = Core::Services::FirebaseService::FirebaseAnalyticEvents;

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  // Blank text has no first character to find, and substr from npos would throw, so it gives an
  // empty string. For "  ab " b is 2 and e is 3, which keeps two characters.
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string LocalizedText(LocalizationLibrary::KEY_TEXT key) {
  auto* root = Configs::RootConfig::Instance();
  return root ? root->localizationData.GetLocalizedText(key) : LocalizationLibrary::KeyName(key);
}
}  // namespace

void SelectableElements::Describe(engine::StructBuilder<SelectableElements>& b) {
  b.Field("displayName", &SelectableElements::displayName)
      .Field("key", &SelectableElements::key)
      .Field("sprite", &SelectableElements::sprite)
      .Field("color", &SelectableElements::color);
}

void TouchableElements::Describe(engine::StructBuilder<TouchableElements>& b) {
  // The key and color members are not offered as fields: BuildChallenge overwrites them with the
  // look it deals.
  b.Field("displayName", &TouchableElements::displayName)
      .Field("HierarchyElement", &TouchableElements::HierarchyElement);
}

void TouchableElements::UpdateSprite(const std::string& sprite) {
  UiSupport::ShowPicture(HierarchyElement, sprite);
}

void UIPopupWindowParentGate::Describe(engine::TypeBuilder<UIPopupWindowParentGate>& b) {
  b.Field("hintLabel", &UIPopupWindowParentGate::hintLabel)
      .Field("key", &UIPopupWindowParentGate::key)
      .Field("selectableElements", &UIPopupWindowParentGate::selectableElements)
      .Field("touchableElements", &UIPopupWindowParentGate::touchableElements)
      .Field("touchTime", &UIPopupWindowParentGate::touchTime)
      .Op("OnTouchDown", &UIPopupWindowParentGate::OnTouchDown)
      .Op("OnTouchUp", &UIPopupWindowParentGate::OnTouchUp)
      .Op("WindowClose", &UIPopupWindowParentGate::WindowClose);
}

void UIPopupWindowParentGate::OnCreate() {
  if (!ClaimInstance(GameFoundation::AlreadyExistsWarning("UIPopupWindowParentGate"))) return;
  animator_ = UiSupport::TakeAnimator(*this);
}

void UIPopupWindowParentGate::WindowOpen(Callback callback) {
  callback_ = std::move(callback);
  if (!BuildChallenge()) {
    // Fail closed: a gate that cannot pose its challenge never lets the guarded action through.
    Answer(false);
    return;
  }
  // Triggered last, so the looks and the hint are in place before the window starts to open.
  if (auto* a = animator_.Get()) a->SetTrigger(openId_);
}

bool UIPopupWindowParentGate::BuildChallenge() {
  // Cleared before the checks, so a press left from an earlier opening cannot count toward this
  // one.
  touchSprite_.Reset();
  isTouch_ = false;
  touchComplete_ = false;
  touchTimeCounter_ = 0;
  const char* problem = nullptr;
  if (!hintLabel)
    problem = "has no hint label";
  else if (touchableElements.empty())
    problem = "has no elements";
  else if (selectableElements.size() < touchableElements.size())
    problem = "has fewer looks than elements";
  else if (!(touchTime > 0))
    problem = "has no hold time";
  for (const TouchableElements& e : touchableElements)
    if (!problem && !e.HierarchyElement) problem = "has an element without its image";
  if (problem) {
    engine::Log::Error(std::string("UIPopupWindowParentGate ") + problem + ": it refuses",
                       &gameObject());
    return false;
  }
  // The pool is a copy and each dealt look is erased from it, so no entry goes to two elements and
  // the configured list stays whole. With five looks and three elements the draws are from 5, 4
  // and 3 entries; the size check above keeps the pool from running empty.
  std::vector<SelectableElements> pool = selectableElements;
  for (TouchableElements& element : touchableElements) {
    int index = GameFoundation::Probabilities::GetRndBetween(0, static_cast<int>(pool.size()));
    const SelectableElements& look = pool[static_cast<size_t>(index)];
    element.UpdateSprite(look.sprite);
    element.displayName = look.displayName;
    element.color = look.color;
    element.key = look.key;
    // The reference look points into the pool and is no longer valid for this entry after the
    // erase, so the copies above must come first.
    pool.erase(pool.begin() + index);
  }
  randomCorrectElement_ =
      GameFoundation::Probabilities::GetRndBetween(0, static_cast<int>(touchableElements.size()));
  const TouchableElements& correct = touchableElements[static_cast<size_t>(randomCorrectElement_)];
  hintLabel->SetText(ComposeHint(LocalizedText(key), LocalizationLibrary::KeyName(key),
                                 correct.color, LocalizedText(correct.key)));
  return true;
}

std::string UIPopupWindowParentGate::ComposeHint(const std::string& templateText,
                                                 const std::string& templateKey,
                                                 const engine::Color& color,
                                                 const std::string& colourWord) {
  size_t at = templateText.find(kSeparator);
  if (at == std::string::npos || templateText.find(kSeparator, at + 1) != std::string::npos)
    return templateKey;
  std::string rgb = color.ToHex().substr(1, 6);  // alpha dropped
  // Both halves are trimmed and joined with one space on each side, so "Hold   $ now" with the
  // word "red" reads "Hold red now", with only "red" coloured.
  return Trim(templateText.substr(0, at)) + " <color=#" + rgb + ">" + colourWord + "</color> " +
         Trim(templateText.substr(at + 1));
}

void UIPopupWindowParentGate::OnTouchDown(engine::UiImage* element) {
  // The hold starts: the child hears that the gate took the press.
  PlayGameSound(GameSound::ButtonClick);
  // A new press counts from zero with its own element, so time held on one image is not credited
  // to another.
  touchTimeCounter_ = 0;
  isTouch_ = true;
  touchComplete_ = false;
  touchSprite_ = element;
}

void UIPopupWindowParentGate::OnUpdate() {
  if (!isTouch_ || touchComplete_) return;
  touchTimeCounter_ += engine().time().deltaTime();
  // With touchTime 2 and frames of 0.5 seconds, the fourth update completes the hold. The verdict
  // falls while the finger is still down; isTouch_ is cleared first, so OnTouchUp ignores the
  // release that follows.
  if (touchTime <= touchTimeCounter_) {
    touchComplete_ = true;
    isTouch_ = false;
    Validation(true);
  }
}

void UIPopupWindowParentGate::OnTouchUp() {
  if (!isTouch_) return;
  isTouch_ = false;
  // A completed hold has already cleared isTouch_, so touchComplete_ is still false here: letting
  // go early fails even on the correct element.
  Validation(touchComplete_);
}

void UIPopupWindowParentGate::Validation(bool isValidate) {
  bool passed = false;
  if (isValidate && randomCorrectElement_ >= 0 &&
      randomCorrectElement_ < static_cast<int>(touchableElements.size())) {
    const auto& correct = touchableElements[static_cast<size_t>(randomCorrectElement_)];
    passed = touchSprite_ && touchSprite_ == correct.HierarchyElement;
  }
  Analytics::ParentalGateClosed(passed ? "Success" : "Fail");
  if (!passed) {
    // A failed try has reported "Fail"; WindowClose then reports "Close" as well and answers
    // false, if the callback is still waiting.
    WindowClose();
    return;
  }
  // The pass is decided before the window goes back, so the back's close is no refusal.
  Callback callback = std::move(callback_);
  callback_ = nullptr;
  // Going back comes before the callback, so this step does not act on a window the callback
  // opens. Without a game manager the callback still hears true.
  if (auto* gm = Main::GameManager::Instance()) gm->Button_Back(false);
  if (callback) callback(true);
}

void UIPopupWindowParentGate::WindowClose() {
  if (!callback_) return;  // answered already: nothing is waiting for this gate
  Analytics::ParentalGateClosed("Close");
  Answer(false);
}

void UIPopupWindowParentGate::Answer(bool passed) {
  // The callback may open the gate again: take it out first so each opening answers once.
  Callback callback = std::move(callback_);
  callback_ = nullptr;
  isTouch_ = false;
  if (callback) callback(passed);
}
