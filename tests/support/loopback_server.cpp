#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/text.h"

namespace duovex::test {
namespace {

RecordedRequest Record(const httplib::Request& request) {
  RecordedRequest recorded{.method = request.method,
                           .path = request.path,
                           .target = request.target,
                           .body = request.body};
  httplib::Params query;
  if (const auto mark = request.target.find('?'); mark != std::string::npos) {
    httplib::detail::parse_query_text(request.target.substr(mark + 1), query);
  }
  recorded.query.insert(query.begin(), query.end());
  for (const auto& [name, value] : request.headers)
    recorded.headers[support::ToLower(name)] = value;
  return recorded;
}

}  // namespace

struct LoopbackServer::State {
  void Serve(RecordedRequest request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const Handler* handler = nullptr;
    for (const auto& [prefix, candidate] : handlers) {
      if (request.path.starts_with(prefix)) handler = &candidate;
    }
    const Reply reply = handler ? (*handler)(request) : Reply{404, "Not found", "text/plain"};
    if (reply.hang)
      released.wait(lock, [this, seen = releases] { return stopping || releases != seen; });
    response.status = reply.status;
    response.set_content(reply.body, reply.content_type);
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::condition_variable released;
  int releases = 0;
  bool stopping = false;
  // Sorted, so of two matching prefixes the longer comes later.
  std::map<std::string, Handler> handlers;
  std::vector<RecordedRequest> requests;
};

LoopbackServer::LoopbackServer(int port) : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  // Reading the body by hand keeps the library from refusing a long one that claims to be a form.
  const auto with_body = [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
    RecordedRequest recorded = Record(request);
    read(
        [&](const char* data, std::size_t size) { return recorded.body.append(data, size), true; });
    state_->Serve(std::move(recorded), response);
  };
  server.Get(".*", [this](const auto& request, auto& response) {
    state_->Serve(Record(request), response);
  });
  server.Post(".*", with_body);
  server.Put(".*", with_body);
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(16).release(); };

  state_->port = port == 0                                ? server.bind_to_any_port("127.0.0.1")
                 : server.bind_to_port("127.0.0.1", port) ? port
                                                          : -1;
  if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback interface.");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->released.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::On(std::string prefix, Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handlers[std::move(prefix)] = std::move(handler);
}

void LoopbackServer::On(std::string prefix, Reply reply) {
  On(std::move(prefix), [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void LoopbackServer::ReleaseHanging() {
  const std::lock_guard lock(state_->mutex);
  ++state_->releases;
  state_->released.notify_all();
}

std::vector<RecordedRequest> LoopbackServer::Requests(std::string_view prefix) const {
  const std::lock_guard lock(state_->mutex);
  auto requests = state_->requests;
  std::erase_if(requests,
                [prefix](const auto& request) { return !request.path.starts_with(prefix); });
  return requests;
}

void LoopbackServer::ClearRequests() {
  const std::lock_guard lock(state_->mutex);
  state_->requests.clear();
}

}  // namespace duovex::test
