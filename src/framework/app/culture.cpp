/*
 * Checks the requested culture's name and logs the locale before and the name after. No locale is
 * set here: the log lines and the exception are the only effects.
 */
#include "framework/app/culture.h"

#include <string>

#include <re2/re2.h>

#include "engine/core/device.h"
#include "support/text.h"

namespace duovex::framework {

void ForceCulture(std::string_view name, const Logger& logger) {
  if (name.empty()) return;
  logger.Debug("Current Culture = {0}", support::ReplaceAll(engine::Device::Locale(), "_", "-"));

  std::string display_name(name);
  if (support::EqualsIgnoreCase(name, "invariant")) {
    logger.Debug("Culture info overwriting for current thread to Invariant");
    display_name = "Invariant Language (Invariant Country)";
  } else {
    logger.Debug("Culture info overwriting for current thread: {0}", name);
    // Language, optional script, optional region, in either case: "zh-Hant-TW" and "es-419" pass,
    // while "de_DE" fails on its underscore.
    if (!RE2::FullMatch(display_name, "(?i)[a-z]{2,3}(-[a-z]{4})?(-[a-z]{2}|-[0-9]{3})?")) {
      throw ArgumentException("Culture name " + display_name + " is not supported.");
    }
  }
  logger.Debug("Current Culture After Modification = {0}", display_name);
}

}  // namespace duovex::framework
