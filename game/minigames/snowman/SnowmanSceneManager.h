#pragma once
// The choices of the snowman mission: who builds, which snowman kind, which hands. The chosen
// kind's copy stands on the builder's spot, its assembly animation plays, and once it has its
// hands the winter yard (when loaded below the mission) puts the same snowman up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"
#include "game/minigames/snowman/SnowmanController.h"

class SnowmanSceneManager : public engine::Component,
                            public GameFoundation::SingleInstance<SnowmanSceneManager> {
 public:
  static void Describe(engine::TypeBuilder<SnowmanSceneManager>& b);
  static SnowmanSceneManager* instance() { return Instance(); }

  std::vector<engine::Handle<engine::GameObject>> scene1_SnowmanPositions;  // per builder
  std::vector<engine::Handle<engine::GameObject>> snowmans;                 // templates, per kind
  std::vector<engine::Handle<SnowmanController>> snomansConstruct;          // per kind
  int selectCharacterIndex = 0;
  int selectSnowmanIndex = 0;

  engine::GameObject* go() const { return go_.Get(); }

  void SelectCharacter(int index);
  void SelectSnowman(int index);
  void SetSnowmanHands(int index);
  void SelectedSnowmanConstruct_Activate();

  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Handle<engine::GameObject> go_;
};
