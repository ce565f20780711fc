/*
 * Adapts a scene to the character being played: it shows or hides figures in groups, sets pictures
 * and dresses skeletons in diving gear. Everything starts from the index held by the mission
 * controller, read afresh at each use, and that index is a position in child groups and lists
 * alike, so all of them must keep the same character order. Without a controller the selecting,
 * switching and dressing calls do nothing. CharacterDressing passes a part number to the active
 * character's SpineSlotEquip, which remembers suit and flippers to choose matching leg
 * attachments.
 */
#include "game/characters/MissionCharacterVariants.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/characters/SpineCharacterStateController.h"
#include "game/core/EventManager.h"
#include "game/mission/MissionAnimatorController.h"

namespace {
// The active character as the mission recorded it; none without a mission controller.
std::optional<int> ActiveIndex() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return std::nullopt;
  return mission->ActiveCharacterIndex();
}

// Gives null for an unset group or an index outside it, so callers can treat a missing figure as
// nothing to do.
engine::GameObject* ChildAt(engine::GameObject* group, int index) {
  if (!group || index < 0 || index >= group->transform().childCount()) return nullptr;
  return &group->transform().GetChild(index)->gameObject();
}
}  // namespace

// --- ActivateMainCharacters ------------------------------------------------------------------

void ActivateMainCharacters::Describe(engine::TypeBuilder<ActivateMainCharacters>& b) {
  b.Field("isActivateOnStart", &ActivateMainCharacters::isActivateOnStart);
  b.Op("Select", &ActivateMainCharacters::Select);
}

void ActivateMainCharacters::OnStart() {
  if (isActivateOnStart) Select();
}

void ActivateMainCharacters::OnEnable() {
  // The two modes exclude each other. With the flag set, the choice is made once in OnStart and
  // later character changes are ignored; otherwise it follows the change event and is also made at
  // each enable, which catches changes missed while disabled.
  if (isActivateOnStart) return;
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeActivateCharacter, this,
                        &ActivateMainCharacters::Select);
  Select();
}

void ActivateMainCharacters::OnDisable() { subscriptions_.Clear(); }

void ActivateMainCharacters::Select() {
  auto index = ActiveIndex();
  if (!index) return;
  const int children = transform().childCount();
  if (children < *index)
    throw std::runtime_error(
        "[ActivateMainCharacters] Индекс активированного персонажа больше, чем объектов в группе");
  for (int i = 0; i < children; ++i) {
    engine::GameObject& child = transform().GetChild(i)->gameObject();
    // Other children of the group, such as props, keep their state. They still count in i, though,
    // so each figure must stand at the child position equal to its character index.
    const bool isCharacter =
        child.GetComponent<SpineCharacterStateController>() || child.CompareTag("Player");
    if (isCharacter) child.SetActive(i == *index);
  }
}

// --- SwitchCharactersOnScene -----------------------------------------------------------------

void SwitchCharactersOnScene::Describe(engine::TypeBuilder<SwitchCharactersOnScene>& b) {
  using S = SwitchCharactersOnScene;
  b.Field("m_MainCharacters", &S::m_MainCharacters)
      .Field("m_SceneCharacters", &S::m_SceneCharacters)
      .Field("m_SceneCharactersOther", &S::m_SceneCharactersOther);
  b.Op("SwitchCharacters", &S::SwitchCharacters)
      .Op("ActivateOtherChracters", &S::ActivateOtherChracters);
}

void SwitchCharactersOnScene::OnStart() {
  // Names the first unset group in this order. All three are required, even if the scene uses only
  // one of the operations.
  const char* missing = !m_MainCharacters         ? "m_MainCharacters"
                        : !m_SceneCharacters      ? "m_SceneCharacters"
                        : !m_SceneCharactersOther ? "m_SceneCharactersOther"
                                                  : nullptr;
  if (missing)
    throw std::invalid_argument(
        std::string("[SwitchCharactersOnScene] Поле не может быть пустым! (Parameter '") + missing +
        "')");
  if (!MissionAnimatorController::Instance()) {
    engine::Log::Warning("Скрипт \"MissionAnimatorController\" не найден. Объект \"" +
                             gameObject().name() + "\" отключен.",
                         &gameObject());
    // Both operations test activeInHierarchy, so switching the object off also turns them into
    // no-ops.
    gameObject().SetActive(false);
  }
}

