#pragma once
// The parent gate: a popup before the actions meant for adults. It shows coloured elements and a
// hint asking to press and hold the element of one colour, the colour word written in its colour;
// only someone who reads the hint, finds the element and holds it for touchTime passes. The
// outcome goes to whoever opened it, once, through a yes/no callback.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/SingleInstance.h"
#include "game/localization/LocalizationKeys.h"

// A look an element can be given: its colour word, picture and colour.
struct SelectableElements {
  std::string displayName;
  LocalizationLibrary::KEY_TEXT key = LocalizationLibrary::KEY_TEXT::none;
  std::string sprite;
  engine::Color color = engine::Color::White();
  static void Describe(engine::StructBuilder<SelectableElements>& b);
};

// An element on screen: the image the player presses, and the look it was given.
struct TouchableElements {
  std::string displayName;
  LocalizationLibrary::KEY_TEXT key = LocalizationLibrary::KEY_TEXT::none;
  engine::Color color = engine::Color::White();
  engine::Handle<engine::UiImage> HierarchyElement;
  void UpdateSprite(const std::string& sprite);
  static void Describe(engine::StructBuilder<TouchableElements>& b);
};

class UIPopupWindowParentGate : public engine::Component,
                                public GameFoundation::SingleInstance<UIPopupWindowParentGate> {
 public:
  using Callback = std::function<void(bool)>;
  static void Describe(engine::TypeBuilder<UIPopupWindowParentGate>& b);

  engine::Handle<engine::Label> hintLabel;
  LocalizationLibrary::KEY_TEXT key = LocalizationLibrary::KEY_TEXT::none;
  std::vector<SelectableElements> selectableElements;
  std::vector<TouchableElements> touchableElements;
  float touchTime = 2.0f;

  void OnCreate() override;
  void OnUpdate() override;

  // Remembers the callback and builds a new challenge. A gate whose hint, looks or elements are
  // missing refuses at once: the callback hears false and nothing guarded happens.
  void WindowOpen(Callback callback);
  void OnTouchDown(engine::UiImage* element);
  void OnTouchUp();
  // Reports the close and tells the callback false.
  void WindowClose();

  int randomCorrectElement() const { return randomCorrectElement_; }
  // The hint for a template and colour, as the gate writes it (the template's key name when the
  // template does not hold exactly one '$').
  static std::string ComposeHint(const std::string& templateText, const std::string& templateKey,
                                 const engine::Color& color, const std::string& colourWord);

 private:
  bool BuildChallenge();
  void Validation(bool isValidate);
  void Answer(bool passed);

  engine::Handle<engine::Animator> animator_;
  Callback callback_;
  int randomCorrectElement_ = 0;
  float touchTimeCounter_ = 0;
  bool isTouch_ = false;
  bool touchComplete_ = false;
  engine::Handle<engine::UiImage> touchSprite_;
  static constexpr char kSeparator = '$';
  const int openId_ = engine::Animator::StringToHash("Open");
};
