#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/stored_values.h"

// How a value travels through a store that cannot hold its type: "1500#T#System.Int64#T#core", that
// is its text, its type's name, and a library name that readers ignore.
namespace duovex::persistence {

std::string EncodeThreeFields(const StoredValue& value);

// Nothing unless the text is exactly three fields, of a known type, with a value that fits it.
std::optional<StoredValue> DecodeThreeFields(std::string_view text);

}  // namespace duovex::persistence
