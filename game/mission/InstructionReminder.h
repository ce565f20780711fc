#pragma once
// Repeats the current step's instruction when the child has done nothing for a while: a child of
// four who stops usually has forgotten what was asked. The wait counts only while the child does
// nothing and no voice speaks, and starts again after every action, every voice line and every
// reminder. Without an instruction (between steps, at the end) nothing is repeated.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/foundation/IdleTimer.h"

class InstructionReminder {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // Seconds of idleness before a reminder; zero or less switches reminders off.
  void SetDelay(float seconds) { idle_.SetDelay(seconds); }
  float delay() const { return idle_.delay(); }

  // A step has given its instruction: that is what a reminder repeats.
  void Remember(Clip instruction);
  // The step is over (or the mission ended): nothing to repeat until the next instruction.
  void Forget();
  const Clip& instruction() const { return instruction_; }

  // One frame of `dt` seconds. Returns the clip to play now, or null.
  Clip Tick(float dt, bool childActed, bool voicePlaying);

 private:
  Clip instruction_;
  GameFoundation::IdleTimer idle_;
};
