#pragma once
// Smaller character components: a figure that faces the way it moves, a title-screen figure that
// alternates two animations, and a title-screen group that shows only the active character.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/EventSubscriptions.h"

class SpineAutoFlipXByDirection : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SpineAutoFlipXByDirection>& b);
  bool inverseFlipX = false;
  float angleZ = 0;
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  engine::Vec3 previous_;
};

class CharacterTitleScreenAnimation : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterTitleScreenAnimation>& b);
  std::string mainAnimation;
  std::string optionalAnimation;
  int cycles = 1;
  void OnStart() override;

 private:
  engine::Routine Alternate(float mainWait, float optionalWait);
  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

class CharacterOnTitileScreen : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterOnTitileScreen>& b);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowActive();
  EventSubscriptions subscriptions_;
};
