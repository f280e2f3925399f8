/*
 * Makes a uniquely named folder and deletes it, contents and all, at the end.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace duovex::test {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "duovex-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace duovex::test
