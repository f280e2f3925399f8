/*
 * Tells whether a host answers by starting a non-blocking TCP connection and looking at it again
 * on each IsDone. Settle fixes the answer and closes the socket, either in the constructor, when
 * connect has its result at once, or in the IsDone that finds the socket ready.
 */
#include "platform/ping/ping.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace duovex::platform {

DesktopPing::DesktopPing(const std::string& address) {
  constexpr int kDnsPort = 53;
  sockaddr_in host{.sin_family = AF_INET, .sin_port = htons(kDnsPort)};
  if (inet_pton(AF_INET, address.c_str(), &host.sin_addr) != 1) return;
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return;
  const int error = connect(socket_, reinterpret_cast<sockaddr*>(&host), sizeof host) ? errno : 0;
  if (error != EINPROGRESS) Settle(error);
}

DesktopPing::~DesktopPing() {
  if (socket_ >= 0) close(socket_);
}

bool DesktopPing::IsDone() {
  pollfd waiting{.fd = socket_, .events = POLLOUT};
  if (socket_ >= 0 && poll(&waiting, 1, 0) > 0) {
    int error = 0;
    socklen_t size = sizeof error;
    // A socket also turns ready when connecting failed, so SO_ERROR has to tell which it was.
    Settle(getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) ? errno : error);
  }
  return answered_;
}

void DesktopPing::Settle(int error) {
  answered_ = error == 0 || error == ECONNREFUSED;
  // With -1 left behind, IsDone polls no more and the destructor does not close twice.
  close(std::exchange(socket_, -1));
}

}  // namespace duovex::platform
