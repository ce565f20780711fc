// The mission controller's character operations: the active character's variant, and the text
// operations that address the scene's characters by name.
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/MissionCharacterText.h"

namespace {
// Reserved first part of an argument. It is compared before names are searched and selects the
// entry at the active index, so an entry whose own character is "All" cannot be reached by name.
constexpr const char* kAll = "All";
}

// Takes the index from the application when there is one and from tChar otherwise. The index is
// stored before the event is raised, and the event goes out even when there is no characters group
// to switch.
void MissionAnimatorController::ActivateCharacters() {
  auto* app = Main::GameManager::Instance();
  activeCharacterIndex_ = app ? app->GetActiveCharacterIndex() : tChar;
  EventManager::EventsGameState::TriggerEvent(
      CoreLibrary::EventGameState::OnChangeActivateCharacter);
  engine::GameObject* group = characters.Get();
  if (!group) return;
  for (int i = 0; i < group->transform().childCount(); ++i) {
    engine::GameObject& child = group->transform().GetChild(i)->gameObject();
    // An index of -1 turns every child on. Otherwise only the matching child stays on: with three
    // children and index 1, children 0 and 2 go off, and an index past the last child turns all of
    // them off.
    child.SetActive(activeCharacterIndex_ == -1 || activeCharacterIndex_ == i);
  }
}

// Leaves activeCharacterIndex_ as it was, so an "All" operation called afterwards still addresses
// the entry selected before, although every child is now visible.
void MissionAnimatorController::ActivateAllCharacters() {
  engine::GameObject* group = characters.Get();
  if (!group) return;
  for (int i = 0; i < group->transform().childCount(); ++i)
    group->transform().GetChild(i)->gameObject().SetActive(true);
}

// Counts direct children only. A missing group counts as 0, so the short-list checks in the text
// operations cannot fire without one.
int MissionAnimatorController::CharacterChildCount() const {
  engine::GameObject* group = characters.Get();
  return group ? group->transform().childCount() : 0;
}

// The same index picks a child in ActivateCharacters and an entry here, so spineCharactersStates
// has to follow the order of the group's children. The entry's name is not compared with the
// child.
SpineCharactersState* MissionAnimatorController::EntryAtActiveIndex() {
  // -1 (every character) and an index past the list name no entry.
  if (activeCharacterIndex_ < 0 ||
      activeCharacterIndex_ >= static_cast<int>(spineCharactersStates.size()))
    return nullptr;
  return &spineCharactersStates[activeCharacterIndex_];
}

// Exact, case-sensitive search from the front; with duplicate names the first entry wins. The
// pointer leads into the list itself, so it must not be kept across a change of the list's size.
SpineCharactersState* MissionAnimatorController::EntryNamed(const std::string& name) {
  for (auto& entry : spineCharactersStates)
    if (entry.character == name) return &entry;
  return nullptr;
}

// Only builds the text. The caller chooses what to do with it: the play and flip operations log
// it, Spine_SetLayer throws it.
std::string MissionAnimatorController::ShortListText(const std::string& operation,
                                                     const std::string& argument) const {
  return "MissionAnimatorController." + operation + "() Запрос " + argument + ". В Аниматоре " +
         gameObject().name() +
         " в параметре \"spineStateController\" меньше элементов чем в \"characters\"";
}

std::string MissionAnimatorController::MissingNameText(const std::string& operation,
                                                       const std::string& argument,
                                                       const std::string& name) const {
  return "MissionAnimatorController." + operation + "() Вызов c запросом " + argument +
         ". В Аниматоре " + gameObject().name() +
         " в параметре \"spineStateController\" не найден элемент с именем \"" + name + "\"";
}

// Accepts "name.state" or "name.state.loop". Every full stop separates parts, so neither a
// character nor a state name may contain one.
void MissionAnimatorController::Spine_PlayCharacterState(
    const std::string& characterName_stateName) {
  // A scene without entries leaves before the text is examined, so even a malformed argument gives
  // no warning here.
  if (spineCharactersStates.empty()) return;
  const std::string& argument = characterName_stateName;
  auto parts = MissionCharacterText::Split(argument);
  if (parts.size() != 2 && parts.size() != 3) {
    engine::Log::Warning(
        "MissionAnimatorController.Spine_PlayCharacterState() Ошибка указания "
        "разделителей " +
            argument + ". Должно быть 2 (или 3)",
        &gameObject());
    return;
  }
  // Looping is the default and only the exact text "false" turns it off. "All.idle.false" plays
  // without looping, while "All.idle" and "All.idle.False" loop.
  const bool loop = !(parts.size() == 3 && parts[2] == "false");
  SpineCharactersState* entry = nullptr;
  if (parts[0] == kAll) {
    // A short list is only reported here and the call goes on. With two entries for three
    // children, index 1 still plays, while index 2 finds no entry and ends the call below.
    if (static_cast<int>(spineCharactersStates.size()) < CharacterChildCount())
      engine::Log::Warning(ShortListText("Spine_PlayCharacterState", argument), &gameObject());
    entry = EntryAtActiveIndex();
    if (!entry) return;
  } else {
    entry = EntryNamed(parts[0]);
    if (!entry) {
      engine::Log::Warning(MissingNameText("Spine_PlayCharacterState", argument, parts[0]),
                           &gameObject());
      return;
    }
  }
  // An entry can be listed without a controller, so the handle is tested before use and the
  // character is named in the warning.
  if (auto* controller = entry->spineCharacterStateController.Get()) {
    controller->SpineSetAnimation(parts[1], loop);
  } else {
    engine::Log::Warning(
        "MissionAnimatorController.Spine_PlayCharacterState() Не могу применить "
        "вызов к " +
            entry->character + ". Отсутствует spineCharacterStateController",
        &gameObject());
  }
}

