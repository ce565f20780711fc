/*
 * Measures one parsed clip in a single call that keeps no state between clips. The peak comes from
 * the raw samples, the loudness from samples sent through two filters per channel, squared, summed
 * over the channels and averaged over overlapping blocks. Two gating passes then choose the blocks
 * that count.
 */
#include "tools/validator/LoudnessMeter.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace validator {

namespace {

// Coefficients are already divided by a0. The history belongs to one signal, so each channel needs
// its own filter, fed in sample order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Run(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two weighting filters designed for `rate` from their analogue shapes, so every clip rate
// is weighted alike (the usual coefficient tables hold only for 48 kHz).
Biquad HeadShelf(double rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(std::numbers::pi * f0 / rate);
  double vh = std::pow(10.0, gainDb / 20.0);
  double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The numerator 1, -2, 1 sums to zero, so a constant offset in the samples adds no lasting
// loudness.
Biquad LowCut(double rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  double k = std::tan(std::numbers::pi * f0 / rate);
  double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Zero power has no logarithm; -1e9 puts it under every gate. A power of 0.1 gives -10.691.
double Lufs(double power) { return power > 0 ? -0.691 + 10.0 * std::log10(power) : -1e9; }

}  // namespace

LoudnessMeasure MeasureLoudness(const engine::WavData& wav) {
  LoudnessMeasure out;
  if (wav.channels <= 0 || wav.sampleRate <= 0) return out;
  const size_t channels = static_cast<size_t>(wav.channels);
  const size_t frames = wav.samples.size() / channels;
  if (frames == 0) return out;

  double peak = 0.0;
  for (float s : wav.samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  if (peak > 0) out.peakDbfs = 20.0 * std::log10(peak);
  out.fullScale = peak >= 32767.0 / 32768.0;

  // Running sums of the weighted squares, all channels added (each with weight one).
  std::vector<double> sums(frames + 1, 0.0);
  // sums[i + 1] ends up as the weighted energy of the first i + 1 frames, so any block's energy is
  // one subtraction.
  for (size_t c = 0; c < channels; ++c) {
    Biquad shelf = HeadShelf(wav.sampleRate), cut = LowCut(wav.sampleRate);
    double running = 0.0;
    for (size_t i = 0; i < frames; ++i) {
      double y = cut.Run(shelf.Run(wav.samples[i * channels + c]));
      running += y * y;
      sums[i + 1] += running;
    }
  }

  const size_t block = static_cast<size_t>(0.4 * wav.sampleRate);
  // A step of 0 would keep the block loop from ending. At 48 kHz a block is 19200 frames and a
  // step 4800, so one second gives 7 blocks.
  const size_t step = std::max<size_t>(1, static_cast<size_t>(0.1 * wav.sampleRate));
  std::vector<double> powers;
  if (frames <= block) {
    powers.push_back(sums[frames] / static_cast<double>(frames));
  } else {
    for (size_t start = 0; start + block <= frames; start += step)
      powers.push_back((sums[start + block] - sums[start]) / static_cast<double>(block));
  }

  // Averages powers, not decibels. Blocks of 0.1 and 0.001 average 0.0505, or -13.7 LUFS; the
  // second gate at -23.7 drops the quieter one (-30.7), and the result is -10.7.
  auto gatedMean = [&](double threshold, size_t& kept) {
    double total = 0.0;
    kept = 0;
    for (double p : powers)
      if (Lufs(p) > threshold) {
        total += p;
        ++kept;
      }
    return kept ? total / static_cast<double>(kept) : 0.0;
  };
  size_t kept = 0;
  double ungated = gatedMean(-70.0, kept);
  if (kept == 0) return out;
  double mean = gatedMean(Lufs(ungated) - 10.0, kept);
  if (kept == 0) return out;
  out.integratedLufs = Lufs(mean);
  return out;
}

}  // namespace validator
