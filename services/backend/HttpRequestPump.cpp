/*
 * Runs HTTP GETs on one libcurl multi handle and turns each ending into a Result that waits under
 * its id. Start either files an error at once or puts a Transfer into running_; Pump drives the
 * transfers and moves ended ones to finished_, where TakeResult collects them. WriteBody fills a
 * transfer's body while libcurl runs inside Pump. An easy handle must leave the multi handle
 * before its Transfer is destroyed, which the destructor, Pump and Cancel each take care of.
 */
#include "services/backend/HttpRequestPump.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <curl/curl.h>

// Lives on the heap behind a unique_ptr because libcurl keeps raw pointers to it and to errorText.
// Moving the unique_ptr into running_ leaves those addresses unchanged.
struct HttpRequestPump::Transfer {
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBodyBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Only `text` is folded to lower case, so `prefix` must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsHttpUrl(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// Zero, negative and non-finite values become 1 ms, and the cap is one day in milliseconds, which
// fits a 32-bit long. A limit of 10 seconds gives 10000.
long Milliseconds(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 1;
  return static_cast<long>(std::min(seconds * 1000.0, 86'400'000.0));
}

std::string SizeError(std::size_t limit) { return "reply larger than " + std::to_string(limit) + " bytes"; }

}  // namespace

// Keeps the body up to the limit, and stops the transfer (by taking fewer
// bytes than offered) as soon as it would pass it.
std::size_t HttpRequestPump::WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<HttpRequestPump::Transfer*>(user);
  const std::size_t bytes = size * count;
  // The body never grows past the limit, so this subtraction cannot wrap, whereas adding `bytes`
  // to the size could.
  if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

HttpRequestPump::HttpRequestPump() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpRequestPump::~HttpRequestPump() {
  for (auto& entry : running_) {
    if (multi_) curl_multi_remove_handle(Multi(multi_), entry.second->easy);
  }
  running_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
  curl_global_cleanup();
}

HttpRequestPump::Id HttpRequestPump::Start(const std::string& url, const Limits& limits) {
  // Ids count up from 1. A request refused below still uses one, and its result can be taken
  // without a call to Pump.
  const Id id = nextId_++;
  if (!IsHttpUrl(url)) {
    Finish(id, Result{false, 0, "", "not an http or https address"});
    return id;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->maxBodyBytes = limits.maxBodyBytes;
  transfer->easy = curl_easy_init();
  if (!multi_ || !transfer->easy) {
    Finish(id, Result{false, 0, "", "the HTTP client could not be started"});
    return id;
  }
  CURL* easy = transfer->easy;
  const long timeout = Milliseconds(limits.timeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Refuses a reply whose announced length is too big; WriteBody catches those that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequestPump::WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  // The pointer carries the id as a number, not an address; Pump casts it back to find the entry.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::uintptr_t>(id)));
  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    Finish(id, Result{false, 0, "", "the HTTP request could not be queued"});
    return id;
  }
  running_.emplace(id, std::move(transfer));
  return id;
}

void HttpRequestPump::Pump() {
  if (!multi_ || running_.empty()) return;
  int stillRunning = 0;
  curl_multi_perform(Multi(multi_), &stillRunning);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* privateData = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
    // Everything needed from the message is read before the handle is removed, since libcurl
    // invalidates the message at that point.
    const Id id = static_cast<Id>(reinterpret_cast<std::uintptr_t>(privateData));
    const auto it = running_.find(id);
    if (it == running_.end()) continue;
    Transfer& transfer = *it->second;
    Result result;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.status);
    const CURLcode code = message->data.result;
    // Checked first because a stop by WriteBody arrives as a general write error, which would hide
    // the real reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      result.error = SizeError(transfer.maxBodyBytes);
    } else if (code != CURLE_OK) {
      result.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
      result.error = "HTTP " + std::to_string(result.status);
    } else {
      result.ok = true;
      result.body = std::move(transfer.body);
    }
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    running_.erase(it);
    Finish(id, std::move(result));
  }
}

std::optional<HttpRequestPump::Result> HttpRequestPump::TakeResult(Id id) {
  const auto it = finished_.find(id);
  if (it == finished_.end()) return std::nullopt;
  Result result = std::move(it->second);
  finished_.erase(it);
  return result;
}

// The id may be in either map or in neither; an unknown id changes nothing.
void HttpRequestPump::Cancel(Id id) {
  finished_.erase(id);
  const auto it = running_.find(id);
  if (it == running_.end()) return;
  curl_multi_remove_handle(Multi(multi_), it->second->easy);
  running_.erase(it);
}

void HttpRequestPump::WaitForActivity(int milliseconds) {
  // With no transfers curl_multi_poll would still sleep for the full time.
  if (!multi_ || running_.empty()) return;
  curl_multi_poll(Multi(multi_), nullptr, 0, std::max(0, milliseconds), nullptr);
}

// The result stays here until TakeResult or Cancel removes it.
void HttpRequestPump::Finish(Id id, Result result) { finished_[id] = std::move(result); }
