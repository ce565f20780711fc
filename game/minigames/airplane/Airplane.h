#pragma once
// The family's airplane in the flight: a cloud flying into it plays its thunder animation and
// sound and sets the flight back, while the flight runs.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

namespace Master::Theme02::Mission05 {

class Airplane : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<Airplane>& b);
  static constexpr const char* Thunder = "Thunder";

  void OnCreate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::AudioSource> audioSource_;
};

}  // namespace Master::Theme02::Mission05
