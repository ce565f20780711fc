#pragma once
// Mission scenes hold one variant per playable character of character-dependent objects; these
// components show, swap, picture and dress the active character's variant.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/EventSubscriptions.h"

// Shows only the active character among the group's character children.
class ActivateMainCharacters : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActivateMainCharacters>& b);
  bool isActivateOnStart = false;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Select();

 private:
  EventSubscriptions subscriptions_;
};

// Swaps the active character's main figure for its scene figure, and shows the others.
class SwitchCharactersOnScene : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SwitchCharactersOnScene>& b);
  engine::Handle<engine::GameObject> m_MainCharacters;
  engine::Handle<engine::GameObject> m_SceneCharacters;
  engine::Handle<engine::GameObject> m_SceneCharactersOther;
  void OnStart() override;
  void SwitchCharacters();
  void ActivateOtherChracters();
};

// Gives a set of images the active character's picture.
class CharacterSuits : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterSuits>& b);
  std::vector<std::shared_ptr<engine::Sprite>> imageForCharacters;
  std::vector<engine::Handle<engine::GameObject>> elemetnsForUpdateImage;
  void OnStart() override;
};

// One character skeleton's diving gear, put on piece by piece.
class SpineSlotEquip : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SpineSlotEquip>& b);
  std::string defaultStandingState;
  bool isSuitDress = false;
  bool isFlippersDress = false;
  std::string slot_Diving_Mask, attachment_Diving_Mask;
  std::string slot_Diving_Suit, attachment_Diving_Suit;
  std::string slot_Diving_Suit_Arm_Left, attachment_Diving_Suit_Arm_Left;
  std::string slot_Diving_Suit_Arm_Right, attachment_Diving_Suit_Arm_Right;
  std::string slot_Diving_Leg_Left_NoFlipper, attachment_Diving_Leg_Left_NoFlipper;
  std::string slot_Diving_Leg_Right_NoFlipper, attachment_Diving_Leg_Right_NoFlipper;
  std::string slot_Diving_Leg_Left_WithFlipper, attachment_Diving_Leg_Left_WithFlipper;
  std::string slot_Diving_Leg_Right_WithFlipper, attachment_Diving_Leg_Right_WithFlipper;
  std::string slot_Diving_Flippers_Left_NoSuit, attachment_Diving_Flippers_Left_NoSuit;
  std::string slot_Diving_Flippers_Right_NoSuit, attachment_Diving_Flippers_Right_NoSuit;
  std::string slot_Diving_Leg_Left_Flipper_NoSuit, attachment_Diving_Leg_Left_Flipper_NoSuit;
  std::string slot_Diving_Leg_Right_Flipper_NoSuit, attachment_Diving_Leg_Right_Flipper_NoSuit;
  std::string slot_Diving_Leg_Left_Flipper_WithSuit, attachment_Diving_Leg_Left_Flipper_WithSuit;
  std::string slot_Diving_Leg_Right_Flipper_WithSuit, attachment_Diving_Leg_Right_Flipper_WithSuit;
  std::string slot_Diving_Oxygen, attachment_Diving_Oxygen;
  std::string slot_Diving_Oxygen_Belt, attachment_Diving_Oxygen_Belt;

  void OnStart() override;
  void Apply(int index);

 private:
  void Set(const std::string& slot, const std::string& attachment);
  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

// Dresses the active character with one gear piece at a time.
class CharacterDressing : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterDressing>& b);
  std::vector<engine::Handle<SpineSlotEquip>> spineSlotEquip;
  void DressPart(int index);
};
