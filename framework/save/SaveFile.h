#pragma once
// Reading and crash-safe writing of whole save files. A write goes to a
// temporary file in the same folder, is flushed to the disk (fsync) and then
// renamed over the target, and the folder is flushed too: whatever moment the
// process dies at, the target holds either its old or its new complete text,
// never a mix or a cut-off.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class SaveFile {
 public:
  SaveFile() = delete;

  // The file's bytes; nothing, with the reason in `error`, when it cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);

  // Replaces the file's content with `text` as described above. False, with
  // the reason in `error`, when any step fails; the target is then untouched
  // and the temporary file is removed.
  static bool Write(const std::filesystem::path& file, std::string_view text, std::string& error);

  // The temporary file Write uses for `file`.
  static std::filesystem::path TemporaryFor(const std::filesystem::path& file);
};
