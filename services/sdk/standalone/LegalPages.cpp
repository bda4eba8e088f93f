/*
 * Looks up the web address of one legal page in the build's JSON setting: Address fetches the text
 * and AddressIn parses and checks it, each failure ending in one logged error and an empty
 * optional.
 */
#include "services/sdk/standalone/LegalPages.h"

#include <nlohmann/json.hpp>

#include "engine/platform/AppPaths.h"
#include "framework/log/OVLog.h"

namespace Orvane::Framework::SDK {

namespace {
const char* KeyOf(LegalPages::Page page) {
  return page == LegalPages::Page::UserAgreement ? "userAgreement" : "privacyPolicy";
}
}  // namespace

std::optional<std::string> LegalPages::Address(Page page) {
  const auto text = engine::AppPaths::ReadResourceText(std::string(kResource));
  if (!text) {
    OVLog::ErrorFormat("LegalPages: no setting at {0}; the {1} page cannot be opened",
                       (engine::AppPaths::ResourcesPath() / kResource).string(), KeyOf(page));
    return std::nullopt;
  }
  return AddressIn(*text, page, kResource);
}

std::optional<std::string> LegalPages::AddressIn(std::string_view text, Page page, std::string_view source) {
  // With exceptions switched off, malformed text parses to a discarded value, which is no object,
  // so the next check catches bad JSON as well as arrays or numbers.
  const nlohmann::json setting = nlohmann::json::parse(text, nullptr, false);
  if (!setting.is_object()) {
    OVLog::ErrorFormat("LegalPages: {0} is not a JSON object; the {1} page cannot be opened", source,
                       KeyOf(page));
    return std::nullopt;
  }
  const auto it = setting.find(KeyOf(page));
  // The order matters: get_ref throws on a value that is not a string, so the type is tested
  // before emptiness.
  if (it == setting.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    OVLog::ErrorFormat("LegalPages: {0} gives no address for {1}; the page cannot be opened", source,
                       KeyOf(page));
    return std::nullopt;
  }
  return it->get<std::string>();
}

}  // namespace Orvane::Framework::SDK
