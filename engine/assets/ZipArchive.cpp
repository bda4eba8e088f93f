/*
 * Lists an archive's files once when it is opened, then decompresses single entries on request
 * through the same libzip handle, which lives as long as the object. Open hands out an object only
 * when the handle is valid, so the other methods use it unchecked. Read takes an entry of that
 * list, compares the data with its declared size and gives back either the whole content or an
 * error text.
 */
#include "engine/assets/ZipArchive.h"

#include <zip.h>

#include <array>

namespace engine {

namespace {

// A failed zip_open leaves no archive to ask for its error, so the code goes through a temporary
// error object. That object owns the message, hence the copy before it is finished.
std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Closes an entry on every path out of Read.
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::filesystem::path& path, std::string& error) {
  int code = 0;
  // The consistency check rejects archives whose directory and entries disagree, as a cut-off copy does.
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    error = ErrorText(code);
    return nullptr;
  }
  return std::unique_ptr<ZipArchive>(new ZipArchive(archive));
}

// Keeps libzip's own index with each entry, because skipped ones make list positions differ: an
// archive of "a/" and "a/x.png" gives one entry with index 1.
ZipArchive::ZipArchive(zip* archive) : archive_(archive) {
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
    // A stat field may be used only when its flag is set.
    if (!(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) continue;
    std::string name = stat.name;
    if (name.empty() || name.back() == '/') continue;
    entries_.push_back({static_cast<std::uint64_t>(i), std::move(name), stat.size});
  }
}

// Discarding closes the archive without writing anything back.
ZipArchive::~ZipArchive() { zip_discard(archive_); }

std::optional<std::string> ZipArchive::Read(const Entry& entry, std::string& error) const {
  // Tested before the reserve below, so a damaged size field cannot ask for a huge allocation.
  if (entry.size > kMaxEntryBytes) {
    error = "declares " + std::to_string(entry.size) + " bytes, more than an asset may have";
    return std::nullopt;
  }
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive_, entry.index, 0));
  if (!file) {
    error = zip_error_strerror(zip_get_error(archive_));
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(entry.size));
  std::array<char, 64 * 1024> chunk;
  // Read until the library reports the end: the checksum is only verified there.
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), chunk.data(), chunk.size());
    if (got < 0) {
      error = zip_error_strerror(zip_file_get_error(file.get()));
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
    // Checked after every chunk, so overlong data is given up at most 64 KiB past the declared
    // size.
    if (bytes.size() > entry.size) {
      error = "holds more bytes than the " + std::to_string(entry.size) + " it declares";
      return std::nullopt;
    }
  }
  if (bytes.size() != entry.size) {
    error = "holds " + std::to_string(bytes.size()) + " bytes instead of the " + std::to_string(entry.size) +
            " it declares";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine
