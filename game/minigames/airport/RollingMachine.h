#pragma once
// The packing machine: a suitcase dropped on its packing place goes inside and its wrapped copy
// shows; the child swipes across the machine, alternately leftwards and rightwards, once per
// roll, until the suitcase is wrapped; Papa takes it and the other suitcase can come. The run
// state is class-wide for the suitcases and behaviours, backed by the scene's one machine.
#include <memory>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/SingleInstance.h"
#include "game/minigames/airport/Suitcase.h"

namespace Master::Theme02::Mission05 {

class RollingMachine : public engine::Component,
                       public GameFoundation::SingleInstance<RollingMachine> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static void Describe(engine::TypeBuilder<RollingMachine>& b);

  // Parameters of the machine's own state machine.
  static constexpr const char* RollSuitcase = "RollSuitcase";
  static constexpr const char* Roll = "Roll";
  static constexpr const char* ActivateSuitcase = "ActivateSuitcase";
  static constexpr const char* TakeSuitcase = "TakeSuitcase";

  // Scene settings.
  engine::Handle<engine::Camera> camera;
  engine::Handle<Suitcase> suitcaseDad;
  engine::Handle<Suitcase> suitcaseMom;
  engine::Handle<engine::GameObject> PlasticDad;
  engine::Handle<engine::GameObject> PlasticMom;
  int totalRollIndex = 5;
  Clip sfx_takeSuitcase;
  Clip sfx_dropSuitcase;
  Clip sfx_rollPacking;

  // Class-wide operations; each does nothing when no machine is loaded.
  static void StartGame();
  static void OnBeginDragSuitcase(Suitcase& suitcase);
  // Where a dropped suitcase goes: the packing place when it lies over it, none otherwise.
  static std::optional<engine::Vec3> OnDropSuitcase();
  static void OnSetSuitCaseOnPosition(Suitcase& suitcase, bool isCorrect);
  static void CompletePackSuitcase();
  static void StepComplete();

  static engine::Camera* SceneCamera();
  static Suitcase* GetSuitcaseDad();
  static Suitcase* GetSuitcaseMom();

  Suitcase* currentSuitcase() const { return currentSuitcase_.Get(); }
  int completeSuitcase() const { return completeSuitcase_; }
  int currentRollIndex() const { return currentRollIndex_; }
  bool touchAreaEnabled() const;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void SetTouchArea(bool enabled);
  engine::Vec2 HitPoint(const engine::PointerEventData& data) const;
  void PointerDown(const engine::PointerEventData& data);
  void BeginSwipe(const engine::PointerEventData& data);
  bool IsDad(const Suitcase& suitcase) const { return suitcaseDad.Get() == &suitcase; }

  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::Collider2D> touchArea_;
  engine::Handle<Suitcase> currentSuitcase_;
  engine::Handle<engine::GameObject> currentPlastic_;
  int completeSuitcase_ = 0;
  engine::Vec2 startPoint_;
  engine::Vec2 beginDragPoint_;
  float delta_ = 0;
  int currentRollIndex_ = 0;
};

}  // namespace Master::Theme02::Mission05
