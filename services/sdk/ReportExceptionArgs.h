#pragma once
// The payload of the queued REPORT_EXCEPTION event: the failure and a text
// saying where it happened. Travels by value through the bus's queue, so it
// may be raised from another thread.

#include <exception>
#include <string>

namespace Orvane::Framework::SDK {

class ReportExceptionArgs {
 public:
  std::exception_ptr e;
  std::string message;
};

}  // namespace Orvane::Framework::SDK
