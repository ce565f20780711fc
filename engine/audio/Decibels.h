#pragma once
// Mixer volumes are written in decibels; -80 dB and below is silence.
#include <cmath>

namespace engine {

inline constexpr float kSilenceDecibels = -80.0f;

inline float DecibelsToGain(float decibels) {
  if (!(decibels > kSilenceDecibels)) return 0.0f;  // NaN is silence too
  return std::pow(10.0f, decibels / 20.0f);
}

inline float GainToDecibels(float gain) {
  if (!(gain > 0.0f)) return kSilenceDecibels;
  float db = 20.0f * std::log10(gain);
  return db < kSilenceDecibels ? kSilenceDecibels : db;
}

}  // namespace engine
