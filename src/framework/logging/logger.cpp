/*
 * Keeps the tree of loggers and sends entries to their appender. Factory::Create walks down from
 * Global and makes missing nodes on the way; settings are looked up towards the root at each use,
 * so a change on a node reaches the descendants that have none of their own. The log templates
 * check IsLoggable first, then Write completes the entry and hands it to one appender.
 */
#include "framework/logging/logger.h"

#include <mutex>
#include <utility>

#include "engine/core/time.h"
#include "framework/logging/appender.h"

namespace duovex::framework {
namespace {

// Guards every node's children.
std::mutex tree_mutex;

// The name of the global root is left out: "A" under Global stays "A", and "B" below that becomes
// "A.B".
std::string FullName(std::string_view category, const Logger* parent) {
  const bool stands_alone = !parent || parent->FullCategoryName().empty() ||
                            (!parent->Parent() && parent->Category() == Logger::kGlobalName);
  return (stands_alone ? "" : parent->FullCategoryName() + ".") + std::string(category);
}

}  // namespace

Logger& Logger::Factory::Create(std::string_view category_name) {
  Logger* node = &Global();
  while (true) {
    // A dot at the front is no separator, so "A..B" is ".B" under "A".
    const std::size_t dot = category_name.find('.');
    if (dot == 0 || dot == std::string_view::npos) return node->Child(category_name);
    // Checked before this part's node is made, but earlier parts stay in the tree: "A.B." creates
    // A and then throws.
    if (dot + 1 == category_name.size()) {
      throw Exception("Invalid category. Sub category cannot be empty.");
    }
    node = &node->Child(category_name.substr(0, dot));
    category_name.remove_prefix(dot + 1);
  }
}

std::unique_ptr<Logger> Logger::Factory::Detached(std::string_view category_name) {
  return std::make_unique<Logger>(category_name, nullptr);
}

Logger& Logger::Global() {
  static Logger global(kGlobalName, nullptr);
  return global;
}

Logger::Logger(std::string_view category, Logger* parent)
    : parent_(parent), category_(category), full_category_name_(FullName(category, parent)) {
  // A root must get an appender here, because Appender() goes on to the parent without checking
  // that there is one.
  SetAppender(nullptr);
}

std::vector<Logger*> Logger::Children() const {
  const std::lock_guard lock(tree_mutex);
  std::vector<Logger*> children;
  // The pointers stay valid after the lock is released, as nodes are never removed from children_
  // while this logger lives.
  for (const auto& [name, child] : children_) children.push_back(child.get());
  return children;
}

LogLevel Logger::Level() const {
  if (level_) return *level_;
  return parent_ ? parent_->Level() : kDefaultLogLevel;
}

void Logger::SetLevel(std::optional<LogLevel> level) { level_ = level; }

std::shared_ptr<IAppender> Logger::Appender() const {
  return appender_ ? appender_ : parent_->Appender();
}

void Logger::SetAppender(std::shared_ptr<IAppender> appender) {
  // The condition reads (appender || parent_): only a root given null gets a default, while a
  // child stores the null and inherits.
  appender_ = appender || parent_ ? std::move(appender) : std::make_shared<DefaultAppender>();
}

bool Logger::IsLoggable(LogLevel level) const {
  // Off and All are thresholds, not levels for an entry. A threshold of Warn (30) passes Error
  // (20) and stops Info (40).
  return level != LogLevel::Off && level != LogLevel::All && IsMoreSpecificThan(Level(), level);
}

Logger& Logger::Child(std::string_view category) {
  const std::lock_guard lock(tree_mutex);
  auto& child = children_[std::string(category)];
  // Built under the lock, so that two threads asking for one name get the same node. The mutex is
  // not recursive, so the constructor must not call Child or Children.
  if (!child) child = std::make_unique<Logger>(category, this);
  return *child;
}

void Logger::Write(LogData& data) const {
  data.time = engine::Time::LocalNow();
  data.category = category_;
  data.full_category_name = full_category_name_;
  Appender()->Write(data);
}

}  // namespace duovex::framework
