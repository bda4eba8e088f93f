#pragma once
// The process's local time zone, named once at start-up.
//
// With TZ unset the C library looks at the zone file again on every mktime()
// call, one stat() each. The archive reader converts the time of every entry
// of a bundle with mktime() when it opens it, thousands of calls at start-up.
// Naming the zone file the C library would use anyway keeps the same zone and
// makes those calls cheap. Call before any other thread starts (it sets an
// environment variable).

namespace engine {

class LocalTimeZone {
 public:
  // Sets TZ to the system zone file when TZ is unset; leaves a set TZ alone. Returns whether it set it.
  static bool Pin();
};

}  // namespace engine
