#pragma once
// A character that only loops: one-shot requests pass the usual checks and then play nothing.
// Its own blocking routine (the requested animation looped for a while, then the base state
// again) is there for code that wants it; requests do not start it.
#include "game/characters/SpineCharacterNormalStateController.h"

class SpineCharacterAdditionalStateController : public SpineCharacterNormalStateController {
 public:
  static void Describe(engine::TypeBuilder<SpineCharacterAdditionalStateController>& b);

  void SpineSetAnimation(const std::string& requestedStateName, bool isLoop) override;
  void NoLoopStateBlocking(float blockTime) override;

 private:
  engine::Routine LoopForAWhile(float blockTime);
};
