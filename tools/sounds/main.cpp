// Writes the game's sound effects: `make_sounds assets/Services/Audio`.
// They share the key of C major, so that effects which overlap stay in tune.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "synth.h"

namespace duovex::tools {
namespace {

struct Sound {
  std::string name;
  double peak;
  std::vector<Note> notes;
};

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

// A low pop under a rising chime. The more lines clear, the longer the chime.
std::vector<Note> LineClear(const std::vector<double>& pitches) {
  std::vector<Note> notes = Run(pitches, 0.05, 0.24, 0.35);
  notes.push_back({.pitch = 55, .length = 0.12, .gain = 0.9, .glide = -10});
  return notes;
}

std::vector<Sound> Sounds() {
  return {
      {"click", 0.25, {{.pitch = 81, .length = 0.05, .glide = -5}}},
      {"move_fail", 0.3, Run({55, 52}, 0.08, 0.1, 0.6)},
      {"move_success",
       0.4,
       {{.pitch = 60, .length = 0.12, .glide = -7, .brightness = 0.5},
        {.pitch = 84, .length = 0.03, .gain = 0.25}}},
      {"new_batch", 0.18, Run({67, 67, 72}, 0.06, 0.07, 0.1)},
      {"brick_explode_1_a", 0.4, LineClear({72, 76, 79})},
      {"brick_explode_1_b", 0.4, LineClear({74, 77, 81})},
      {"brick_explode_1_c", 0.4, LineClear({71, 74, 79})},
      {"brick_explode_23_a", 0.45, LineClear({72, 76, 79, 84, 88})},
      {"brick_explode_23_b", 0.45, LineClear({72, 77, 81, 84, 89})},
      {"brick_explode_4_a", 0.5, LineClear({67, 72, 76, 79, 84, 88, 91})},
      {"brick_explode_4_b", 0.5, LineClear({69, 72, 77, 81, 84, 89, 93})},
      {"brick_explode_5", 0.55, LineClear({60, 67, 72, 76, 79, 84, 88, 91, 88, 96})},
      {"gameover", 0.4, Run({69, 64, 60, 57}, 0.17, 0.4, 0.25)},
      {"gameover_highscore", 0.5, Run({67, 72, 76, 79, 76, 79, 84}, 0.11, 0.4, 0.5)},
      {"new_record", 0.4, Run({84, 91, 84, 91, 96}, 0.07, 0.25, 0.1)},
      {"play_btn", 0.35, Run({72, 79}, 0.08, 0.18, 0.4)},
      {"rotate_piece", 0.3, {{.pitch = 64, .length = 0.2, .glide = 19}}},
      {"undo_power_up",
       0.3,
       {{.pitch = 81, .length = 0.14, .glide = -9},
        {.start = 0.09, .pitch = 76, .length = 0.2, .glide = -12}}},
  };
}

}  // namespace
}  // namespace duovex::tools

int main(int argc, char** argv) {
  using namespace duovex::tools;
  if (argc != 2) {
    std::cerr << "Usage: make_sounds <folder>\n";
    return 2;
  }
  for (const Sound& sound : Sounds()) {
    const auto path = std::filesystem::path(argv[1]) / (sound.name + ".wav");
    try {
      WriteWave(path, Render(sound.notes, sound.peak));
    } catch (const std::exception&) {
      std::cerr << "Cannot write " << path << "\n";
      return 1;
    }
  }
}
