/*
 * Turns name and value pairs from the command line into the options of the test back end, starting
 * from the sample port and changing only what is named. Values with a fixed form go through a
 * parser of their own, while the country, region, legal version and elsewhere values are stored as
 * given. Files are read and the picture is built during parsing, so a value that fails there
 * throws before the caller gets any options.
 */
#include "tools/back_end/options.h"

#include <stdexcept>

#include "engine/graphics/bitmap.h"
#include "support/files.h"
#include "support/numbers.h"
#include "tests/support/picture_fixtures.h"

namespace duovex::tools {
namespace {

constexpr int kSamplePort = 8642;
constexpr int kLastPort = 65535;
// At about a kilobyte a MiB, the longest run whose picture the game still downloads.
constexpr int kLongestRun = 4000;

int ParsePort(const std::string& text) {
  const auto port = support::ParseInt(text);
  // The empty result is tested first, since the comparisons dereference it. Both 0 and 65535 pass.
  if (!port || *port < 0 || *port > kLastPort) {
    throw std::runtime_error(
        "--port takes a whole number from 0 to 65535 (0 picks a free one), "
        "not \"" +
        text + "\"");
  }
  return *port;
}

std::string Read(const std::string& path) {
  if (auto text = support::ReadFile(path)) return *text;
  throw std::runtime_error("Cannot read " + path);
}

test::Deletions ParseDeletions(const std::string& text) {
  using enum test::Deletions;
  if (text == "answer") return Answer;
  if (text == "refuse") return Refuse;
  if (text == "hang") return Hang;
  if (text == "delete-and-hang") return DeleteAndHang;
  if (text == "delete-and-503") return DeleteAndFail;
  if (text == "redirect") return Redirect;
  throw std::runtime_error(kBackEndUsage);
}

test::Uploads ParseUploads(const std::string& text) {
  if (text == "answer") return test::Uploads::Answer;
  if (text == "hold-until-deletion") return test::Uploads::HoldUntilDeletion;
  throw std::runtime_error(kBackEndUsage);
}

// A 64 px PNG whose pixels' stream runs on for that many MiB of zeros past its last row.
std::string PictureRunningOn(const std::string& text) {
  const auto mib = support::ParseInt(text);
  if (!mib || *mib < 0 || *mib > kLongestRun) {
    throw std::runtime_error("--pictures-run-on takes a whole number of MiB from 0 to " +
                             std::to_string(kLongestRun) + ", not \"" + text + "\"");
  }
  return test::PngRunningOn(engine::Bitmap(64, 64, 0xFF3080C0), *mib);
}

}  // namespace

test::BackEndOptions ParseBackEndOptions(std::span<const std::string> arguments) {
  test::BackEndOptions options{.port = kSamplePort};
  // An odd count would leave the last name without a value, and arguments[i + 1] would read past
  // the end. This also answers a lone --help with the usage text.
  if (arguments.size() % 2 != 0) throw std::runtime_error(kBackEndUsage);
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    // The next argument is taken as the value whatever it looks like: --port --country fails as a
    // bad port. A name given twice keeps the later value.
    const std::string &name = arguments[i], &value = arguments[i + 1];
    if (name == "--port") {
      options.port = ParsePort(value);
    } else if (name == "--country") {
      options.country = value;
    } else if (name == "--region") {
      options.region = value;
    } else if (name == "--legal-version") {
      options.legal_version = value;
    } else if (name == "--remote-config") {
      options.remote_config = Read(value);
    } else if (name == "--deletions") {
      options.deletions = ParseDeletions(value);
    } else if (name == "--elsewhere") {
      options.elsewhere = value;
    } else if (name == "--uploads") {
      options.uploads = ParseUploads(value);
    } else if (name == "--pictures-run-on") {
      options.pictures = PictureRunningOn(value);
    } else {
      throw std::runtime_error(kBackEndUsage);
    }
  }
  return options;
}

}  // namespace duovex::tools
