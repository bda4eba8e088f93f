#pragma once
// The build switches that differ between editions of the same code. They are
// not compiled in: each build ships "XML/DefineConfig.xml" in its package,
// and the login flow runs LoadData() as its first step. Every element named
// `define`, at any depth, is one switch with the attributes `name` and
// `value` ("True" or "False", any letter case). The three switches the game
// reads are kept as static flags for the rest of the process; the file may
// name others, which HasDefine answers too.
//
// A missing or unreadable file logs "Error loading XML file: ..." and turns
// every flag off; a file that is not well-formed XML fails the load and the
// flags keep their previous values; a define with an empty name or a value
// that is not a boolean text is skipped with a warning.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/sequence/Sequence.h"
#include "framework/singleton/TSingleton.h"

namespace Setting {

class DefineConfigMgr : public Orvane::Framework::Utility::TSingleton<DefineConfigMgr> {
 public:
  // The file, relative to the work folder.
  static constexpr std::string_view ConfigFile = "XML/DefineConfig.xml";
  // A defines file is a few hundred bytes; one above this is refused unread.
  static constexpr std::size_t kMaxConfigBytes = 8u * 1024u * 1024u;

  // Reads the defines and sets the flags (a timed sequence: the file is read
  // asynchronously and is there no earlier than the next frame).
  engine::Sequence LoadData();

  // The loaded value of the define, or defaultValue when the file did not set it.
  bool HasDefine(std::string_view define, bool defaultValue) const;

  static bool SupportPM() { return _supportPM; }
  static bool SupportOfflineVersion() { return _supportOfflineVersion; }
  static bool SupportRealName() { return _supportRealName; }

  // Makes LoadData read this file instead of the packaged one ("" restores
  // the packaged one). The desktop build's "--defines FILE" option sets it.
  static void SetConfigPathOverride(std::string path) { configPathOverride_ = std::move(path); }
  static const std::string& ConfigPathOverride() { return configPathOverride_; }

  // The steps of LoadData, in order:
  // reads the file at `path` through the package-file request and parses it;
  engine::Sequence LoadIO(std::string path);
  // fills the dictionary from the XML text read from `path` (named in log
  // lines); false when the text is not well-formed XML;
  bool LoadConfigFromFile(std::string_view path, std::string_view xmlText);
  // sets the three flags from the dictionary.
  void SetCommonDefineValue();

 private:
  std::map<std::string, bool, std::less<>> mDefineDictionary;
  // Set by LoadIO when the text was not well-formed; LoadData then leaves the flags alone.
  bool lastLoadMalformed_ = false;

  static inline bool _supportPM = false;
  static inline bool _supportOfflineVersion = false;
  static inline bool _supportRealName = false;
  static inline std::string configPathOverride_;
};

}  // namespace Setting
