/*
 * Starts, times and lists the sounds of one scene object. Play and PlayOneShot create entries
 * through NewSound, register the source with the audio system and report the action. Each frame
 * the system calls Advance, which moves positions and removes what has ended, then AppendVoices,
 * which turns the rest into mixer voices. The position is the game's own clock for a sound; the
 * mixer runs a separate one and is steered only through the anchor and the seek count.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerGroupField.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Accumulated frame times miss a clip's end by rounding; this is far below one sample.
constexpr double kEndTolerance = 1e-6;

// One counter for all sources, since the mixer tells sounds apart by id alone.
uint64_t NextSoundId() {
  static uint64_t next = 0;
  return ++next;
}

// A float field that goes through its setter, so authored values are limited like set ones.
template <void (AudioSource::*Set)(float), float (AudioSource::*Get)() const>
bool ReadLimited(AudioSource& s, const Json& j, LoadContext& ctx, const std::string& path) {
  // Reads into a copy of the current value, so a failed read leaves the source as it was.
  float value = (s.*Get)();
  if (!FieldCodec<float>::Read(j, value, ctx, path)) return false;
  (s.*Set)(value);
  return true;
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& b) {
  b.Field("clip", &AudioSource::m_clip)
      .Field("loop", &AudioSource::m_loop)
      .CustomField("volume", ReadLimited<&AudioSource::SetVolume, &AudioSource::volume>)
      .CustomField("pitch", ReadLimited<&AudioSource::SetPitch, &AudioSource::pitch>)
      .Field("mute", &AudioSource::m_mute)
      .Field("playOnAwake", &AudioSource::m_playOnAwake)
      .Field("output", &AudioSource::m_output)
      .Op("Play", &AudioSource::Play)
      .Op("Stop", &AudioSource::Stop)
      .Op("Pause", &AudioSource::Pause)
      .Op("UnPause", &AudioSource::UnPause)
      .OpWith<std::shared_ptr<AudioClip>>(
          "PlayOneShot", [](AudioSource& s, std::shared_ptr<AudioClip> c) { s.PlayOneShot(c); })
      .FloatProperty(
          "volume", [](AudioSource& s) { return s.volume(); },
          [](AudioSource& s, float v) { s.SetVolume(v); })
      .FloatProperty(
          "pitch", [](AudioSource& s) { return s.pitch(); },
          [](AudioSource& s, float v) { s.SetPitch(v); });
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == m_clip) return;
  m_clip = std::move(clip);
  main_.reset();
  // A start time chosen for the old clip does not carry over to the new one.
  startAt_ = 0;
}

void AudioSource::SetVolume(float volume) {
  // std::clamp would let NaN through, so NaN is turned away first and the old value stays.
  if (!std::isnan(volume)) m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isnan(pitch)) m_pitch = std::clamp(pitch, 0.0f, kMaxPitch);
}

AudioSource::Sound AudioSource::NewSound(std::shared_ptr<const AudioClip> clip, double position,
                                         float volumeScale) {
  Sound s;
  s.id = NextSoundId();
  s.clip = std::move(clip);
  s.position = position;
  s.anchor = position;
  s.volumeScale = volumeScale;
  return s;
}

AudioSystem* AudioSource::system() const {
  AudioSystem* s = engine().GetSystem<AudioSystem>();
  static bool warned = false;
  if (!s && !warned) {
    warned = true;
    Log::Warning("The engine has no AudioSystem: sounds never advance and never end");
  }
  return s;
}

void AudioSource::Report(const AudioClip* clip, AudioPlayAction action) const {
  if (AudioSystem* s = system()) s->Report(*this, clip ? clip->name() : std::string(), action);
}

void AudioSource::WarnOnce(bool& warned, const char* what) {
  if (warned) return;
  warned = true;
  Log::Warning("AudioSource on " + gameObject().FullPath() + " " + what, &gameObject());
}

void AudioSource::Play() {
  if (!m_clip) {
    WarnOnce(warnedNoClip_, "has no clip; nothing is played");
    return;
  }
  // The new sound has a new id, which makes the mixer start afresh even for the same clip.
  main_ = NewSound(m_clip, std::min<double>(startAt_, m_clip->lengthSeconds()), 1.0f);
  startAt_ = 0;
  // The flag is shared, so playing also resumes one-shots that were paused.
  paused_ = false;
  if (AudioSystem* s = system()) s->Track(*this);
  Report(m_clip.get(), AudioPlayAction::Play);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    WarnOnce(warnedNoOneShotClip_, "was asked for a one-shot without a clip; nothing is played");
    return;
  }
  // Scales above 1 are kept: volume 0.5 with scale 2 gives a gain of 1.
  float scale = std::isnan(volumeScale) ? 1.0f : std::max(0.0f, volumeScale);
  const AudioClip* raw = clip.get();
  oneShots_.push_back(NewSound(std::move(clip), 0, scale));
  if (AudioSystem* s = system()) s->Track(*this);
  Report(raw, AudioPlayAction::OneShot);
}

void AudioSource::Stop() {
  // Reported before Silence, which drops the clip whose name is needed. Without a main sound, the
  // newest one-shot stands for the rest.
  if (hasSounds())
    Report(main_ ? main_->clip.get() : oneShots_.back().clip.get(), AudioPlayAction::Stop);
  Silence();
}

void AudioSource::Silence() {
  main_.reset();
  oneShots_.clear();
  paused_ = false;
  startAt_ = 0;
}

void AudioSource::Pause() {
  // A silent source does not take the flag; otherwise a later PlayOneShot, which leaves the flag
  // alone, would start paused.
  if (hasSounds()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return hasSounds() && !paused_; }

float AudioSource::time() const { return static_cast<float>(main_ ? main_->position : startAt_); }

void AudioSource::SetTime(float seconds) {
  if (std::isnan(seconds)) return;
  double length = m_clip ? m_clip->lengthSeconds() : 0.0;
  double t = std::clamp<double>(seconds, 0.0, length);
  if (main_) {
    main_->position = t;
    main_->anchor = t;
    // The id stays the same, so the changed count is what tells the mixer to jump to the new
    // anchor.
    ++main_->seek;
  } else {
    startAt_ = t;
  }
}

void AudioSource::OnEnable() {
  if (m_playOnAwake && m_clip) Play();
}

// Not reported as a stop: unloading a scene silences its sources without anyone asking.
void AudioSource::OnDisable() { Silence(); }

void AudioSource::Advance(double seconds) {
  if (paused_) return;
  const double step = seconds * m_pitch;
  if (main_) {
    double length = main_->clip->lengthSeconds();
    main_->position += step;
    // At pitch 1.5 a frame of 0.02 s moves 0.03 clip seconds; in a 2 s loop 1.99 becomes 2.02 and
    // wraps to 0.02. A clip of length zero takes the other branch and ends, as fmod by zero gives
    // NaN.
    if (m_loop && length > 0) {
      if (main_->position >= length) main_->position = std::fmod(main_->position, length);
    } else if (main_->position >= length - kEndTolerance) {
      main_.reset();
    }
  }
  for (auto& s : oneShots_) s.position += step;
  std::erase_if(oneShots_, [](const Sound& s) {
    return s.position >= s.clip->lengthSeconds() - kEndTolerance;
  });
}

void AudioSource::AppendVoices(std::vector<MixVoice>& out, int bus) const {
  // Muted sounds are still listed, with gain 0, so the mixer keeps their place for when the mute
  // ends.
  const float gain = m_mute ? 0.0f : m_volume;
  auto add = [&](const Sound& s, bool loop) {
    MixVoice v;
    v.id = s.id;
    v.clip = s.clip;
    v.startSeconds = s.anchor;
    v.seek = s.seek;
    v.gain = gain * s.volumeScale;
    v.pitch = m_pitch;
    v.loop = loop;
    v.paused = paused_;
    v.bus = bus;
    out.push_back(std::move(v));
  };
  if (main_) add(*main_, m_loop);
  for (auto& s : oneShots_) add(s, false);
}

}  // namespace engine
