#pragma once
// Sound for the flow tests: the engine's audio system with its headless play log, an audio
// controller on an effects source, and clips the game settings can name. Tests read back the
// names of the clips played.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Engine.h"
#include "game/audio/AudioController.h"

namespace flow_test {

// The flow catalogue with more game settings, e.g. R"("soundWalkTap": "audio/test/walk.wav")".
inline std::string WithGameSettings(std::string catalogue, const std::string& fields) {
  const std::string anchor = R"("delayAutoStart": 2)";
  catalogue.insert(catalogue.find(anchor) + anchor.size(), ", " + fields);
  return catalogue;
}

class FlowAudio {
 public:
  explicit FlowAudio(engine::Engine& engine) : engine_(engine) {
    engine::RegisterAudioTypes();
    system_ = &engine.AddSystem<engine::AudioSystem>();
  }

  // A short clip under "audio/test/<name>.wav", kept alive for the whole test.
  std::string Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>(name, 600, 1, std::vector<float>(60, 0.1f));
    std::string path = "audio/test/" + name + ".wav";
    engine_.assets().Put<engine::AudioClip>(path, clip);
    clips_.push_back(clip);
    return path;
  }

  // The controller the game plays through; made once its scene is loaded.
  void MakeController() {
    auto* object = engine::GameObject::Create("AudioController");
    auto* controller = object->AddComponent<AudioController>();
    auto* effect = engine::GameObject::Create("Effect", &object->transform())
                       ->AddComponent<engine::AudioSource>();
    effect->SetPlayOnAwake(false);
    controller->sourceEffect = effect;
  }

  // The clips played since the last call, by name.
  std::vector<std::string> TakePlayed() {
    std::vector<std::string> out;
    for (auto& r : system_->headless()->records()) out.push_back(r.clip);
    system_->headless()->ClearRecords();
    return out;
  }

 private:
  engine::Engine& engine_;
  engine::AudioSystem* system_ = nullptr;
  std::vector<std::shared_ptr<engine::AudioClip>> clips_;
};

}  // namespace flow_test
