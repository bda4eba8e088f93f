#pragma once
// Plain HTTP GET transfers on libcurl's multi interface, advanced without
// blocking by Pump() from the main thread. A transfer ends as a result: the
// body of a 2xx reply, or an error text for everything else (no connection,
// time-out, a status outside 200-299, a body above the size limit). Bodies
// are capped so a hostile or broken server cannot exhaust memory, and every
// transfer has a connect and a total time-out so none can hang for ever.
// Only http and https are spoken, redirects included. The game's own code
// takes no lock and starts no thread here; libcurl may resolve names on a
// helper thread of its own.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class HttpRequestPump {
 public:
  struct Limits {
    double timeoutSeconds = 10;          // connecting, and the whole transfer
    std::size_t maxBodyBytes = 1 << 20;  // a longer body fails the transfer
  };
  struct Result {
    bool ok = false;
    long status = 0;    // HTTP status, 0 when no reply came
    std::string body;   // set when ok
    std::string error;  // set when not ok
  };
  using Id = std::uint64_t;

  HttpRequestPump();
  ~HttpRequestPump();
  HttpRequestPump(const HttpRequestPump&) = delete;
  HttpRequestPump& operator=(const HttpRequestPump&) = delete;

  // Starts a GET. It never fails here: an address that cannot be used ends
  // as an error result like any other failure.
  Id Start(const std::string& url, const Limits& limits);
  // Moves every transfer forward as far as it can go without waiting.
  void Pump();
  // The result of a finished transfer, once; nothing while it runs.
  std::optional<Result> TakeResult(Id id);
  // Drops a transfer and its result.
  void Cancel(Id id);
  // Waits up to `milliseconds` for network activity (drivers that would
  // otherwise spin between frames); returns at once when nothing runs.
  void WaitForActivity(int milliseconds);
  std::size_t Running() const { return running_.size(); }

 private:
  struct Transfer;

  // libcurl's write callback for one transfer.
  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* transfer);
  void Finish(Id id, Result result);

  void* multi_ = nullptr;  // CURLM, kept opaque so users need no curl headers
  Id nextId_ = 1;
  std::map<Id, std::unique_ptr<Transfer>> running_;
  std::map<Id, Result> finished_;
};
