/*
 * Polls the voice source each frame and works out the caption that should be visible, an empty one
 * if captions are off or no clip is playing. Show is called just when that differs from shown_, so
 * the label and strip are touched once per change.
 */
#include "game/ui/panels/VoiceCaptions.h"

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioController.h"
#include "game/configs/GameSettings.h"
#include "game/configs/RootConfig.h"
#include "game/foundation/GameTrace.h"
#include "game/localization/LocalizationData.h"

void VoiceCaptions::Describe(engine::TypeBuilder<VoiceCaptions>& b) {
  b.Field("strip", &VoiceCaptions::strip).Field("captionLabel", &VoiceCaptions::captionLabel);
}

void VoiceCaptions::OnStart() {
  // Matches shown_, which starts empty: OnUpdate would see no difference and leave a strip that is
  // active in the scene showing.
  if (auto* s = strip.Get()) s->SetActive(false);
}

void VoiceCaptions::OnUpdate() {
  std::string caption;
  auto* audio = AudioController::Instance();
  auto* voice = audio ? audio->sourceVoice.Get() : nullptr;
  auto* root = Configs::RootConfig::Instance();
  if (Configs::GameSettings::CaptionsOn() && voice && root && voice->isPlaying() && voice->clip()) {
    const std::string& clip = voice->clip()->name();
    int language = static_cast<int>(Localization::LocalizationData::CurrentLanguage());
    // The language is part of the key, so switching it in the middle of a line fetches the new
    // words.
    if (clip != lookedUpClip_ || language != lookedUpLanguage_) {
      lookedUpClip_ = clip;
      lookedUpLanguage_ = language;
      lookedUpCaption_ = root->localizationData.GetVoiceCaption(clip);
    }
    caption = lookedUpCaption_;
  }
  if (caption != shown_) Show(caption);
}

void VoiceCaptions::Show(const std::string& caption) {
  shown_ = caption;
  if (auto* label = captionLabel.Get()) label->SetText(caption);
  if (auto* s = strip.Get()) s->SetActive(!caption.empty());
  if (!caption.empty()) GameFoundation::GameTrace::Write("caption", {{"text", caption}});
}
