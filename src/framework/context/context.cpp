/*
 * Keeps a map from context names to containers of keys and values, in one shared object. A context
 * must be created before data can be put into it, since PutData makes none itself. The other calls
 * on a missing context do nothing or answer with null or false.
 */
#include "framework/context/context.h"

#include <utility>

#include "engine/core/singleton.h"
#include "framework/errors/kg_exception_helper.h"

namespace duovex::framework {

Context& Context::GetInstance() { return engine::Singleton<Context>(); }

// Empties the map but leaves the instance in place, so references to it stay usable. Contexts must
// be created again before PutData succeeds.
void Context::Destroy() { GetInstance().contexts_.clear(); }

void Context::CreateContext(std::string_view context_key, bool force_override) {
  if (context_key.empty()) {
    throw KGExceptionHelper::CreateException(
        KGCoreErrors::kParametersNullOrCannotBeValidated,
        ErrorSource("KelvraGames.Framework.Core.Context.Context"), {"contextKey is null or empty"});
  }
  if (!force_override && HasContext(context_key)) return;
  const std::string name(context_key);
  // When forced, this replaces the whole container: the old data is dropped, not merged.
  contexts_.insert_or_assign(name, KeyValueContainer<std::string, AnyValue>(name));
}

bool Context::HasContext(std::string_view context_key) const {
  return contexts_.contains(context_key);
}

AnyValue Context::GetData(std::string_view context_key, std::string_view data_key) const {
  const auto context = contexts_.find(context_key);
  return context == contexts_.end() ? AnyValue() : context->second.Get(std::string(data_key));
}

bool Context::PutData(std::string_view context_key, std::string_view data_key, AnyValue value,
                      bool update_if_exists) {
  const auto context = contexts_.find(context_key);
  // Here the value is dropped, and the return value is the only sign of it.
  if (context == contexts_.end() || data_key.empty()) return false;
  context->second.Put(std::string(data_key), std::move(value), update_if_exists);
  return true;
}

void Context::RemoveData(std::string_view context_key, std::string_view data_key) {
  const auto context = contexts_.find(context_key);
  if (context != contexts_.end()) context->second.Remove(std::string(data_key));
}

bool Context::ContainsData(std::string_view context_key, std::string_view data_key) const {
  const auto context = contexts_.find(context_key);
  return context != contexts_.end() && context->second.Contains(std::string(data_key));
}

}  // namespace duovex::framework
