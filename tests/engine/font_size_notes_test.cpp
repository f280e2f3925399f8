/*
 * Lays text out through a running engine and reads back the font sizes noted in its cache, then
 * feeds the reader a damaged file and an overlong list.
 */
#include "engine/text/font_size_notes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/engine_harness.h"
#include "tests/support/temp_folder.h"

namespace duovex::engine {
namespace {

using Sizes = std::vector<TextLayout::FontSize>;

void LayOut(float size, bool bold, std::string font_family = {}) {
  TextLayout({.text = "12", .style = {.size = size, .bold = bold}, .font_family = font_family});
}

// A file replaced by a new one gets another inode number, so an equal number shows it was not
// replaced. 0 stands for a file that cannot be read.
ino_t FileNumber(const std::filesystem::path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST(FontSizeNotes, AStartKeepsTheSizesItsFirstStepsLaidOutForTheNext) {
  const test::TempFolder cache;
  const std::filesystem::path notes = cache.Path() / "font_sizes";
  test::EngineHarness app({.cache_folder = cache.Path()});
  // Noted as 30, so the later bold 30 adds no second entry. The size in a named font and the 70
  // laid out after three steps are left out.
  LayOut(30.4f, true);
  app.Step();
  LayOut(44, false);
  LayOut(30, true);
  LayOut(18, false, "Noto Sans Mono");
  app.Step(2);
  LayOut(70, true);
  app.Step();
  EXPECT_EQ(ReadFontSizeNotes(notes), (Sizes{{true, 30}, {false, 44}}));

  // A start that lays out nothing new leaves the file as it is.
  const ino_t kept = FileNumber(notes);
  app.Restart();
  LayOut(30, true);
  LayOut(44, false);
  app.Step(3);
  EXPECT_EQ(FileNumber(notes), kept);
}

TEST(FontSizeNotes, ADamagedFileGivesOnlyTheSizesThatReadWell) {
  const test::TempFolder cache;
  const std::filesystem::path notes = cache.Path() / "font_sizes";
  EXPECT_TRUE(ReadFontSizeNotes(notes).empty());
  // Unknown weights and sizes out of range are skipped, but "bold x" ends the reading, so the bold
  // 40 after it is lost.
  std::ofstream(notes) << "bold 52\nheavy 30\nplain -4\nplain 99999\nplain 20\nbold x\nbold 40\n";
  EXPECT_EQ(ReadFontSizeNotes(notes), (Sizes{{true, 52}, {false, 20}}));

  // Of 100 entries 32 remain; equal ones are not merged.
  KeepFontSizeNotes(notes, Sizes(100, {true, 12}));
  EXPECT_EQ(ReadFontSizeNotes(notes).size(), 32u);
}

}  // namespace
}  // namespace duovex::engine