void MissionAnimatorController::Spine_FlipAnimation(const std::string& characterName_isFlip) {
  if (spineCharactersStates.empty()) return;
  const std::string& argument = characterName_isFlip;
  auto parts = MissionCharacterText::Split(argument);
  if (parts.size() != 2) {
    engine::Log::Warning(
        "MissionAnimatorController.Spine_FlipAnimation() Ошибка указания "
        "разделителей " +
            argument + ". Должно быть 2",
        &gameObject());
    return;
  }
  // Stays false when the second part is neither "true" nor "false". The call is not dropped:
  // "name.yes" logs a warning and then applies false.
  bool flip = false;
  if (parts[1] == "true") {
    flip = true;
  } else if (parts[1] != "false") {
    engine::Log::Warning(
        "MissionAnimatorController.Spine_FlipAnimation() Не удалось прочитать "
        "значение после разделителя " +
            argument + ". Используется false",
        &gameObject());
  }
  if (parts[0] == kAll) {
    // Stricter than Spine_PlayCharacterState: a short list ends the call, even when the active
    // index itself has an entry.
    if (static_cast<int>(spineCharactersStates.size()) < CharacterChildCount()) {
      engine::Log::Warning(ShortListText("Spine_FlipAnimation", argument), &gameObject());
      return;
    }
    SpineCharactersState* entry = EntryAtActiveIndex();
    if (!entry) return;
    if (auto* controller = entry->spineCharacterStateController.Get())
      controller->SpineFlipX(flip);
    else
      engine::Log::Warning("Не могу применить вызов [Spine_FlipAnimation] к " + entry->character +
                               ". Отсутствует spineCharacterStateController",
                           &gameObject());
    // Keeps an "All" call from going on to the search by name below.
    return;
  }
  SpineCharactersState* entry = EntryNamed(parts[0]);
  if (!entry) {
    engine::Log::Warning(MissingNameText("Spine_FlipAnimation", argument, parts[0]), &gameObject());
    return;
  }
  if (auto* controller = entry->spineCharacterStateController.Get())
    controller->SpineFlipX(flip);
  else
    engine::Log::Warning(
        "MissionAnimatorController.Spine_FlipAnimation() Не могу применить вызов "
        "к " +
            entry->character + ". Отсутствует spineCharacterStateController",
        &gameObject());
}

// Checks run in a fixed order: number of parts, layer, order, then character. An unknown layer is
// therefore reported and ends the call before a wrong character name can throw.
void MissionAnimatorController::Spine_SetLayer(const std::string& characterName_layerName_order) {
  if (spineCharactersStates.empty()) return;
  const std::string& argument = characterName_layerName_order;
  auto parts = MissionCharacterText::Split(argument);
  if (parts.size() != 3) {
    engine::Log::Warning(
        "MissionAnimatorController.Spine_SetLayer() Ошибка указания разделителей " + argument +
            ". Должно быть 3",
        &gameObject());
    return;
  }
  if (engine::SortingLayerIndex(parts[1]) < 0) {
    engine::Log::Warning("MissionAnimatorController.Spine_SetLayer() Указанное имя слоя \"" +
                             parts[1] +
                             "\" не существует в проекте. Переданный параметр "
                             "characterName_layerName_order = " +
                             argument,
                         &gameObject());
    return;
  }
  // Keeps 0 when the third part is not a whole integer, and the layer is still applied.
  // "name.layer.-3" gives -3; "name.layer.x" gives a warning and 0.
  int order = 0;
  if (auto parsed = MissionCharacterText::ParseOrder(parts[2])) {
    order = *parsed;
  } else {
    engine::Log::Warning(
        "MissionAnimatorController.Spine_SetLayer() Не удалось прочитать порядок "
        "в слое \"" +
            parts[1] +
            "\". Переданный параметр "
            "characterName_layerName_order = " +
            argument + ". Используется 0",
        &gameObject());
  }
  SpineCharactersState* entry = nullptr;
  if (parts[0] == kAll) {
    // Unlike the other two operations, this one throws on a short list, so the exception reaches
    // the caller. The check covers "All" only; a call by name does not depend on the list's
    // length.
    if (static_cast<int>(spineCharactersStates.size()) < CharacterChildCount())
      throw std::runtime_error(ShortListText("Spine_SetLayer", argument));
    entry = EntryAtActiveIndex();
    if (!entry) return;
  } else {
    entry = EntryNamed(parts[0]);
    if (!entry) throw std::runtime_error(MissingNameText("Spine_SetLayer", argument, parts[0]));
  }
  if (auto* controller = entry->spineCharacterStateController.Get())
    controller->SpineLayer(parts[1], order);
  else
    engine::Log::Warning("MissionAnimatorController.Spine_SetLayer() Не могу применить вызов к " +
                             entry->character + ". Отсутствует spineCharacterStateController",
                         &gameObject());
}
