#pragma once
// An object that removes itself when it leaves an area or touches chosen colliders, and that
// counts as a collected item when the player's character touches it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"

class SelfDestruct : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<SelfDestruct>& b);
  static constexpr const char* PlayerTag = "Player";

  engine::Handle<engine::Collider2D> m_DetectingAreaCollider;
  std::vector<engine::Handle<engine::Collider2D>> m_DetectingColliders;
  float m_Lifetime = 0;
  bool m_DetectOnExit = false;
  bool m_DetectPlayer = true;
  bool isInitialized = false;

  void Initialize(engine::Collider2D* areaCollider2d, bool detectPlayer);
  void Initialize(const std::vector<engine::Collider2D*>& colliders2d, bool detectOnExit,
                  bool detectPlayer);
  void Initialize(float lifeTime, bool detectPlayer);
  void DestroyMeNow();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  bool FirstInitialization();
  bool IsMatch(const engine::Collider2D& other) const;
};
