/*
 * Logs each call and then answers it from a script kept per method name. A method has a handler or
 * a fixed result, not both, because setting one erases the other. The query methods only read the
 * log, which grows until it is cleared.
 */
#include "engine/platform/RecordingNativeClass.h"

#include <algorithm>

namespace engine {

NativeValue RecordingNativeClass::Call(std::string_view method, const NativeArgs& args) {
  // Logged before answering, so a call whose handler throws is still on record, and calls made by
  // the handler come after it.
  calls_.push_back({std::string(method), args});
  if (auto h = handlers_.find(method); h != handlers_.end()) {
    // A copy: the handler may rewrite the script while it runs.
    const Handler handler = h->second;
    return handler(args);
  }
  if (auto r = results_.find(method); r != results_.end()) return r->second;
  return {};
}

void RecordingNativeClass::SetResult(std::string method, NativeValue result) {
  // The erase has to come first, since the next line moves the name away.
  handlers_.erase(method);
  results_.insert_or_assign(std::move(method), std::move(result));
}

void RecordingNativeClass::SetHandler(std::string method, Handler handler) {
  results_.erase(method);
  handlers_.insert_or_assign(std::move(method), std::move(handler));
}

void RecordingNativeClass::ClearScript(std::string_view method) {
  // Looked up first and erased by iterator, because the transparent comparator lets find take a
  // string_view without building a string.
  if (auto r = results_.find(method); r != results_.end()) results_.erase(r);
  if (auto h = handlers_.find(method); h != handlers_.end()) handlers_.erase(h);
}

// Returns copies, so the result stays usable after more calls or after the log is cleared.
std::vector<RecordingNativeClass::Record> RecordingNativeClass::CallsTo(std::string_view method) const {
  std::vector<Record> matching;
  for (const Record& record : calls_)
    if (record.method == method) matching.push_back(record);
  return matching;
}

std::size_t RecordingNativeClass::CountOf(std::string_view method) const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [&](const Record& r) { return r.method == method; }));
}

// Repeats are kept: calls to a, b and a give three names.
std::vector<std::string> RecordingNativeClass::MethodNames() const {
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const Record& record : calls_) names.push_back(record.method);
  return names;
}

}  // namespace engine
