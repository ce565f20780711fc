#include "app/GameSetup.h"

#include "app/automation/TraceWriter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/GameTypes.h"
#include "game/core/EventManager.h"
#include "game/foundation/RuntimeUpdate.h"

namespace brightway {

namespace {
template <class Family, class Key>
void TraceFamily(const char* family) {
  Family::SetObserver([family](Key key) {
    automation::Trace("event", {{"family", family}, {"name", engine::EnumToName(key)}});
  });
}
}  // namespace

void InstallGame(engine::Engine& engine, const CommandLine& options) {
  (void)engine;
  (void)options;
  RegisterGameTypes();
  // The scheduler exists before the first scene so its delayed actions are ready at start-up.
  GameFoundation::RuntimeUpdate::Initialize();
  TraceFamily<EventManager::EventsGameState, CoreLibrary::EventGameState>("EventsGameState");
  TraceFamily<EventManager::EventsButtons, CoreLibrary::EventButtons>("EventsButtons");
  TraceFamily<EventManager::EventsPopupWindow, CoreLibrary::EventPopupWindow>("EventsPopupWindow");
  if (auto* audio = engine.GetSystem<engine::AudioSystem>())
    audio->played().Add([](const engine::AudioPlayRecord& r) {
      automation::Trace("audio", {{"channel", r.channel},
                                  {"clip", r.clip},
                                  {"action", engine::AudioPlayActionName(r.action)}});
    });
}

}  // namespace brightway
