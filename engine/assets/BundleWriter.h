#pragma once
// Makes a bundle archive from files and bytes, the way the build does
// (tools/bundle_builder) and the way tests make their fixtures. The archive
// is deterministic: entries sorted by path (byte order), one fixed
// timestamp and fixed file attributes on every entry, and the same
// compression for the same extension, so building unchanged sources again
// gives a byte-identical file. Pictures and Ogg sounds are stored as they are
// (they are compressed already); everything else is deflated.
//
// Content mistakes that still give a usable bundle are warned about when the
// archive is made: two entries with the same asset name (AssetName says
// which one a bundle gives), a sprite sidecar without its picture, and a
// sidecar that does not read. Adding an entry path that is already taken
// keeps the first one, so a folder listed first overrides a folder of
// generated placeholders listed after it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BundleWriter {
 public:
  // 2020-01-01 00:00:00 as the zip format's DOS date and time, which carry no time zone.
  static constexpr std::uint16_t kDosDate = (40u << 9) | (1u << 5) | 1u;
  static constexpr std::uint16_t kDosTime = 0;

  // Adds every file below the folder under its path relative to the folder ('/' separated), leaving out
  // hidden files and folders (".gitkeep"). A missing folder adds nothing. False (with a line) when the
  // folder is not a folder or a file cannot be read.
  bool AddFolder(const std::filesystem::path& folder);
  // Adds one file under an entry path such as "fonts/x.ttc". False (with a line) when the file cannot be
  // read or the entry path is not a plain relative path.
  bool AddFile(std::string entryPath, const std::filesystem::path& file);
  bool AddBytes(std::string entryPath, std::string bytes);

  // The entry paths in archive order.
  std::vector<std::string> EntryPaths() const;

  // The archive's bytes; `label` names it in warnings. Nothing (with a line) when the zip library fails.
  std::optional<std::string> Build(std::string_view label) const;
  // Builds and writes the archive, creating the folder and replacing the file in one step.
  bool Write(const std::filesystem::path& output) const;

 private:
  struct Entry {
    std::shared_ptr<const std::string> bytes;
    std::string origin;  // where it came from, for log lines
  };

  bool Add(std::string entryPath, std::shared_ptr<const std::string> bytes, std::string origin);
  void WarnAboutContent(std::string_view label) const;

  std::map<std::string, Entry> entries_;
};

}  // namespace engine
