#pragma once
// One ad spot of one supplier as the plug-in reads it. `interval` is in
// milliseconds (banner refresh); rewarded-video spots carry 0.

#include <string>

struct SupplierConfig {
  std::string tag;       // the supplier (the invitation code's appType)
  std::string adspotId;  // the ad spot
  std::string appId;     // the supplier's application id
  int index = 0;
  int interval = 0;

  friend bool operator==(const SupplierConfig&, const SupplierConfig&) = default;
};
