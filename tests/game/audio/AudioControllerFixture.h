/*
 * Lets tests drive an audio controller frame by frame and compare what it played as plain strings.
 * The constructor adds the audio system, loads the mixer and only then builds the controller,
 * because each source looks up its output group in that mixer. Clips are registered under a path
 * as well as returned, so the same clip can be requested by pointer or by path. Reading the play
 * log also empties it, so a test can check one stretch of playback at a time.
 */
#pragma once
// An audio controller on four sources routed through the shipped mixer, with the headless
// backend's play log.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "game/audio/AudioController.h"
#include "tests/support/EngineFixture.h"

class AudioControllerTest : public testing_support::EngineTest {
 protected:
  static constexpr int kClipRate = 600;  // ten samples per frame

  AudioControllerTest() : audio_(engine_.AddSystem<engine::AudioSystem>()) {
    engine::RegisterAudioTypes();
    mixer_ = engine_.assets().Load<engine::AudioMixer>("audio/mixer.json");
    controller_ = MakeController("AudioController");
  }

  AudioController* MakeController(const std::string& name) {
    auto* object = engine::GameObject::Create(name);
    auto* c = object->AddComponent<AudioController>();
    // Music alone starts at 0.8, so a volume restored to the stored value can be told from the
    // default of 1.
    c->sourceMusic = AddSource(*object, "Music", "Music", 0.8f);
    // The object is called Effect but its group is Sound, and Sound is the channel the tests
    // expect in the play log.
    c->sourceEffect = AddSource(*object, "Effect", "Sound");
    c->sourceVoice = AddSource(*object, "Voice", "Voice");
    c->sourceSound_Action = AddSource(*object, "Action", "Action");
    c->audioMixer = mixer_;
    return c;
  }

  engine::AudioSource* AddSource(engine::GameObject& parent, const std::string& name,
                                 const std::string& group, float volume = 1) {
    auto* s =
        engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::AudioSource>();
    // Keeps the sources from starting by themselves, so the log holds just what the controller
    // asked for.
    s->SetPlayOnAwake(false);
    s->SetVolume(volume);
    s->SetOutputAudioMixerGroup(engine::AudioMixerGroupRef::Find(mixer_, group));
    return s;
  }

  // A silent clip of whole frames, also available under "audio/test/<name>.wav".
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
    // One channel, so samples equal frames: 10 seconds give 6000. A fractional count is cut down
    // to a whole number.
    auto clip = std::make_shared<engine::AudioClip>(
        name, kClipRate, 1, std::vector<float>(static_cast<size_t>(seconds * kClipRate), 0.1f));
    engine_.assets().Put<engine::AudioClip>("audio/test/" + name + ".wav", clip);
    return clip;
  }

  // "channel action clip" of every play since the last call.
  std::vector<std::string> TakePlays() {
    std::vector<std::string> out;
    for (auto& r : audio_.headless()->records())
      out.push_back(r.channel + " " + engine::AudioPlayActionName(r.action) + " " + r.clip);
    audio_.headless()->ClearRecords();
    return out;
  }
  float MixerValue(const std::string& parameter) const {
    float v = 0;
    // An unknown parameter would leave v at 0, which is also a valid level, so the lookup itself
    // is checked.
    EXPECT_TRUE(mixer_->GetFloat(parameter, v)) << parameter;
    return v;
  }
  engine::AudioSource& music() { return *controller_->sourceMusic; }
  engine::AudioSource& voice() { return *controller_->sourceVoice; }

  engine::AudioSystem& audio_;
  std::shared_ptr<engine::AudioMixer> mixer_;
  AudioController* controller_ = nullptr;
};
