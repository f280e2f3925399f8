#pragma once

#include <utility>
#include <vector>

#include <sigc++/sigc++.h>

namespace duovex::support {

// An event with any number of listeners, called in the order they connected. While it is being
// raised a listener may disconnect any listener, connect new ones (they wait for the next time) or
// destroy the sender. Main thread only.
template <class... Args>
using Signal = sigc::signal<void(Args...)>;

// A subscription that ends with its scope: `ScopedConnection c = signal.connect(...)`.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(sigc::connection connection) : connection_(std::move(connection)) {}
  ScopedConnection(ScopedConnection&& other) noexcept : connection_(other.Release()) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      connection_ = other.Release();
    }
    return *this;
  }
  ~ScopedConnection() { Disconnect(); }

  bool Connected() const { return connection_.connected(); }
  void Disconnect() { connection_.disconnect(); }

  // Leaves the listener connected for as long as the signal lives.
  sigc::connection Release() { return std::exchange(connection_, sigc::connection()); }

 private:
  sigc::connection connection_;
};

// Several subscriptions that end together: `connections_ += signal.connect(...)`.
class Connections {
 public:
  void operator+=(ScopedConnection connection) { connections_.push_back(std::move(connection)); }
  void Clear() { std::exchange(connections_, {}); }
  bool Empty() const { return connections_.empty(); }

 private:
  std::vector<ScopedConnection> connections_;
};

}  // namespace duovex::support
