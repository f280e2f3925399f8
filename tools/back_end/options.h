#pragma once

#include <span>
#include <string>

#include "tests/support/web_back_end.h"

namespace duovex::tools {

inline constexpr char kBackEndUsage[] =
    "Usage: back_end [--port N] [--country XX] [--region XX] [--legal-version SECONDS] "
    "[--remote-config FILE] "
    "[--deletions answer|refuse|hang|delete-and-hang|delete-and-503|redirect] [--elsewhere URL] "
    "[--uploads answer|hold-until-deletion] [--pictures-run-on MIB]";

// The back end's options from its command line, the program's name left out. The port is the
// sample settings' unless one is given. Throws std::runtime_error saying what is wrong.
test::BackEndOptions ParseBackEndOptions(std::span<const std::string> arguments);

}  // namespace duovex::tools
