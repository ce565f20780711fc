/*
 * Mixes a snapshot into interleaved float output. Mix pairs voices with cursors that remember
 * their place in the clip, then works in blocks: RenderVoice adds a voice to its bus in the
 * scratch buffer, and MixBusesDown filters the buses and folds them into their parents until bus 0
 * is written out. Cursors and bus states carry over between calls, so the same snapshot can be
 * mixed several times in a row and the sound runs on.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr float kMaxPitch = 3.0f;

// Moves a cursor on without producing sound (muted voices keep their place in time).
bool Advance(double& position, double by, long long frames, bool loop) {
  position += by;
  if (position < static_cast<double>(frames)) return true;
  if (!loop) return false;
  position = std::fmod(position, static_cast<double>(frames));
  return true;
}

// In: clip channels, Out: output channels. Returns false when a non-looping clip ended.
template <int In, int Out>
bool Render(const float* data, long long frames, bool loop, double step, float gain,
            double& position, float* bus, int count) {
  const double end = static_cast<double>(frames);
  for (int i = 0; i < count; ++i) {
    long long i0 = static_cast<long long>(position);
    long long i1 = i0 + 1;
    // Samples between two frames are interpolated: 0.4 and 0.8 at position 2.25 give 0.5. After
    // the last frame a loop blends into its first one, while other clips fade into silence.
    bool haveNext = i1 < frames || loop;
    if (i1 >= frames) i1 = 0;
    float frac = static_cast<float>(position - static_cast<double>(i0));
    float s[In];
    for (int c = 0; c < In; ++c) {
      float a = data[i0 * In + c];
      float b = haveNext ? data[i1 * In + c] : 0.0f;
      s[c] = (a + (b - a) * frac) * gain;
    }
    if constexpr (Out == 1) {
      bus[i] += In == 1 ? s[0] : 0.5f * (s[0] + s[In - 1]);
    } else {
      // For a mono clip In - 1 is 0, so both sides get the same sample.
      bus[2 * i] += s[0];
      bus[2 * i + 1] += s[In - 1];
    }
    position += step;
    if (position >= end) {
      if (!loop) return false;
      // Keeps the fraction past the end, so the loop stays in time: position 100.5 in 100 frames
      // goes on at 0.5.
      position = std::fmod(position, end);
    }
  }
  return true;
}

}  // namespace

// The scratch buffer has room for kMaxBuses buses from the start, so it need not grow while
// mixing.
SoftwareMixer::SoftwareMixer(int sampleRate, int channels)
    : rate_(sampleRate),
      channels_(channels),
      scratch_(static_cast<size_t>(kMaxBuses) * kBlockFrames * static_cast<size_t>(channels)) {
  assert(sampleRate > 0 && (channels == 1 || channels == 2));
}

int SoftwareMixer::FindCursor(const MixVoice& voice) {
  for (int i = 0; i < kMaxVoices; ++i) {
    Cursor& c = cursors_[static_cast<size_t>(i)];
    if (!c.live || c.id != voice.id) continue;
    // The start time is taken up again only when the count changes; following it in every snapshot
    // would throw the sound back to its anchor each time.
    if (c.seek != voice.seek) {
      c.seek = voice.seek;
      c.position = std::max(0.0, voice.startSeconds) * c.clipRate;
      c.finished = c.position >= static_cast<double>(voice.clip->frameCount()) && !voice.loop;
    }
    return i;
  }
  return -1;
}

int SoftwareMixer::NewCursor(const MixVoice& voice) {
  for (int i = 0; i < kMaxVoices; ++i) {
    Cursor& c = cursors_[static_cast<size_t>(i)];
    if (c.live) continue;
    c = Cursor{};
    c.id = voice.id;
    c.seek = voice.seek;
    c.live = true;
    c.clipRate = voice.clip->sampleRate();
    // Seconds become clip frames: 1.5 s at 44100 Hz is frame 66150.
    c.position = std::max(0.0, voice.startSeconds) * c.clipRate;
    c.finished = c.position >= static_cast<double>(voice.clip->frameCount()) && !voice.loop;
    return i;
  }
  assert(false && "there are as many cursors as voices mixed");
  return -1;
}

void SoftwareMixer::RenderVoice(const MixVoice& voice, Cursor& cursor, float* bus, int frames) {
  // A finished cursor stays taken until its voice leaves the snapshot; freed earlier, the voice
  // would look new and play again.
  if (cursor.finished || voice.paused) return;
  const AudioClip& clip = *voice.clip;
  // Clip frames per output frame: a 44100 Hz clip on a 48000 Hz device at pitch 2 moves 1.8375
  // frames at a time.
  double step =
      clip.sampleRate() / static_cast<double>(rate_) * std::clamp(voice.pitch, 0.0f, kMaxPitch);
  if (std::isnan(step)) step = 0;
  bool going;
  if (voice.gain == 0.0f) {
    going = Advance(cursor.position, step * frames, clip.frameCount(), voice.loop);
  } else {
    const float* data = clip.samples().data();
    auto render = clip.channels() == 1 ? (channels_ == 1 ? Render<1, 1> : Render<1, 2>)
                                       : (channels_ == 1 ? Render<2, 1> : Render<2, 2>);
    going =
        render(data, clip.frameCount(), voice.loop, step, voice.gain, cursor.position, bus, frames);
  }
  cursor.finished = !going;
}

void SoftwareMixer::MixBusesDown(const MixSnapshot& snapshot, int busCount, float* out,
                                 int frames) {
  const size_t block = static_cast<size_t>(kBlockFrames) * static_cast<size_t>(channels_);
  const int samples = frames * channels_;
  // Runs from the last bus to the first: parents have lower numbers, so a bus has received its
  // children before it is filtered and passed on.
  for (int b = busCount - 1; b >= 0; --b) {
    const MixBus& bus = snapshot.buses[static_cast<size_t>(b)];
    BusState& state = buses_[static_cast<size_t>(b)];
    float* data = scratch_.data() + block * static_cast<size_t>(b);
    // Another group has taken this place, and the old one's filter memory must not leak into its
    // sound.
    if (state.key != bus.key) {
      state = BusState{};
      state.key = bus.key;
    }
    if (LowpassFilter::IsOpen(bus.lowpassHz, rate_)) {
      // Clears the memory once when the filter opens, so a later cut-off does not start from stale
      // samples.
      if (state.cutoff != 0) {
        state.cutoff = 0;
        for (auto& f : state.filter) f.Reset();
      }
    } else {
      if (state.cutoff != bus.lowpassHz) {
        state.cutoff = bus.lowpassHz;
        // Sets coefficients only; the filter memory stays, so the sound runs on through a moving
        // cut-off.
        for (auto& f : state.filter) f.SetCutoff(bus.lowpassHz, rate_);
      }
      for (int i = 0; i < samples; ++i) data[i] = state.filter[i % channels_].Process(data[i]);
    }
    float gain = bus.gain;
    if (b == 0) {
      // The level is limited only here; on the way a bus may exceed 1 and still be turned down by
      // a parent's gain.
      for (int i = 0; i < samples; ++i) out[i] = std::clamp(data[i] * gain, -1.0f, 1.0f);
    } else {
      int parent = bus.parent >= 0 && bus.parent < b ? bus.parent : 0;
      float* into = scratch_.data() + block * static_cast<size_t>(parent);
      for (int i = 0; i < samples; ++i) into[i] += data[i] * gain;
    }
  }
}

void SoftwareMixer::Mix(const MixSnapshot& snapshot, float* out, int frames) {
  const int voiceCount = std::min<int>(static_cast<int>(snapshot.voices.size()), kMaxVoices);
  const int busCount = std::clamp<int>(static_cast<int>(snapshot.buses.size()), 1, kMaxBuses);

  // Match the snapshot's voices with our cursors; cursors of voices that left are freed before
  // new voices take cursors.
  constexpr int kNew = -2;
  for (auto& c : cursors_) c.seen = false;
  for (int v = 0; v < voiceCount; ++v) {
    const MixVoice& voice = snapshot.voices[static_cast<size_t>(v)];
    int& slot = voiceCursor_[static_cast<size_t>(v)];
    // Here -1 marks a voice that is passed over while rendering, and kNew one that waits for a
    // cursor until the pass below.
    slot = -1;
    if (!voice.clip || voice.clip->frameCount() == 0) continue;
    slot = FindCursor(voice);
    if (slot >= 0)
      cursors_[static_cast<size_t>(slot)].seen = true;
    else
      slot = kNew;
  }
  for (auto& c : cursors_)
    if (!c.seen) c.live = false;
  for (int v = 0; v < voiceCount; ++v) {
    int& slot = voiceCursor_[static_cast<size_t>(v)];
    if (slot == kNew) slot = NewCursor(snapshot.voices[static_cast<size_t>(v)]);
  }

  const size_t block = static_cast<size_t>(kBlockFrames) * static_cast<size_t>(channels_);
  for (int done = 0; done < frames; done += kBlockFrames) {
    int count = std::min(kBlockFrames, frames - done);
    std::fill(scratch_.begin(), scratch_.begin() + static_cast<long>(block) * busCount, 0.0f);
    for (int v = 0; v < voiceCount; ++v) {
      int c = voiceCursor_[static_cast<size_t>(v)];
      if (c < 0) continue;
      const MixVoice& voice = snapshot.voices[static_cast<size_t>(v)];
      int bus = voice.bus >= 0 && voice.bus < busCount ? voice.bus : 0;
      RenderVoice(voice, cursors_[static_cast<size_t>(c)],
                  scratch_.data() + block * static_cast<size_t>(bus), count);
    }
    MixBusesDown(snapshot, busCount, out + static_cast<size_t>(done) * channels_, count);
  }
}

double SoftwareMixer::PositionSeconds(uint64_t id) const {
  // The value -1 stands both for an unknown id and for a sound that has ended.
  for (auto& c : cursors_)
    if (c.live && c.id == id) return c.finished ? -1.0 : c.position / c.clipRate;
  return -1.0;
}

}  // namespace engine
