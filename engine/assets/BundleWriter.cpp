/*
 * Collects entries in memory under their archive paths and turns them into a zip archive. Files
 * and bytes all pass through Add, which checks the path and lets the first entry at a path win, so
 * the order of calls decides between sources. Build logs content warnings, which do not stop it,
 * then hands the entries to libzip and returns the archive as a string. Write puts that string in
 * place of the output file by way of a temporary neighbour. Failures are logged and come back as
 * false or nullopt.
 */
#include "engine/assets/BundleWriter.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetName.h"
#include "engine/assets/SpriteInfo.h"
#include "engine/core/Console.h"

namespace engine {

namespace {

// An archive without entries is only its end record; the zip library would rather write no file at all.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

// Accepts only parts joined by single forward slashes. "a/b.png" passes, while "a//b" fails on its
// empty part and "a/../b" on "..", so an entry cannot name a place outside its root.
bool IsPlainRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const auto part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file inserts nothing, which marks bytes as failed but not in, so it still gives an
  // empty string rather than nullopt.
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

// PNG and Ogg data is compressed by its own format, so deflating it again would cost time and gain
// next to nothing.
bool IsCompressedAlready(std::string_view path) {
  const auto extension = AssetName::Extension(path);
  return extension == ".png" || extension == ".ogg";
}

// Reads what the zip library wrote into the memory source back out.
std::optional<std::string> ReadSource(zip_source_t* source) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The buffer below is sized from this value, so a source that does not report its size is a
  // failure.
  if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
  if (zip_source_open(source) != 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(stat.size), '\0');
  const zip_int64_t got = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  // One read has to deliver everything; a short count would mean a cut-off archive.
  if (got != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
  return bytes;
}

}  // namespace

// A folder that does not exist counts as success, so optional content folders can be passed
// without checking. When several folders hold the same relative path, the folder added first
// supplies it.
bool BundleWriter::AddFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) {
    Console::Log("BundleWriter: no folder " + folder.string() + "; it adds nothing");
    return true;
  }
  if (!std::filesystem::is_directory(folder, ec)) {
    Console::LogError("BundleWriter: " + folder.string() + " is not a folder");
    return false;
  }
  bool ok = true;
  std::filesystem::recursive_directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // The path is taken relative to the folder so that a dot folder above it does not hide
    // everything. The generic form has forward slashes on every platform, as Add demands.
    const std::string relative = std::filesystem::relative(it->path(), folder, ec).generic_string();
    // Hidden files and the notes kept beside the content (Markdown) do not ship.
    if (ec || AssetName::IsHidden(relative) || it->path().extension() == ".md") continue;
    // AddFile stands left of the && so that the remaining files are still tried, and their errors
    // logged, after one has failed.
    ok = AddFile(relative, it->path()) && ok;
  }
  if (ec) {
    Console::LogError("BundleWriter: cannot list " + folder.string() + ": " + ec.message());
    return false;
  }
  return ok;
}

bool BundleWriter::AddFile(std::string entryPath, const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) {
    Console::LogError("BundleWriter: cannot read " + file.string() + " (for entry " + entryPath + ")");
    return false;
  }
  return Add(std::move(entryPath), std::make_shared<const std::string>(std::move(*bytes)), file.string());
}

bool BundleWriter::AddBytes(std::string entryPath, std::string bytes) {
  return Add(std::move(entryPath), std::make_shared<const std::string>(std::move(bytes)), "bytes in memory");
}

bool BundleWriter::Add(std::string entryPath, std::shared_ptr<const std::string> bytes, std::string origin) {
  if (!IsPlainRelativePath(entryPath)) {
    Console::LogError("BundleWriter: \"" + entryPath + "\" (from " + origin +
                      ") is not a plain relative entry path");
    return false;
  }
  // A path that is already taken is not an error: the newcomer is dropped with a log line. Content
  // meant to override other content must therefore be added before it.
  if (const auto taken = entries_.find(entryPath); taken != entries_.end()) {
    Console::Log("BundleWriter: " + entryPath + " comes from " + taken->second.origin + "; " + origin +
                 " is left out");
    return true;
  }
  entries_.emplace(std::move(entryPath), Entry{std::move(bytes), std::move(origin)});
  return true;
}

std::vector<std::string> BundleWriter::EntryPaths() const {
  std::vector<std::string> paths;
  paths.reserve(entries_.size());
  for (const auto& [path, entry] : entries_) paths.push_back(path);
  return paths;
}

