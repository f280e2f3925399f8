#include "tests/support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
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

// A key and a self-signed certificate for 127.0.0.1, made once per run.
struct Identity {
  Identity() {
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    Extend(NID_subject_alt_name, "IP:127.0.0.1");
    Extend(NID_basic_constraints, "critical,CA:TRUE");
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(out.get(), certificate.get());
    BUF_MEM* written = nullptr;
    BIO_get_mem_ptr(out.get(), &written);
    pem.assign(written->data, written->length);
  }

  void Extend(int kind, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
    X509_add_ext(certificate.get(), extension, -1);
    X509_EXTENSION_free(extension);
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
  std::string pem;
};

const Identity& OwnIdentity() {
  static const Identity identity;
  return identity;
}

std::unique_ptr<httplib::Server> MakeServer(bool secure) {
  if (!secure) return std::make_unique<httplib::Server>();
  const Identity& identity = OwnIdentity();
  return std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
}

}  // namespace

struct LoopbackServer::State {
  explicit State(bool secure) : server(MakeServer(secure)), secure(secure) {}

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
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (!reply.chunked) return response.set_content(reply.body, reply.content_type);
    response.set_chunked_content_provider(
        reply.content_type, [body = reply.body](std::size_t offset, httplib::DataSink& sink) {
          constexpr std::size_t kChunk = 16 << 10;
          if (offset < body.size())
            return sink.write(body.data() + offset, std::min(kChunk, body.size() - offset));
          sink.done();
          return true;
        });
  }

  std::unique_ptr<httplib::Server> server;
  bool secure;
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

LoopbackServer::LoopbackServer(int port, bool secure) : state_(std::make_unique<State>(secure)) {
  httplib::Server& server = *state_->server;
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

  // The library's own options would let a second server listen on a port that one holds already,
  // and take some of its connections.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  errno = 0;
  state_->port = port == 0                                ? server.bind_to_any_port("127.0.0.1")
                 : server.bind_to_port("127.0.0.1", port) ? port
                                                          : -1;
  if (state_->port < 0) {
    throw std::runtime_error(
        "Cannot listen at 127.0.0.1:" + std::to_string(port) + ": " +
        (errno == EADDRINUSE ? "another program holds that port" : std::strerror(errno)));
  }
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->released.notify_all();
  state_->server->stop();
  state_->thread.join();
}

const std::string& LoopbackServer::Certificate() { return OwnIdentity().pem; }

std::string LoopbackServer::Url() const {
  return (state_->secure ? "https" : "http") + std::string("://127.0.0.1:") +
         std::to_string(state_->port);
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
