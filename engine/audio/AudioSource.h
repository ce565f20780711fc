#pragma once
// Plays clips on a scene object: one main sound (Play, optionally looping) and any number of
// overlapping one-shots, all sharing the source's volume, pitch, mute and output group.
// Positions advance once per frame in the audio system (see docs/audio.md).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixSnapshot.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  static constexpr float kMaxPitch = 3.0f;
  static void Describe(TypeBuilder<AudioSource>& b);

  const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
  // A different clip ends the main sound (one-shots go on).
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  float volume() const { return m_volume; }
  void SetVolume(float volume);  // 0..1
  float pitch() const { return m_pitch; }
  void SetPitch(float pitch);  // 0..3; 2 plays twice as fast and an octave higher
  bool mute() const { return m_mute; }
  void SetMute(bool mute) { m_mute = mute; }
  bool playOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
  const AudioMixerGroupRef& outputAudioMixerGroup() const { return m_output; }
  void SetOutputAudioMixerGroup(AudioMixerGroupRef group) { m_output = std::move(group); }

  // Plays the clip from the start (or from a time set while stopped), replacing the main sound.
  void Play();
  // Plays a clip once over whatever else the source plays.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Ends the main sound and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Something plays and the source is not paused.
  bool isPlaying() const;
  // The main sound's position in clip seconds.
  float time() const;
  void SetTime(float seconds);
  // The clip's length in seconds at pitch 1; 0 without a clip.
  float clipLength() const { return m_clip ? m_clip->length() : 0.0f; }

  void OnEnable() override;
  void OnDisable() override;

  // For the audio system: moves every sound on by `seconds` of playback at the source's pitch,
  // and lists what plays.
  void Advance(double seconds);
  bool hasSounds() const { return main_.has_value() || !oneShots_.empty(); }
  void AppendVoices(std::vector<MixVoice>& out, int bus) const;

 private:
  struct Sound {
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // clip seconds
    // Where it was started or last moved to: the mixer starts there, so the device plays a
    // sound from its beginning even though it hears of it a frame late.
    double anchor = 0;
    float volumeScale = 1;
    uint32_t seek = 0;
  };
  Sound NewSound(std::shared_ptr<const AudioClip> clip, double position, float volumeScale);
  void Silence();
  AudioSystem* system() const;
  void Report(const AudioClip* clip, AudioPlayAction action) const;
  void WarnOnce(bool& warned, const char* what);

  std::shared_ptr<AudioClip> m_clip;
  bool m_loop = false;
  float m_volume = 1;
  float m_pitch = 1;
  bool m_mute = false;
  bool m_playOnAwake = true;
  AudioMixerGroupRef m_output;

  std::optional<Sound> main_;
  std::vector<Sound> oneShots_;
  bool paused_ = false;
  double startAt_ = 0;  // where the next Play starts
  bool warnedNoClip_ = false;
  bool warnedNoOneShotClip_ = false;
};

}  // namespace engine
