#pragma once
// The words of the voice line that is playing, in a strip at the bottom of the screen, while the
// parents' "captions" switch is on: for children who hear little, and for noisy rooms. The
// words come from the localization tables in the current language; a clip without words shows
// no strip.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

class VoiceCaptions : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<VoiceCaptions>& b);

  engine::Handle<engine::GameObject> strip;
  engine::Handle<engine::Label> captionLabel;

  void OnStart() override;
  void OnUpdate() override;
  // The text the strip shows now; empty while it is hidden.
  const std::string& shownCaption() const { return shown_; }

 private:
  void Show(const std::string& caption);

  std::string shown_;
  // The clip and language the caption was looked up for, so the lookup runs once per line.
  std::string lookedUpClip_;
  int lookedUpLanguage_ = -1;
  std::string lookedUpCaption_;
};
