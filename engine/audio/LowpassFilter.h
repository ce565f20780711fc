#pragma once
// A second-order (12 dB per octave) Butterworth low-pass for one channel: enough to make music
// sound muffled behind a voice, cheap enough to run on every group.
#include <cmath>

namespace engine {

class LowpassFilter {
 public:
  // Cut-offs at or above 45% of the sample rate leave the sound untouched.
  static bool IsOpen(float cutoffHz, int sampleRate) {
    return !(cutoffHz > 0) || cutoffHz >= 0.45f * static_cast<float>(sampleRate);
  }

  void SetCutoff(float cutoffHz, int sampleRate) {
    constexpr double kTwoPi = 6.28318530717958647692;
    constexpr double kQ = 0.70710678118654752;  // Butterworth: flat pass band, no peak
    double w0 = kTwoPi * cutoffHz / sampleRate;
    double cosW = std::cos(w0), alpha = std::sin(w0) / (2.0 * kQ);
    double a0 = 1.0 + alpha;
    b0_ = static_cast<float>((1.0 - cosW) / 2.0 / a0);
    b1_ = static_cast<float>((1.0 - cosW) / a0);
    b2_ = b0_;
    a1_ = static_cast<float>(-2.0 * cosW / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
  }

  void Reset() { z1_ = z2_ = 0; }

  // Transposed direct form II: two state values, stable with float coefficients.
  float Process(float x) {
    float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

}  // namespace engine