void SwitchCharactersOnScene::SwitchCharacters() {
  auto index = ActiveIndex();
  if (!gameObject().activeInHierarchy() || !index) return;
  // Swaps the played figure for its scene double at the same index. The two groups are handled
  // separately, so a missing child in one does not hold back the other.
  if (auto* scene = ChildAt(m_SceneCharacters.Get(), *index)) scene->SetActive(true);
  if (auto* main = ChildAt(m_MainCharacters.Get(), *index)) main->SetActive(false);
}

void SwitchCharactersOnScene::ActivateOtherChracters() {
  auto index = ActiveIndex();
  auto* others = m_SceneCharactersOther.Get();
  if (!gameObject().activeInHierarchy() || !index || !others) return;
  // The reverse of the usual selection: with four children and index 2, children 0, 1 and 3 are
  // shown and 2 is hidden.
  for (int i = 0; i < others->transform().childCount(); ++i)
    others->transform().GetChild(i)->gameObject().SetActive(i != *index);
}

// --- CharacterSuits --------------------------------------------------------------------------

void CharacterSuits::Describe(engine::TypeBuilder<CharacterSuits>& b) {
  b.Field("imageForCharacters", &CharacterSuits::imageForCharacters)
      .Field("elemetnsForUpdateImage", &CharacterSuits::elemetnsForUpdateImage);
}

// Runs once, so the pictures show the character that was active at start. The controller is
// checked first; without it, empty lists are not reported.
void CharacterSuits::OnStart() {
  auto index = ActiveIndex();
  if (!index) {
    // Without the controller there is no active character to picture.
    engine::Log::Warning("MissionAnimatorController не инициализирован!", &gameObject());
    return;
  }
  if (imageForCharacters.empty())
    throw std::runtime_error(
        "[CharacterSuits] Список (imageForCharacter) изображения не создан или пуст!");
  if (elemetnsForUpdateImage.empty())
    throw std::runtime_error(
        "[CharacterSuits] Список (elemetnsForUpdateImage) изображения не создан или пуст!");
  // An index without a picture is only a warning, and the elements keep the images they have.
  if (*index < 0 || *index >= static_cast<int>(imageForCharacters.size())) {
    engine::Log::Warning("CharacterSuits on '" + gameObject().name() +
                             "': no picture for character " + std::to_string(*index),
                         &gameObject());
    return;
  }
  const auto& picture = imageForCharacters[*index];
  for (auto& element : elemetnsForUpdateImage) {
    engine::GameObject* o = element.Get();
    if (!o) continue;
    // A sprite renderer takes precedence; the UI image is tried only on objects without one, and
    // objects with neither are passed over.
    if (auto* sprite = o->GetComponent<engine::SpriteRenderer>())
      sprite->SetSprite(picture);
    else if (auto* image = o->GetComponent<engine::UiImage>())
      image->SetSprite(picture);
  }
}

// --- Gear ------------------------------------------------------------------------------------

