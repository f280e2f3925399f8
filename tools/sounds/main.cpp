// Writes the game's sound effects: `make_sounds assets/Services/Audio`.

#include <exception>
#include <filesystem>
#include <iostream>

#include "sounds.h"

int main(int argc, char** argv) {
  using namespace duovex::tools;
  if (argc != 2) {
    std::cerr << "Usage: make_sounds <folder>\n";
    return 2;
  }
  for (const Sound& sound : Sounds()) {
    const auto path = std::filesystem::path(argv[1]) / (sound.name + ".wav");
    try {
      WriteWave(path, Render(sound.notes, sound.loudness));
    } catch (const std::exception& error) {
      std::cerr << "Cannot write " << path << ": " << error.what() << "\n";
      return 1;
    }
  }
}
