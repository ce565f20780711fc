#pragma once
// The underwater camera: follows the chosen character's diver sideways within its bounds, and
// is that diver's camera for touches.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/minigames/diving/FreePlayCharacterController.h"

class CameraFollowCharacter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CameraFollowCharacter>& b);

  std::vector<engine::Handle<FreePlayCharacterController>> followingCharacters;
  engine::Vec2 boundX{-10, 10};
  engine::Vec2 boundY{-10, 10};
  float speed = 1;
  engine::Handle<engine::Camera> Camera_Rise;

  FreePlayCharacterController* followed() const { return followed_.Get(); }

  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void Follow();
  engine::Handle<FreePlayCharacterController> followed_;
  int followedIndex_ = -1;
};
