// A tiny additive synthesiser: enough for soft taps, plucks and chimes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace duovex::tools {

// One struck note that fades away.
struct Note {
  double start = 0;         // Seconds into the sound.
  double pitch = 69;        // MIDI note number; 69 is 440 Hz.
  double length = 0.2;      // Seconds until it is silent.
  double gain = 1;          // Relative to the sound's other notes.
  double glide = 0;         // Semitones that the pitch moves over the note's length.
  double brightness = 0.2;  // Strength of the overtones, from 0 to 1.
};

// Mixes the notes into mono samples whose loudest reaches `peak` (1 is full scale).
std::vector<std::int16_t> Render(const std::vector<Note>& notes, double peak);

// Throws when the file cannot be written.
void WriteWave(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);

}  // namespace duovex::tools