// Works in two passes: the first gathers the sidecar path each picture would use, the second holds
// the sidecars present against that set. Nothing here changes the entries or fails the build.
void BundleWriter::WarnAboutContent(std::string_view label) const {
  const std::string prefix = "BundleWriter " + std::string(label) + ": ";
  std::map<std::string, std::string> firstByName;
  std::set<std::string> expectedSidecars;
  for (const auto& [path, entry] : entries_) {
    if (AssetName::IsSidecar(path)) continue;
    // Noted before the name check, so a picture that loses its name to another entry still counts
    // as the owner of its sidecar.
    if (AssetKindOf(path) == AssetKind::Image) expectedSidecars.insert(AssetName::SidecarFor(path));
    const auto [first, inserted] = firstByName.emplace(AssetName::Of(path), path);
    if (!inserted) {
      // Entries are in path order, so the first one seen is the one a bundle gives.
      Console::LogWarning(prefix + "\"" + first->first + "\" names both " + first->second + " and " + path +
                          "; the bundle gives " + first->second);
    }
  }
  for (const auto& [path, entry] : entries_) {
    if (!AssetName::IsSidecar(path)) continue;
    if (!expectedSidecars.contains(path)) {
      Console::LogWarning(prefix + "sprite sidecar " + path + " has no picture beside it");
      continue;
    }
    // The parsed value is dropped; the archive gets the sidecar's bytes as they are.
    SpriteInfo::Parse(*entry.bytes, std::string(label) + "/" + path);
  }
}

std::optional<std::string> BundleWriter::Build(std::string_view label) const {
  WarnAboutContent(label);
  if (entries_.empty()) return std::string(kEmptyArchive, sizeof kEmptyArchive);

  const std::string prefix = "BundleWriter " + std::string(label) + ": ";
  zip_error_t error;
  zip_error_init(&error);
  // The archive is built in a growing memory source rather than a file, so Build itself writes
  // nothing to disk.
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
  if (!archive) {
    Console::LogError(prefix + "cannot start an archive: " + zip_error_strerror(&error));
    zip_error_fini(&error);
    // A failed open leaves the source with the caller, so it is freed here.
    if (buffer) zip_source_free(buffer);
    return std::nullopt;
  }
  zip_error_fini(&error);
  // Keeps the memory source alive past zip_close, which is where the archive's bytes end up.
  zip_source_keep(buffer);

  // Reads the error text before discarding, since the text belongs to the archive. The discard
  // drops the archive's hold on the memory source, and the free drops the extra one taken above.
  const auto fail = [&](const std::string& what) {
    Console::LogError(prefix + what + ": " + zip_strerror(archive));
    zip_discard(archive);
    zip_source_free(buffer);
    return std::nullopt;
  };
  for (const auto& [path, entry] : entries_) {
    // The final 0 means libzip neither copies nor frees the bytes. It reads them in zip_close, so
    // entries_ must keep them alive until then.
    zip_source_t* data = zip_source_buffer(archive, entry.bytes->data(), entry.bytes->size(), 0);
    if (!data) return fail("cannot add " + path);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive takes over the data source only when the add succeeds; until then it has to be
      // freed here.
      zip_source_free(data);
      return fail("cannot add " + path);
    }
    const auto i = static_cast<zip_uint64_t>(index);
    // Every entry gets the same time and the mode of a regular file, 0644, in the upper 16 bits
    // where Unix attributes go. The archive thus does not depend on the times or permissions of
    // the source files.
    if (zip_set_file_compression(archive, i, IsCompressedAlready(path) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) !=
            0 ||
        zip_file_set_dostime(archive, i, kDosTime, kDosDate, 0) != 0 ||
        zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0) {
      return fail("cannot set up " + path);
    }
  }
  // Compression and writing happen here. Success frees the archive, leaving only the memory source
  // to release; failure leaves the archive open, so fail may still discard it.
  if (zip_close(archive) != 0) return fail("cannot write the archive");

  auto bytes = ReadSource(buffer);
  zip_source_free(buffer);
  if (!bytes) Console::LogError(prefix + "cannot read the written archive back");
  return bytes;
}

bool BundleWriter::Write(const std::filesystem::path& output) const {
  const auto bytes = Build(output.filename().string());
  if (!bytes) return false;
  std::error_code ec;
  // A failure to make the folder is not checked here; it shows when the temporary file cannot be
  // opened.
  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ec);
  // The temporary file sits beside the output, so the rename stays within one folder and an
  // existing bundle is untouched until the new one is fully written.
  auto temporary = output;
  temporary += ".part";
  {
    // The inner scope closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // This one test covers opening, writing and flushing, since a stream that failed earlier stays
    // failed. Without the flush, a full disk could go unnoticed until the stream closes.
    if (!out.flush()) {
      Console::LogError("BundleWriter: cannot write " + temporary.string());
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, output, ec);
  if (ec) {
    Console::LogError("BundleWriter: cannot replace " + output.string() + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace engine
