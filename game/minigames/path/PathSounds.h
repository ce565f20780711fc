#pragma once
// The sounds of drawing a path: one as each point lights up and another as the finger slides
// back and a point goes out, played through the mission controller.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/path/PathController.h"

class PathSounds : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PathSounds>& b);
  using Clip = std::shared_ptr<engine::AudioClip>;

  // The path's controller; the scene's one when not set.
  engine::Handle<PathController> pathController;
  Clip pointOnSound;
  Clip pointOffSound;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnHighestPoint();
  // How far along the path is: main points, then side points of the last one.
  int Reach() const;

  engine::Handle<PathController> listened_;
  engine::Event<engine::GameObject*>::Id listener_ = 0;
  int lastReach_ = 0;
};
