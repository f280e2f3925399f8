#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace duovex::base::logger {

// The optional implementations of an interface, by qualified name. A host adds its own before the
// first logger is made; this app adds none.
template <class Interface>
class Implementations {
 public:
  using Factory = std::function<std::shared_ptr<Interface>()>;

  static void Add(const std::string& qualified_name, Factory factory) {
    const std::lock_guard lock(mutex_);
    Factories()[qualified_name] = std::move(factory);
  }

  // Null when the name is unknown or its factory fails in any way.
  static std::shared_ptr<Interface> TryResolve(const std::string& qualified_name) {
    const std::lock_guard lock(mutex_);
    const auto entry = Factories().find(qualified_name);
    try {
      return entry == Factories().end() ? nullptr : entry->second();
    } catch (...) {
      return nullptr;
    }
  }

 private:
  static std::map<std::string, Factory>& Factories() {
    static std::map<std::string, Factory> factories;
    return factories;
  }

  static inline std::recursive_mutex mutex_;
};

inline constexpr char kEngineConsoleAppender[] = "Varnox.Core.NoxLogger.EngineConsoleAppender";
inline constexpr char kEngineDispatcher[] = "Varnox.Core.NoxLogger.EngineNoxLoggerDispatcher";

}  // namespace duovex::base::logger
