#pragma once
// Counts how long nothing has happened: the wait grows only on quiet frames and starts again on
// every busy one (a press, a voice speaking, a window open). Whatever waits for a child who has
// stopped (a repeated instruction, the room showing the way) counts with one of these, so they
// agree on what "doing nothing" means.
namespace GameFoundation {

class IdleTimer {
 public:
  // Seconds of quiet before the timer runs out; zero or less means it never does.
  void SetDelay(float seconds) { delay_ = seconds; }
  float delay() const { return delay_; }
  float idle() const { return idle_; }

  void Restart() { idle_ = 0; }
  // One frame of `dt` seconds. True on the frame the wait runs out; the wait then starts again.
  // A frame time that is not a positive finite number counts as no time.
  bool Tick(float dt, bool busy);

 private:
  float delay_ = 0;
  float idle_ = 0;
};

}  // namespace GameFoundation
