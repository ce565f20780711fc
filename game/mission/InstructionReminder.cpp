/*
 * Pairs one stored clip with an idle timer, which both storing and clearing the clip restart.
 */
#include "game/mission/InstructionReminder.h"

void InstructionReminder::Remember(Clip instruction) {
  instruction_ = std::move(instruction);
  idle_.Restart();
}

void InstructionReminder::Forget() {
  instruction_.reset();
  idle_.Restart();
}

InstructionReminder::Clip InstructionReminder::Tick(float dt, bool childActed, bool voicePlaying) {
  // Returning before the timer ticks keeps time without an instruction from counting towards a
  // reminder.
  if (!instruction_) return nullptr;
  return idle_.Tick(dt, childActed || voicePlaying) ? instruction_ : nullptr;
}
