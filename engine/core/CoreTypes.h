#pragma once
// The core's own components, usable from any scene.
#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Runs its actions once, a delay after it starts (0: on its first frame); repeats if asked.
class TimedActions : public Component {
 public:
  static void Describe(TypeBuilder<TimedActions>& b);
  void OnStart() override;
  void Run();
  ActionList& actions() { return m_actions; }

 private:
  Routine Timer();
  float m_delay = 0;
  bool m_repeat = false;
  bool m_useRealTime = false;
  ActionList m_actions;
};

// Ends the run (the window closes; a headless run stops).
class QuitApplication : public Component {
 public:
  static void Describe(TypeBuilder<QuitApplication>& b);
  void Quit();
};

void RegisterCoreTypes();

}  // namespace engine
