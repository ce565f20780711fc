#pragma once
// The check-in counter: the family's suitcases stand among strangers' ones on the floor; each of
// the family's dropped on the belt rides away, a stranger's brings the wrong-action voice and
// slides back. Two ridden away end the game. The run state is class-wide for the suitcases and
// behaviours, backed by the scene's one counter.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/foundation/SingleInstance.h"
#include "game/minigames/airport/PlaceOnBelt.h"
#include "game/minigames/airport/SuitcaseDragDropElement.h"

namespace Master::Theme02::Mission05 {

class LuggageMachine : public engine::Component,
                       public GameFoundation::SingleInstance<LuggageMachine> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static void Describe(engine::TypeBuilder<LuggageMachine>& b);

  // Suitcases that rode away end the game at this count, whatever the number of templates.
  static constexpr int kSuitcasesToCheckIn = 2;

  // Scene settings.
  engine::Handle<engine::Camera> camera;
  std::vector<engine::Handle<engine::GameObject>> familySuitcases;
  std::vector<engine::Handle<engine::GameObject>> strangerSuitcases;
  std::vector<engine::Handle<engine::GameObject>> points;
  engine::Handle<Master::Theme02::Mission05::PlaceOnBelt> placeOnBelt;
  float speed = 1;
  float angleSpeed = 1;
  Clip sfx_takeSuitcase;
  Clip sfx_dropSuitcase;

  static bool IsGameStart();
  static float Speed();
  static float AngleSpeed();
  static engine::Vec2 PlaceOnBelt();
  static engine::Camera* SceneCamera();

  static void StartGame();
  static void StopGame();
  // Lays the suitcases out on the spots: the family's on random spots, strangers' on the rest.
  static void SetLuggage();
  static void OnDragSuitcase(SuitcaseDragDropElement& suitcase);
  // True when the suitcase may go onto the belt.
  static bool OnDropSuitcase(SuitcaseDragDropElement& suitcase);
  static void SuitCaseOnPlace(SuitcaseDragDropElement& suitcase);

  // One slot per spot; empty where the scene had too few templates.
  const std::vector<engine::Handle<SuitcaseDragDropElement>>& suitcases() const {
    return suitcases_;
  }
  int countCorrectAction() const { return countCorrectAction_; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SwitchSuitcasesState(const SuitcaseDragDropElement* exclude);
  SuitcaseDragDropElement* Place(const engine::GameObject& suitcaseTemplate, int spot, int slot);

  bool isGameStart_ = false;
  std::vector<int> allowedPoints_;
  std::vector<engine::Handle<SuitcaseDragDropElement>> suitcases_;
  int suitcasesLength_ = 0;
  int countCorrectAction_ = 0;
};

}  // namespace Master::Theme02::Mission05
