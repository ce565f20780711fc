/*
 * Describes two scene components to the type registry and implements them. TimedActions waits in a
 * routine started by OnStart and then invokes its action list; QuitApplication passes a quit
 * request to the engine.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/Engine.h"

namespace engine {

void TimedActions::Describe(TypeBuilder<TimedActions>& b) {
  b.Field("delay", &TimedActions::m_delay)
      .Field("repeat", &TimedActions::m_repeat)
      .Field("useRealTime", &TimedActions::m_useRealTime)
      .Field("actions", &TimedActions::m_actions)
      .Op("Run", &TimedActions::Run);
}

void TimedActions::OnStart() { StartRoutine(Timer()); }

void TimedActions::Run() { m_actions.Invoke(); }

Routine TimedActions::Timer() {
  // The wait comes first, so even a repeating timer delays its first run. The fields are read
  // again on each round, so changes apply from the next one.
  do {
    if (m_useRealTime)
      co_await WaitRealSeconds(m_delay);
    else
      co_await WaitSeconds(m_delay);
    Run();
  } while (m_repeat);
}

void QuitApplication::Describe(TypeBuilder<QuitApplication>& b) {
  b.Op("Quit", &QuitApplication::Quit);
}

void QuitApplication::Quit() { engine().RequestQuit(); }

void RegisterCoreTypes() {
  auto& r = TypeRegistry::Global();
  r.Register<TimedActions>("TimedActions");
  r.Register<QuitApplication>("QuitApplication");
}

}  // namespace engine
