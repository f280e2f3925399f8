// The game's sound effects, as notes. They share the key of C major, so that effects which overlap
// stay in tune.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace duovex::tools {

struct Sound {
  std::string name;
  double loudness;  // Of the loudest 50 ms, in dB below full scale.
  std::vector<Note> notes;
};

std::vector<Sound> Sounds();

}  // namespace duovex::tools
