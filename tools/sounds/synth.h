// A tiny additive synthesiser: enough for soft taps, plucks and chimes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace duovex::tools {

inline constexpr int kSampleRate = 22050;

// One struck note that fades away.
struct Note {
  double start = 0;         // Seconds into the sound.
  double pitch = 69;        // MIDI note number; 69 is 440 Hz.
  double length = 0.2;      // Seconds until it is silent.
  double gain = 1;          // Relative to the sound's other notes.
  double glide = 0;         // Semitones that the pitch moves over the note's length.
  double brightness = 0.2;  // Strength of the overtones, from 0 to 1.
  double phase = 0;         // Where in its cycle the note starts, from 0 to 1.
};

// Mixes the notes into mono samples whose loudest 50 ms reach `loudness` (dB below full scale).
// Throws when that would clip.
std::vector<std::int16_t> Render(const std::vector<Note>& notes, double loudness);

// The samples as a WAV file.
std::string EncodeWave(const std::vector<std::int16_t>& samples);

// Throws when the file cannot be written.
void WriteWave(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);

}  // namespace duovex::tools
