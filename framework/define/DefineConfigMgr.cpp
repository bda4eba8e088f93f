/*
 * Reads boolean build defines from an XML file and turns the known ones into flags. LoadData
 * empties the dictionary and waits for LoadIO, which fetches the text and passes it to
 * LoadConfigFromFile to be parsed into the dictionary. SetCommonDefineValue then copies the
 * dictionary into the flags, so it has to run last. A malformed file skips that step and leaves
 * the flags as they were, whereas a file that can't be read sets them all to false.
 */
#include "framework/define/DefineConfigMgr.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/platform/PackageFileRequest.h"
#include "framework/define/FileManager.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace Setting {

namespace {

// Matched exactly, including letter case, unlike the values.
constexpr std::string_view kSupportPM = "SupportPM";
constexpr std::string_view kSupportOfflineVersion = "SupportOfflineVersion";
constexpr std::string_view kSupportRealName = "SupportRealName";

// A boolean text as the platform reads one: "True" or "False" in any letter
// case, surrounding white space allowed. Anything else ("1", "yes") is none.
std::optional<bool> ParseBoolean(std::string_view text) {
  // The cast matters: std::isspace is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // Only the text is lowered, so the word passed in must be lower case already. " TRUE " is
  // trimmed and then matches "true".
  const auto equalsIgnoringCase = [text](std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

// Keeps one log line readable when a file holds huge attribute texts.
std::string Shown(std::string_view text) {
  // Counted in bytes: a text of 64 is shown whole, one of 65 is cut to 64 and gets the dots.
  constexpr std::size_t kShown = 64;
  if (text.size() <= kShown) return std::string(text);
  return std::string(text.substr(0, kShown)) + "...";
}

// Serves only the warning about unknown names; such defines are stored all the same.
bool IsKnownDefine(std::string_view name) {
  return name == kSupportPM || name == kSupportOfflineVersion || name == kSupportRealName;
}

// The next node in document order, without recursion, so a file nested
// millions of levels deep costs no stack.
pugi::xml_node NextInDocument(pugi::xml_node node, const pugi::xml_node& root) {
  // Children come first, then the next sibling, then the sibling of the nearest ancestor that has
  // one. For a root element holding b and c, the order is root element, b, c. Climbing back to
  // root returns an empty node, which ends the caller's loop.
  if (pugi::xml_node child = node.first_child()) return child;
  while (node && node != root) {
    if (pugi::xml_node sibling = node.next_sibling()) return sibling;
    node = node.parent();
  }
  return {};
}

}  // namespace

engine::Sequence DefineConfigMgr::LoadData() {
  // Without this, a define removed from the file would survive a reload.
  mDefineDictionary.clear();
  const std::string path =
      configPathOverride_.empty() ? FileManager::Instance()->GetIFSWorkPath(ConfigFile) : configPathOverride_;
  co_await LoadIO(path);
  // Valid only after the wait above, since LoadIO sets the flag.
  if (lastLoadMalformed_) co_return;
  SetCommonDefineValue();
}

// The path is taken by value so that the coroutine owns it across its suspension.
engine::Sequence DefineConfigMgr::LoadIO(std::string path) {
  // Reset before the request, so a failed read after a malformed load isn't taken for a malformed
  // one.
  lastLoadMalformed_ = false;
  engine::PackageFileRequest request(path, kMaxConfigBytes);
  request.Send();
  co_await engine::WaitUntil([&request] { return request.IsDone(); });
  if (!request.Succeeded()) {
    OVLog::Error("Error loading XML file: " + request.Error());
    co_return;
  }
  lastLoadMalformed_ = !LoadConfigFromFile(path, request.Text());
}

// Returns false only for a malformed file, and does so before touching the dictionary. Single bad
// defines are skipped with a warning and the rest still count.
bool DefineConfigMgr::LoadConfigFromFile(std::string_view path, std::string_view xmlText) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xmlText.data(), xmlText.size());
  if (!parsed) {
    OVLog::ErrorFormat("Error parsing XML file {0}: {1} at byte {2}; the build defines keep their values",
                       path, parsed.description(), parsed.offset);
    return false;
  }
  // The reader takes a fragment of several top-level elements; a well-formed
  // file has exactly one.
  int rootElements = 0;
  // Comments and declarations may also stand at the top level, so only elements are counted.
  for (pugi::xml_node top = document.first_child(); top; top = top.next_sibling())
    if (top.type() == pugi::node_element) ++rootElements;
  if (rootElements != 1) {
    OVLog::ErrorFormat(
        "Error parsing XML file {0}: {1} root elements, not one; the build defines keep their values", path,
        rootElements);
    return false;
  }
  for (pugi::xml_node node = document.first_child(); node; node = NextInDocument(node, document)) {
    // Defines are accepted at any depth. A missing attribute reads as an empty text, so a missing
    // name or value ends in one of the warnings below.
    if (node.type() != pugi::node_element || std::string_view(node.name()) != "define") continue;
    const std::string_view name = node.attribute("name").value();
    const std::string_view valueText = node.attribute("value").value();
    if (name.empty()) {
      OVLog::WarnFormat("DefineConfig {0}: a define without a name is skipped", path);
      continue;
    }
    const std::optional<bool> value = ParseBoolean(valueText);
    if (!value) {
      OVLog::WarnFormat("DefineConfig {0}: define {1} has the value \"{2}\", not True or False; skipped",
                        path, Shown(name), Shown(valueText));
      continue;
    }
    if (!IsKnownDefine(name))
      OVLog::WarnFormat("DefineConfig {0}: define {1} is not one this build reads", path, Shown(name));
    // The last valid entry wins: True followed by False for the same name leaves false, while a
    // later unreadable value leaves the earlier one in place. The name is copied because the view
    // points into the document, which ends with this call.
    mDefineDictionary.insert_or_assign(std::string(name), *value);
  }
  return true;
}

// A define absent from the dictionary turns its flag off, so no flag carries over from an earlier
// load.
void DefineConfigMgr::SetCommonDefineValue() {
  _supportPM = HasDefine(kSupportPM, false);
  _supportOfflineVersion = HasDefine(kSupportOfflineVersion, false);
  _supportRealName = HasDefine(kSupportRealName, false);
  OVLog::InfoFormat("Build defines: SupportPM={0} SupportOfflineVersion={1} SupportRealName={2}", _supportPM,
                    _supportOfflineVersion, _supportRealName);
}

// The default applies only to an absent define; a stored false is returned even when the default
// is true.
bool DefineConfigMgr::HasDefine(std::string_view define, bool defaultValue) const {
  auto it = mDefineDictionary.find(define);
  return it == mDefineDictionary.end() ? defaultValue : it->second;
}

}  // namespace Setting
