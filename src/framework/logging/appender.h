#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/logging/formatter.h"
#include "framework/logging/log_data.h"

namespace duovex::framework {

// Where entries go. Write may be called from any thread.
class IAppender {
 public:
  virtual ~IAppender() = default;

  // Null for an appender that builds no line itself.
  virtual IFormatter* Formatter() const = 0;
  virtual void Write(const LogData& data) = 0;
};

class Appender : public IAppender {
 public:
  IFormatter* Formatter() const override { return formatter_.get(); }

 protected:
  explicit Appender(std::unique_ptr<IFormatter> formatter) : formatter_(std::move(formatter)) {}

 private:
  std::unique_ptr<IFormatter> formatter_;
};

// The engine's console, coloured by level unless given another formatter.
class EngineAppender : public Appender {
 public:
  explicit EngineAppender(std::unique_ptr<IFormatter> formatter = nullptr);

  void Write(const LogData& data) override;
};

// What a root logger starts with.
using DefaultAppender = EngineAppender;

// Standard output, plain unless given another formatter.
class ConsoleAppender final : public Appender {
 public:
  explicit ConsoleAppender(std::unique_ptr<IFormatter> formatter = nullptr);

  void Write(const LogData& data) override;
};

// Several appenders, in order.
class AppenderArray final : public Appender {
 public:
  explicit AppenderArray(std::vector<std::shared_ptr<IAppender>> appenders = {})
      : Appender(nullptr), appenders_(std::move(appenders)) {}

  void Write(const LogData& data) override {
    for (const auto& appender : appenders_) appender->Write(data);
  }

 private:
  std::vector<std::shared_ptr<IAppender>> appenders_;
};

}  // namespace duovex::framework
