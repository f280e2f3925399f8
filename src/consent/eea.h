#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace duovex::consent {

// Where GDPR consent is asked: the EEA proper, the United Kingdom and Switzerland.
inline constexpr std::array<std::string_view, 32> kEEACountries = {
    "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR", "IT", "CY", "LV", "LT", "LU",
    "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "GB", "IS", "LI", "NO", "CH"};

// Goes by the country of a locale such as "de_DE"; without one, by the device's locale. An empty
// locale throws ArgumentException.
bool IsEEAUser(std::optional<std::string> locale = std::nullopt);

}  // namespace duovex::consent
