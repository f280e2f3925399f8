/*
 * Tells whether a locale's country is on the GDPR list, by the part after the first underscore.
 */
#include "consent/eea.h"

#include <algorithm>

#include "framework/errors/exceptions.h"
#include "framework/infra/application_info.h"
#include "support/text.h"

namespace duovex::consent {

bool IsEEAUser(std::optional<std::string> locale) {
  if (!locale) locale = framework::ApplicationInfo::CurrentLocale();
  if (locale->empty()) throw framework::ArgumentException("Locale is not a valid string.");
  const auto parts = support::Split(*locale, "_");
  // Case does not matter, so "de_de" counts as "de_DE" does. A bare "de" names no country and
  // gives false.
  return parts.size() > 1 && std::ranges::count(kEEACountries, support::ToUpper(parts[1])) > 0;
}

}  // namespace duovex::consent
