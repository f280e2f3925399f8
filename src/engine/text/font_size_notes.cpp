/*
 * Stores font sizes as text, one per line, such as "bold 40", and reads them back.
 */
#include "engine/text/font_size_notes.h"

#include <sstream>
#include <string>

#include "support/files.h"

namespace duovex::engine {
namespace {

// Bounds the work that a damaged file can cause.
constexpr std::size_t kMostSizes = 32;
constexpr int kLargestSize = 1000;

// Stops at the same count as the reader, so a longer list does not grow the file.
std::string Format(const std::vector<TextLayout::FontSize>& sizes) {
  std::string text;
  for (std::size_t i = 0; i < sizes.size() && i < kMostSizes; ++i) {
    text += (sizes[i].bold ? "bold " : "plain ") + std::to_string(sizes[i].size) + "\n";
  }
  return text;
}

}  // namespace

std::vector<TextLayout::FontSize> ReadFontSizeNotes(const std::filesystem::path& file) {
  std::vector<TextLayout::FontSize> sizes;
  std::istringstream lines(support::ReadFile(file).value_or(""));
  for (std::string weight; sizes.size() < kMostSizes && lines >> weight;) {
    int size = 0;
    // A missing or unreadable number ends the reading, while an unknown weight only loses its own
    // pair: "plain 40 thin 12 bold x" gives just plain 40.
    if (!(lines >> size)) break;
    if ((weight == "bold" || weight == "plain") && size > 0 && size <= kLargestSize) {
      sizes.push_back({weight == "bold", size});
    }
  }
  return sizes;
}

void KeepFontSizeNotes(const std::filesystem::path& file,
                       const std::vector<TextLayout::FontSize>& sizes) {
  const std::string text = Format(sizes);
  // A missing file equals no text, not even an empty one, so it is written.
  if (support::ReadFile(file) == text) return;
  std::error_code ignored;
  support::MakeFolders(file.parent_path(), ignored);
  // Only a cache: a start without it is merely slower.
  ignored = support::WriteFileAtomically(file, text, support::Durability::Cached);
}

}  // namespace duovex::engine
