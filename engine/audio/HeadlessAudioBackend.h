#pragma once
// No sound at all: keeps the last snapshot and a list of the latest plays for tests and the
// trace. Play positions advance with the frame clock in the audio system, as in a window.
#include <cstddef>
#include <deque>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudioBackend : public AudioBackend {
 public:
  // The list keeps the newest records only, so a long run does not grow without end.
  static constexpr size_t kMaxRecords = 10000;

  const char* name() const override { return "headless"; }
  int sampleRate() const override { return 48000; }
  void Submit(MixSnapshot& snapshot) override { std::swap(last_, snapshot); }
  void SetPaused(bool paused) override { paused_ = paused; }
  void Record(const AudioPlayRecord& record) override;

  const MixSnapshot& lastSnapshot() const { return last_; }
  bool paused() const { return paused_; }
  const std::deque<AudioPlayRecord>& records() const { return records_; }
  void ClearRecords() { records_.clear(); }

 private:
  MixSnapshot last_;
  bool paused_ = false;
  std::deque<AudioPlayRecord> records_;
};

}  // namespace engine
