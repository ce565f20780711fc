/*
 * Turns a content path into a shared clip by locating, reading and parsing the file. The three
 * steps share one error string, and the first to fail stops the chain, so its reason is the one
 * logged.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/WavReader.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

namespace engine {

// The frame count is taken before samples is moved from, which holds because frameCount_ is
// declared ahead of samples_. A frame is one sample per channel: 88200 stereo samples make 44100
// frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frameCount_(static_cast<long long>(samples.size()) / channels),
      samples_(std::move(samples)) {
  assert(sampleRate > 0 && (channels == 1 || channels == 2));
}

namespace {
bool ReadBytes(const std::string& file, std::vector<uint8_t>& out, std::string& error) {
  std::error_code ec;
  // With the error_code overload a failing check returns false instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "file not found";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "read error";
    return false;
  }
  return true;
}
}  // namespace

std::shared_ptr<AudioClip> LoadAudioClip(AssetStore& store, const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string full, error;
  WavData wav;
  if (!store.Locate(path, full, error) || !ReadBytes(full, bytes, error) ||
      !ParseWav(bytes.data(), bytes.size(), wav, error)) {
    Log::Error("Cannot load sound " + path + ": " + error);
    return nullptr;
  }
  std::string name = std::filesystem::path(path).stem().string();
  return std::make_shared<AudioClip>(std::move(name), wav.sampleRate, wav.channels,
                                     std::move(wav.samples));
}

}  // namespace engine
