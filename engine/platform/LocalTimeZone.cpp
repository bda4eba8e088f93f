#include "engine/platform/LocalTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace engine {

namespace {
// The file the C library reads when TZ is unset; the leading colon names a zone file.
constexpr const char* kSystemZone = ":/etc/localtime";
}  // namespace

bool LocalTimeZone::Pin() {
  if (std::getenv("TZ") != nullptr) return false;
  if (::setenv("TZ", kSystemZone, 0) != 0) return false;
  ::tzset();
  return true;
}

}  // namespace engine
