#pragma once
// One call of a method of the SDKPlugin object. The phone always has the
// plug-in, so an empty handle is a broken build: it is logged as an error and
// the call answers R's neutral value instead of failing.

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/platform/NativeClass.h"
#include "framework/log/OVLog.h"

namespace Orvane::Framework::SDK::detail {

template <class R = void, class... A>
R CallPlugin(const engine::NativeObject& plugin, std::string_view component, std::string_view method,
             A&&... args) {
  if (!plugin) {
    OVLog::ErrorFormat("{0}: the SDKPlugin object is missing; {1} was not called", component, method);
    if constexpr (!std::is_void_v<R>)
      return R{};
    else
      return;
  }
  return plugin->CallStatic<R>(method, std::forward<A>(args)...);
}

}  // namespace Orvane::Framework::SDK::detail
