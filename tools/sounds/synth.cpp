/*
 * Renders notes into 16-bit samples and writes them as a wave file. Render adds the notes into one
 * buffer of doubles, measures the result with Loudness and only then scales it to the wanted
 * level, so the gains of the notes set their balance and not the final volume. EncodeWave puts a
 * header before the samples, and WriteWave sends those bytes to disk.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "loudness.h"

namespace duovex::tools {
namespace {

constexpr double kAttackSeconds = 0.004;

// Rises quickly and falls to exactly zero, so that a note neither starts nor ends with a click.
double Envelope(double time, double progress) {
  return std::min(1.0, time / kAttackSeconds) * std::exp(-4 * progress) * (1 - progress);
}

void Mix(const Note& note, std::vector<double>& mix) {
  const auto first = static_cast<std::size_t>(note.start * kSampleRate);
  const auto count = static_cast<std::size_t>(note.length * kSampleRate);
  // Only ever grows, so a short note cannot cut off a longer one mixed before it.
  mix.resize(std::max(mix.size(), first + count));
  double phase = 2 * std::numbers::pi * note.phase;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double progress = time / note.length;
    const double hertz = 440 * std::exp2((note.pitch + note.glide * progress - 69) / 12);
    // Summed step by step because a glide moves the pitch from sample to sample; hertz * time
    // would apply the current pitch to the note's whole past.
    phase += 2 * std::numbers::pi * hertz / kSampleRate;
    const double overtones = std::sin(2 * phase) + 0.4 * std::sin(3 * phase);
    const double wave = std::sin(phase) + note.brightness * std::exp(-5 * progress) * overtones;
    mix[first + i] += note.gain * Envelope(time, progress) * wave;
  }
}

void PutLittleEndian(std::ostream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::vector<std::int16_t> Render(const std::vector<Note>& notes, double loudness) {
  std::vector<double> mix;
  for (const Note& note : notes) Mix(note, mix);

  // A mix measured at -14 dB and wanted at -20 is scaled by 10^(-6 / 20), about 0.5.
  const double scale = std::pow(10, (loudness - Loudness(mix)) / 20);
  double peak = 0;
  for (double sample : mix) peak = std::max(peak, std::abs(sample) * scale);
  // With the peak below 1 the rounded samples stay within INT16_MAX, so the cast below cannot
  // overflow.
  if (peak >= 1) throw std::range_error("The notes clip at that loudness.");

  std::vector<std::int16_t> samples;
  samples.reserve(mix.size());
  for (double sample : mix) {
    samples.push_back(static_cast<std::int16_t>(std::lround(sample * scale * INT16_MAX)));
  }
  return samples;
}

std::string EncodeWave(const std::vector<std::int16_t>& samples) {
  std::ostringstream out;
  const auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
  out << "RIFF";
  // The size counts what follows this field: 4 bytes of WAVE, 24 of format block and 8 that open
  // the data, then the samples.
  PutLittleEndian(out, 36 + data_size, 4);
  out << "WAVEfmt ";
  PutLittleEndian(out, 16, 4);               // Size of the format block.
  PutLittleEndian(out, 1, 2);                // Plain PCM.
  PutLittleEndian(out, 1, 2);                // Channels.
  PutLittleEndian(out, kSampleRate, 4);      // Samples a second.
  PutLittleEndian(out, kSampleRate * 2, 4);  // Bytes a second.
  PutLittleEndian(out, 2, 2);                // Bytes a sample.
  PutLittleEndian(out, 16, 2);               // Bits a sample.
  out << "data";
  PutLittleEndian(out, data_size, 4);
  for (std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  return std::move(out).str();
}

void WriteWave(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
  std::ofstream out;
  // Set before the open, so that a failed open throws as well.
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(path, std::ios::binary);
  out << EncodeWave(samples);
  // Closed by hand because the destructor would swallow an error from the last flush.
  out.close();
}

}  // namespace duovex::tools
