#include <fcntl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "consent/deletion_mark.h"
#include "support/held_folders.h"
#include "tests/support/temp_folder.h"

namespace duovex::consent {
namespace {

namespace fs = std::filesystem;

// The mark is removed from the data folder that the game holds, whatever stands at the folder's
// name by then, so that a deletion turned down is not asked again at the next start.
TEST(DeletionMark, IsRemovedFromTheHeldFolderWhateverTookItsName) {
  const test::TempFolder home;
  const fs::path data = home.Path() / "duovex";
  const fs::path moved = home.Path() / "moved";
  fs::create_directory(data);
  support::HeldFolders folders;
  folders.Hold(data, open(data.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  ASSERT_FALSE(WriteDeletionMark(data, {"player", false, {{"userId", "player"}}}));
  fs::rename(data, moved);
  fs::create_directory(data);
  std::ofstream(data / DeletionMark::kFileName) << "decoy";

  EXPECT_FALSE(RemoveDeletionMark(data));
  EXPECT_FALSE(fs::exists(moved / DeletionMark::kFileName));
  // By name, as what is below the held folder's name is no longer the folder.
  std::string decoy;
  std::ifstream(data / DeletionMark::kFileName) >> decoy;
  EXPECT_EQ(decoy, "decoy");
}

}  // namespace
}  // namespace duovex::consent
