#pragma once
// An area that makes a character entering (or leaving) it play a named state, face a way, move
// to another sorting layer and order, and change its playback speed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "game/foundation/CoreLibrary.h"

class AreaDetector : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<AreaDetector>& b);
  static constexpr const char* Any = "Any";
  static constexpr const char* SaveCurrent = "SaveCurrent";

  std::string m_CharacterName = Any;
  std::string m_StateName = "RENAME THIS!";
  bool isLoop = false;
  bool m_isFlip = false;
  float animationPlaySpeed = 1;
  bool m_ChangeLayer = false;
  CoreLibrary::SortingLayerSprite m_SortingLayer = CoreLibrary::SortingLayerSprite::BackLayer;
  bool m_ChangeOrder = false;
  int m_SortingOrder = 0;
  bool isOnExit = false;

  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  virtual void DetectionActions(engine::GameObject& obj);
};

// The same, and the finish-action sound for everything that reaches the area.
class AreaDetectorSound : public AreaDetector {
 public:
  static void Describe(engine::TypeBuilder<AreaDetectorSound>& b);
  bool isPlayDefaultActionSound = false;
  void DetectionActions(engine::GameObject& obj) override;
};
