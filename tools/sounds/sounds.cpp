#include "sounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace duovex::tools {
namespace {

// The pitches one after another, `step` seconds apart; the last one rings twice as long.
std::vector<Note> Run(const std::vector<double>& pitches, double step, double length,
                      double brightness) {
  std::vector<Note> notes;
  for (double pitch : pitches) {
    notes.push_back({.start = step * static_cast<double>(notes.size()),
                     .pitch = pitch,
                     .length = length,
                     .brightness = brightness});
  }
  notes.back().length *= 2;
  return notes;
}

// Adds each note again an octave up, `gain` as strong: an overtone that a phone's speaker still
// plays where it cannot play the note itself.
std::vector<Note> WithOctave(std::vector<Note> notes, double gain) {
  const std::size_t count = notes.size();
  for (std::size_t i = 0; i < count; ++i) {
    Note octave = notes[i];
    octave.pitch += 12;
    octave.gain *= gain;
    notes.push_back(octave);
  }
  return notes;
}

// A low pop under a rising chime. The more lines clear, the longer the chime.
std::vector<Note> LineClear(const std::vector<double>& pitches) {
  std::vector<Note> notes = Run(pitches, 0.05, 0.24, 0.35);
  notes.push_back({.pitch = 55, .length = 0.12, .gain = 0.9, .glide = -10});
  return notes;
}

// Starts each note at its own point of its cycle, so that sounds which start together do not add up
// in phase. The points follow from the name, so that the files come out the same every time.
Sound Staggered(Sound sound) {
  std::uint32_t seed = 2166136261;
  for (char c : sound.name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619;
  double point = seed / 4294967296.0;
  for (Note& note : sound.notes) {
    note.phase = point;
    point = std::fmod(point + std::numbers::phi, 1);
  }
  return sound;
}

}  // namespace

// Each sound has enough above 500 Hz, where a phone's speaker starts, to lose at most 6 dB there.
// At these levels the loudest sounds that can start together, a placement, a clear of five lines
// and the end of the game, still leave headroom.
std::vector<Sound> Sounds() {
  std::vector<Sound> sounds = {
      {"click", -26.5, {{.pitch = 81, .length = 0.05, .glide = -5}}},
      {"move_fail", -23, WithOctave(Run({67, 64}, 0.08, 0.1, 0.6), 0.8)},
      {"move_success",
       -21,
       {{.pitch = 72, .length = 0.12, .glide = -7, .brightness = 0.7},
        {.pitch = 84, .length = 0.03, .gain = 0.25}}},
      {"new_batch", -26, WithOctave(Run({67, 67, 72}, 0.06, 0.07, 0.1), 0.5)},
      {"brick_explode_1_a", -20, LineClear({72, 76, 79})},
      {"brick_explode_1_b", -20, LineClear({74, 77, 81})},
      {"brick_explode_1_c", -20, LineClear({71, 74, 79})},
      {"brick_explode_23_a", -19.3, LineClear({72, 76, 79, 84, 88})},
      {"brick_explode_23_b", -19.3, LineClear({72, 77, 81, 84, 89})},
      {"brick_explode_4_a", -18.4, LineClear({67, 72, 76, 79, 84, 88, 91})},
      {"brick_explode_4_b", -18.4, LineClear({69, 72, 77, 81, 84, 89, 93})},
      {"brick_explode_5", -16.2, LineClear({60, 67, 72, 76, 79, 84, 88, 91, 88, 96})},
      {"gameover", -16, Run({81, 76, 72, 69}, 0.17, 0.4, 0.4)},
      {"gameover_highscore", -16, Run({67, 72, 76, 79, 76, 79, 84}, 0.11, 0.4, 0.5)},
      {"new_record", -20, Run({72, 79, 72, 79, 84}, 0.07, 0.25, 0.25)},
      {"play_btn", -19, Run({72, 79}, 0.08, 0.18, 0.4)},
      {"rotate_piece", -20.4, {{.pitch = 76, .length = 0.2, .glide = 19}}},
      {"undo_power_up",
       -20.6,
       {{.pitch = 81, .length = 0.14, .glide = -9},
        {.start = 0.09, .pitch = 76, .length = 0.2, .glide = -12}}},
  };
  for (Sound& sound : sounds) sound = Staggered(std::move(sound));
  return sounds;
}

}  // namespace duovex::tools
