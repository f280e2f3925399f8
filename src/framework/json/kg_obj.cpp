/*
 * Moves messages to and from JSON text through the Describe of the derived type. Writing failures
 * are logged and give an empty text, while reading failures are thrown.
 */
#include "framework/json/kg_obj.h"

#include "framework/errors/kg_exception_helper.h"
#include "framework/json/json.h"

namespace duovex::framework {

std::string KGObj::ToJson() const { return JsonExtensions::Serialize(*this).value_or(""); }

KGObj& KGObj::FromJson(std::string_view value) {
  try {
    const support::JsonValue json = Json::Parse(value);
    // Without this check a blank or null text would pass silently, because FromJsonValue leaves a
    // record alone on null.
    if (!json.is_object()) json_detail::ThrowMismatch(json, "an object");
    // Members read before a failure keep their new values.
    FromJsonValue(json, *this);
  } catch (const std::exception&) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kJsonParseError,
                                             std::current_exception());
  }
  return *this;
}

}  // namespace duovex::framework
