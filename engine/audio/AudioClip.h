#pragma once
// A sound loaded from a WAV file: float samples in [-1, 1], interleaved when stereo, at the
// file's own rate. Mixing resamples on the fly, so pitch and rate are one step and a clip is
// never copied per device. Immutable once loaded: the audio thread reads it without locks.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetStore;

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  // The file's stem ("click" for "audio/ui/click.wav").
  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  long long frameCount() const { return frameCount_; }
  // Seconds at pitch 1.
  double lengthSeconds() const { return static_cast<double>(frameCount_) / sampleRate_; }
  float length() const { return static_cast<float>(lengthSeconds()); }
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  long long frameCount_;
  std::vector<float> samples_;
};

// The asset loader: reads a content path, logs "Cannot load sound <path>: <reason>" and returns
// null when the file is missing or not a WAV this engine reads.
std::shared_ptr<AudioClip> LoadAudioClip(AssetStore& store, const std::string& path);

}  // namespace engine
