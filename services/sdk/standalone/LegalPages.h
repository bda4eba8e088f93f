#pragma once
// The addresses of the two legal pages the desktop opens in the browser, a
// setting of the build rather than code: the resource Config/LegalPages.json,
//   {"userAgreement": "https://...", "privacyPolicy": "https://..."}
// read each time a page is asked for (a button press, never on a hot path),
// so an edition ships its own pages without a rebuild. A missing or unreadable
// file, or a page it names no address for, logs why and opens nothing.

#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Framework::SDK {

class LegalPages {
 public:
  enum class Page { UserAgreement, PrivacyPolicy };
  static constexpr std::string_view kResource = "Config/LegalPages.json";

  // The page's address from the setting, or nothing (logged).
  static std::optional<std::string> Address(Page page);
  // The same from a setting's text; `source` names it in the log.
  static std::optional<std::string> AddressIn(std::string_view text, Page page, std::string_view source);
};

}  // namespace Orvane::Framework::SDK