void SpineSlotEquip::Describe(engine::TypeBuilder<SpineSlotEquip>& b) {
  using S = SpineSlotEquip;
  b.Field("defaultStandingState", &S::defaultStandingState)
      .Field("isSuitDress", &S::isSuitDress)
      .Field("isFlippersDress", &S::isFlippersDress);
// Registers a slot and its attachment from one name: Diving_Mask becomes slot_Diving_Mask and
// attachment_Diving_Mask, both as field name and as member. A new piece needs both members, a line
// here and a use in Apply.
#define BRIGHTWAY_GEAR_PAIR(piece) \
  b.Field("slot_" #piece, &S::slot_##piece).Field("attachment_" #piece, &S::attachment_##piece)
  BRIGHTWAY_GEAR_PAIR(Diving_Mask);
  BRIGHTWAY_GEAR_PAIR(Diving_Suit);
  BRIGHTWAY_GEAR_PAIR(Diving_Suit_Arm_Left);
  BRIGHTWAY_GEAR_PAIR(Diving_Suit_Arm_Right);
  BRIGHTWAY_GEAR_PAIR(Diving_Leg_Left_NoFlipper);
  BRIGHTWAY_GEAR_PAIR(Diving_Leg_Right_NoFlipper);
  BRIGHTWAY_GEAR_PAIR(Diving_Leg_Left_WithFlipper);
  BRIGHTWAY_GEAR_PAIR(Diving_Leg_Right_WithFlipper);
  BRIGHTWAY_GEAR_PAIR(Diving_Flippers_Left_NoSuit);
  BRIGHTWAY_GEAR_PAIR(Diving_Flippers_Right_NoSuit);
  BRIGHTWAY_GEAR_PAIR(Diving_Leg_Left_Flipper_NoSuit);
  BRIGHTWAY_GEAR_PAIR(Diving_Leg_Right_Flipper_NoSuit);
  BRIGHTWAY_GEAR_PAIR(Diving_Leg_Left_Flipper_WithSuit);
  BRIGHTWAY_GEAR_PAIR(Diving_Leg_Right_Flipper_WithSuit);
  BRIGHTWAY_GEAR_PAIR(Diving_Oxygen);
  BRIGHTWAY_GEAR_PAIR(Diving_Oxygen_Belt);
#undef BRIGHTWAY_GEAR_PAIR
  b.Op("Apply", &S::Apply);
}

void SpineSlotEquip::OnStart() {
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
  // An empty state name leaves the skeleton's current animation running.
  if (auto* s = skeleton_.Get(); s && !defaultStandingState.empty())
    s->SetAnimation(0, defaultStandingState, true);
}

// An empty slot name marks a piece this figure does not use and is skipped. Nothing is attached
// either until OnStart has found the skeleton.
void SpineSlotEquip::Set(const std::string& slot, const std::string& attachment) {
  if (auto* s = skeleton_.Get(); s && !slot.empty()) s->SetAttachment(slot, attachment);
}

void SpineSlotEquip::Apply(int index) {
  // 1 is the mask, 2 the suit, 3 the flippers and 4 the oxygen with its belt; other numbers are
  // ignored.
  switch (index) {
    case 1:
      Set(slot_Diving_Mask, attachment_Diving_Mask);
      break;
    case 2:
      Set(slot_Diving_Suit, attachment_Diving_Suit);
      Set(slot_Diving_Suit_Arm_Left, attachment_Diving_Suit_Arm_Left);
      Set(slot_Diving_Suit_Arm_Right, attachment_Diving_Suit_Arm_Right);
      // The legs depend on what is already worn. Flippers first, then suit: 3 puts on the NoSuit
      // flipper legs and sets isFlippersDress, so 2 picks the WithFlipper legs. Suit first: 2
      // picks the NoFlipper legs and 3 then adds the Flipper_WithSuit ones.
      if (isFlippersDress) {
        Set(slot_Diving_Leg_Left_WithFlipper, attachment_Diving_Leg_Left_WithFlipper);
        Set(slot_Diving_Leg_Right_WithFlipper, attachment_Diving_Leg_Right_WithFlipper);
      } else {
        Set(slot_Diving_Leg_Left_NoFlipper, attachment_Diving_Leg_Left_NoFlipper);
        Set(slot_Diving_Leg_Right_NoFlipper, attachment_Diving_Leg_Right_NoFlipper);
      }
      // Read by case 3 on a later call. Apply only ever sets the two flags, and both are
      // registered fields, so a figure can also be set up as already wearing a piece.
      isSuitDress = true;
      break;
    case 3:
      Set(slot_Diving_Flippers_Left_NoSuit, attachment_Diving_Flippers_Left_NoSuit);
      Set(slot_Diving_Flippers_Right_NoSuit, attachment_Diving_Flippers_Right_NoSuit);
      if (isSuitDress) {
        Set(slot_Diving_Leg_Left_Flipper_WithSuit, attachment_Diving_Leg_Left_Flipper_WithSuit);
        Set(slot_Diving_Leg_Right_Flipper_WithSuit, attachment_Diving_Leg_Right_Flipper_WithSuit);
      } else {
        Set(slot_Diving_Leg_Left_Flipper_NoSuit, attachment_Diving_Leg_Left_Flipper_NoSuit);
        Set(slot_Diving_Leg_Right_Flipper_NoSuit, attachment_Diving_Leg_Right_Flipper_NoSuit);
      }
      isFlippersDress = true;
      break;
    case 4:
      Set(slot_Diving_Oxygen, attachment_Diving_Oxygen);
      Set(slot_Diving_Oxygen_Belt, attachment_Diving_Oxygen_Belt);
      break;
    default:
      break;
  }
}

void CharacterDressing::Describe(engine::TypeBuilder<CharacterDressing>& b) {
  b.Field("spineSlotEquip", &CharacterDressing::spineSlotEquip);
  b.Op("DressPart", &CharacterDressing::DressPart);
}

void CharacterDressing::DressPart(int index) {
  auto active = ActiveIndex();
  // The list is ordered by character: with character 1 active, DressPart(3) calls Apply(3) on
  // entry 1. A character without an entry, or with an unset one, is left as it is.
  if (!active || *active < 0 || *active >= static_cast<int>(spineSlotEquip.size())) return;
  if (auto* equip = spineSlotEquip[*active].Get()) equip->Apply(index);
}
