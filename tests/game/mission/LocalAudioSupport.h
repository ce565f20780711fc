#pragma once
// The mission's own four audio sources and the headless backend's play log, for a mini-game test
// that checks its sounds without the application's AudioController.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/mission/MissionAudioSourceController.h"

namespace mission_test {

class LocalAudio {
 public:
  explicit LocalAudio(engine::Engine& engine) : audio_(engine.AddSystem<engine::AudioSystem>()) {
    engine::RegisterAudioTypes();
    auto* object = engine::GameObject::Create("MissionAudio");
    auto sources = std::make_unique<MissionAudioSourceController>();
    for (auto field :
         {&MissionAudioSourceController::Music, &MissionAudioSourceController::Sound,
          &MissionAudioSourceController::Voice, &MissionAudioSourceController::Sound_Action}) {
      auto* s = engine::GameObject::Create("Source", &object->transform())
                    ->AddComponent<engine::AudioSource>();
      s->SetPlayOnAwake(false);
      (*sources).*field = s;
    }
    object->AttachComponent(std::move(sources));
  }

  // A short silent clip of that name.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, 600, 1, std::vector<float>(60, 0.1f));
  }
  // How often a clip of that name was started since the last Clear.
  int Plays(const std::string& clip) const {
    int n = 0;
    for (auto& r : audio_.headless()->records())
      n += r.clip == clip && r.action != engine::AudioPlayAction::Stop;
    return n;
  }
  void Clear() { audio_.headless()->ClearRecords(); }

 private:
  engine::AudioSystem& audio_;
};

}  // namespace mission_test
