#pragma once
// A suitcase at the check-in counter: dragged by the child, it either glides back to its spot
// or, for one of the family's, onto the belt, where it turns on its side, rides and vanishes.
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace Master::Theme02::Mission05 {

// The kind of a suitcase; the correct kinds are named as the mission parameters they set.
enum class LuggageElement { Wrong = 0, isCorrectAction_1 = 1, isCorrectAction_2 = 2 };

class SuitcaseDragDropElement : public engine::Component {
 public:
  enum class State {
    StayAtPosition = 0,
    Drag = 1,
    ReturnToPosition = 2,
    PlaceOnBelt = 3,
    MoveOnBelt = 4
  };
  static void Describe(engine::TypeBuilder<SuitcaseDragDropElement>& b);

  static constexpr int dragOrder = 10;
  static constexpr int dropOrder = 0;
  static constexpr const char* beltLayer = "MiddleLayer";
  static constexpr int beltSortingOrder = 5;

  LuggageElement elementType = LuggageElement::Wrong;

  // Takes its parts, locks its touch area and remembers its spot.
  void Initialize();
  void Interactible(bool value);
  bool interactible() const;
  State state() const { return state_; }

  void OnUpdate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  engine::Vec3 PointerWorld(engine::Vec2 screen) const;
  // One glide step; true on arrival.
  bool GlideTo(engine::Vec3 target);
  void SetOrder(const char* layer, int order);
  void ArriveOnBelt();

  engine::Handle<engine::Collider2D> collider2D_;
  engine::Handle<engine::SpriteRenderer> sprite_;
  engine::Handle<engine::SortingGroup> sortingGroup_;
  State state_ = State::StayAtPosition;
  engine::Vec3 originalPosition_;
  engine::Vec3 offset_;
  engine::Vec3 destination_;
};

}  // namespace Master::Theme02::Mission05

ENGINE_ENUM_NAMES(Master::Theme02::Mission05::LuggageElement,
                  {{"Wrong", 0}, {"isCorrectAction_1", 1}, {"isCorrectAction_2", 2}});
