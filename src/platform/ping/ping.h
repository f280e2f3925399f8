#pragma once

#include <string>

namespace duovex::platform {

// One attempt to get any answer from a host, begun at construction.
class IPing {
 public:
  virtual ~IPing() = default;

  // Never blocks, and stays false for a host that does not answer.
  virtual bool IsDone() = 0;
};

// An echo request needs privileges on a desktop, so this knocks on the host's DNS port instead. A
// refusal is an answer too.
class DesktopPing final : public IPing {
 public:
  // Anything but an IPv4 address never answers.
  explicit DesktopPing(const std::string& address);
  DesktopPing(const DesktopPing&) = delete;
  DesktopPing& operator=(const DesktopPing&) = delete;
  ~DesktopPing() override;

  bool IsDone() override;

 private:
  void Settle(int error);

  int socket_ = -1;
  bool answered_ = false;
};

}  // namespace duovex::platform
