// Writes the game's sound effects: `make_sounds assets/Services/Audio`.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "sounds.h"

namespace {

constexpr char kUsage[] = "Usage: make_sounds <folder>\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace duovex::tools;
  const std::string_view folder = argc == 2 ? argv[1] : "";
  if (folder == "--help" || folder == "-h") {
    std::cout << kUsage;
    return 0;
  }
  // A folder whose name starts with a dash is given as ./-name.
  if (folder.empty() || folder.starts_with('-')) {
    std::cerr << kUsage;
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
