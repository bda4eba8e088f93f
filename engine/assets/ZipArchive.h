#pragma once
// A zip archive opened read-only: the list of its file entries and reading
// one entry whole. It checks what a damaged file can get wrong (a missing or
// cut-off directory, a wrong checksum, data shorter or longer than declared,
// an entry too big to be an asset) and reports each as an error text rather
// than handing out partial bytes. Used by AssetBundle; keeps the zip
// library out of every other header.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace engine {

class ZipArchive {
 public:
  // Larger entries are refused: no asset of the game comes near it, so it can only be damage.
  static constexpr std::uint64_t kMaxEntryBytes = 256u * 1024u * 1024u;

  struct Entry {
    std::uint64_t index = 0;
    std::string path;
    std::uint64_t size = 0;
  };

  // nullptr and the reason in `error` when the file cannot be opened as a zip archive.
  static std::unique_ptr<ZipArchive> Open(const std::filesystem::path& path, std::string& error);

  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // File entries in archive order (folder entries left out).
  const std::vector<Entry>& Entries() const { return entries_; }
  // The entry's bytes, or nothing and the reason in `error`.
  std::optional<std::string> Read(const Entry& entry, std::string& error) const;

 private:
  explicit ZipArchive(zip* archive);

  zip* archive_;
  std::vector<Entry> entries_;
};

}  // namespace engine
