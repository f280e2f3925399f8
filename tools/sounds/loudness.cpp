/*
 * Measures how loud samples are and imitates a small speaker. Normalised brings 16-bit samples to
 * the full scale of 1 that Loudness reads its decibels against, and the output of
 * ThroughSmallSpeaker can go back into Loudness to show what the speaker costs.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "synth.h"

namespace duovex::tools {
namespace {

constexpr double kWindowSeconds = 0.05;
constexpr double kSpeakerHertz = 500;

// A second-order Butterworth high-pass filter.
std::vector<double> HighPass(std::span<const double> in, double hertz) {
  const double w = 2 * std::numbers::pi * hertz / kSampleRate;
  const double alpha = std::sin(w) / std::numbers::sqrt2;
  const double a0 = 1 + alpha;
  const double b0 = (1 + std::cos(w)) / 2 / a0;
  const double b1 = -2 * b0;
  const double a1 = -2 * std::cos(w) / a0;
  const double a2 = (1 - alpha) / a0;
  std::vector<double> out(in.size());
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    // The coefficient of x2 equals b0, so it has no variable of its own. The filter starts as if
    // silence came before the first sample.
    out[i] = b0 * in[i] + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
    x2 = std::exchange(x1, in[i]);
    y2 = std::exchange(y1, out[i]);
  }
  return out;
}

}  // namespace

std::vector<double> Normalised(std::span<const std::int16_t> samples) {
  std::vector<double> out;
  out.reserve(samples.size());
  for (std::int16_t sample : samples) out.push_back(sample / 32768.0);
  return out;
}

double Loudness(std::span<const double> samples) {
  const std::size_t window =
      std::min(samples.size(), static_cast<std::size_t>(kWindowSeconds * kSampleRate));
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i] * samples[i];
    // Drops the sample that has just left the window, so the work for each sample does not grow
    // with the window's length.
    if (i >= window) sum -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, sum);
  }
  // The floor keeps the logarithm finite for silence, and the 1 avoids a division by zero: no
  // samples at all read as -200 dB.
  return 10 * std::log10(std::max(loudest, 1e-20) /
                         static_cast<double>(std::max<std::size_t>(window, 1)));
}

std::vector<double> ThroughSmallSpeaker(std::span<const double> samples) {
  return HighPass(HighPass(samples, kSpeakerHertz), kSpeakerHertz);
}

}  // namespace duovex::tools
