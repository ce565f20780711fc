/*
 * Holds the builder and snowman choices and turns them into a visible copy, an assembly animation
 * and an entry in the winter yard. SelectCharacter comes first, since SelectSnowman reads that
 * index to find the spot. SelectSnowman then records the kind and the copy, which
 * SelectedSnowmanConstruct_Activate and SetSnowmanHands depend on. A kind or spot that does not
 * exist is logged and changes nothing.
 */
#include "game/minigames/snowman/SnowmanSceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/minigames/snowman/SnomanItemController.h"
#include "game/minigames/snowman/Theme3Data.h"

void SnowmanSceneManager::Describe(engine::TypeBuilder<SnowmanSceneManager>& b) {
  using S = SnowmanSceneManager;
  b.Field("scene1_SnowmanPositions", &S::scene1_SnowmanPositions)
      .Field("snowmans", &S::snowmans)
      .Field("snomansConstruct", &S::snomansConstruct)
      .Field("selectCharacterIndex", &S::selectCharacterIndex)
      .Field("selectSnowmanIndex", &S::selectSnowmanIndex);
  b.Op("SelectCharacter", &S::SelectCharacter)
      .Op("SelectSnowman", &S::SelectSnowman)
      .Op("SetSnowmanHands", &S::SetSnowmanHands)
      .Op("SelectedSnowmanConstruct_Activate", &S::SelectedSnowmanConstruct_Activate);
}

void SnowmanSceneManager::OnCreate() {
  ClaimInstance("[SnowmanSceneManager] может быть только один");
}

void SnowmanSceneManager::OnStart() {
  // The yard below shows what was built before; the next snowman takes the next free spot.
  if (auto* yard = Theme3Data::instance()) yard->LoadTheme3Data();
}

// Stored unchecked; SelectSnowman tests it against the list of spots.
void SnowmanSceneManager::SelectCharacter(int index) { selectCharacterIndex = index; }

void SnowmanSceneManager::SelectSnowman(int index) {
  const int kinds = static_cast<int>(snowmans.size());
  const int spots = static_cast<int>(scene1_SnowmanPositions.size());
  // Kind and spot are both checked before anything is changed, so a refused choice leaves the
  // earlier snowman standing.
  if (index < 0 || index >= kinds || !snowmans[index]) {
    engine::Log::Warning("[SnowmanSceneManager] no snowman kind " + std::to_string(index),
                         &gameObject());
    return;
  }
  if (selectCharacterIndex < 0 || selectCharacterIndex >= spots ||
      !scene1_SnowmanPositions[selectCharacterIndex]) {
    engine::Log::Warning(
        "[SnowmanSceneManager] no snowman spot for builder " + std::to_string(selectCharacterIndex),
        &gameObject());
    return;
  }
  selectSnowmanIndex = index;
  // A second choice replaces the first snowman rather than standing beside it.
  if (auto* previous = go_.Get()) engine::GameObject::Destroy(previous);
  const engine::Vec3 where = scene1_SnowmanPositions[selectCharacterIndex]->transform().position();
  engine::GameObject* copy = engine::Instantiate(*snowmans[index]);
  if (!copy) return;  // the engine has said why
  copy->transform().SetPosition(where);
  copy->transform().SetRotation(0);
  copy->transform().SetParent(&transform(), true);
  // The templates wait hidden; the copy is the snowman the child sees and decorates.
  copy->SetActive(true);
  // Kept so that SetSnowmanHands can find the copy and the next choice can destroy it.
  go_ = copy->handle();
}

void SnowmanSceneManager::SelectedSnowmanConstruct_Activate() {
  // The index starts at 0 unless the data sets it, so a call before any choice starts the first
  // kind's assembly.
  if (selectSnowmanIndex < 0 || selectSnowmanIndex >= static_cast<int>(snomansConstruct.size()) ||
      !snomansConstruct[selectSnowmanIndex]) {
    engine::Log::Warning(
        "[SnowmanSceneManager] no assembly for snowman kind " + std::to_string(selectSnowmanIndex),
        &gameObject());
    return;
  }
  snomansConstruct[selectSnowmanIndex]->Trigger_Set("Body_Active");
}

void SnowmanSceneManager::SetSnowmanHands(int index) {
  auto* snowman = go_.Get();
  // Hands go on the copy made by SelectSnowman, not on the template, so a kind has to be chosen
  // first.
  auto* items = snowman ? snowman->GetComponent<SnomanItemController>() : nullptr;
  if (!items) {
    engine::Log::Warning("[SnowmanSceneManager] no snowman with hands has been chosen yet",
                         &gameObject());
    return;
  }
  items->ShowHands(index);
  // The yard is optional. It gets the same hands index along with the kind, so its own figure
  // matches the copy shown here.
  if (auto* yard = Theme3Data::instance()) yard->InstantiateSnowman(selectSnowmanIndex, index);
}
