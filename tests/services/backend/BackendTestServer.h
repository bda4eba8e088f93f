#pragma once
// A stand-in operations backend for tests: an HTTP server on 127.0.0.1 with a
// port chosen when it starts, answering each path with scripted replies,
// hostile ones included (a reply that never ends, a slow drip, huge bodies).
// It runs on its own threads, so it keeps what it received behind a lock;
// the game code under test stays on the test's thread.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

struct ScriptedReply {
  enum class Kind { Body, NeverEnds, SlowDrip, HugeWithLength, HugeChunked };
  Kind kind = Kind::Body;
  int status = 200;
  std::string body;
  std::size_t bytes = 0;  // size of the huge kinds

  static ScriptedReply Json(std::string body) { return {Kind::Body, 200, std::move(body), 0}; }
  static ScriptedReply Status(int status, std::string body = "") {
    return {Kind::Body, status, std::move(body), 0};
  }
  static ScriptedReply NeverEnds() { return {Kind::NeverEnds, 200, "", 0}; }
  static ScriptedReply SlowDrip() { return {Kind::SlowDrip, 200, "", 0}; }
  static ScriptedReply Huge(std::size_t bytes) { return {Kind::HugeWithLength, 200, "", bytes}; }
  static ScriptedReply HugeChunked(std::size_t bytes) { return {Kind::HugeChunked, 200, "", bytes}; }
};

struct ReceivedRequest {
  std::string path;
  std::multimap<std::string, std::string> params;  // decoded query values
  std::string target;                              // path and raw query as sent

  std::string Param(const std::string& key) const {
    const auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
  }
  std::size_t ParamCount() const { return params.size(); }
};

class BackendTestServer {
 public:
  static constexpr const char* kUpdate = "/backendNew/classes/action/update.act.php";
  static constexpr const char* kTeam = "/backendNew/classes/action/team.act.php";
  static constexpr const char* kAccount = "/backendNew/classes/action/account.act.php";

  BackendTestServer() {
    server_.set_keep_alive_max_count(1);
    server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }

  ~BackendTestServer() {
    stopping_ = true;
    // stop() only reaches a server that is already listening.
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
    server_.stop();
    thread_.join();
  }

  BackendTestServer(const BackendTestServer&) = delete;
  BackendTestServer& operator=(const BackendTestServer&) = delete;

  bool Started() const { return port_ > 0; }
  std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Replies for a path, used in order; the last one keeps answering.
  void Script(const std::string& path, std::vector<ScriptedReply> replies) {
    std::lock_guard lock(mutex_);
    scripts_[path] = std::deque<ScriptedReply>(replies.begin(), replies.end());
  }
  void Script(const std::string& path, ScriptedReply reply) {
    Script(path, std::vector<ScriptedReply>{reply});
  }

  std::vector<ReceivedRequest> Requests() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  std::vector<ReceivedRequest> RequestsTo(const std::string& path) const {
    std::vector<ReceivedRequest> out;
    for (auto& r : Requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    ScriptedReply reply = ScriptedReply::Status(404);
    {
      std::lock_guard lock(mutex_);
      received_.push_back({request.path, {request.params.begin(), request.params.end()}, request.target});
      auto it = scripts_.find(request.path);
      if (it != scripts_.end() && !it->second.empty()) {
        reply = it->second.front();
        if (it->second.size() > 1) it->second.pop_front();
      }
    }
    response.status = reply.status;
    switch (reply.kind) {
      case ScriptedReply::Kind::Body:
        response.set_content(reply.body, "application/json");
        break;
      case ScriptedReply::Kind::NeverEnds:
        // Promises a body and never sends it.
        response.set_content_provider(1000, "application/json",
                                      [this](std::size_t, std::size_t, httplib::DataSink&) {
                                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                        return !stopping_;
                                      });
        break;
      case ScriptedReply::Kind::SlowDrip:
        // One byte at a time, never finishing.
        response.set_chunked_content_provider("application/json",
                                              [this](std::size_t, httplib::DataSink& sink) {
                                                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                return !stopping_ && sink.write(" ", 1);
                                              });
        break;
      case ScriptedReply::Kind::HugeWithLength:
        response.set_content(HugeBody(reply.bytes), "application/json");
        break;
      case ScriptedReply::Kind::HugeChunked: {
        const std::size_t total = reply.bytes;
        response.set_chunked_content_provider(
            "application/json",
            [this, total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
              if (stopping_) return false;
              if (sent >= total) {
                sink.done();
                return true;
              }
              const std::string piece(64 * 1024, 'a');
              sent += piece.size();
              return sink.write(piece.data(), piece.size());
            });
        break;
      }
    }
  }

  // A well-formed JSON text of the given size.
  static std::string HugeBody(std::size_t bytes) {
    std::string body = "{\"code\":1,\"msg\":\"";
    if (bytes > body.size() + 2) body.append(bytes - body.size() - 2, 'a');
    body += "\"}";
    return body;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  std::map<std::string, std::deque<ScriptedReply>> scripts_;
  std::vector<ReceivedRequest> received_;
};

}  // namespace test
