#include "tools/bundle_builder/GeneratedFolder.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/assets/AssetName.h"

namespace {

// The asset a file stands for: a sidecar stands for its picture.
std::string AssetOf(const std::string& entryPath) {
  if (engine::AssetName::IsSidecar(entryPath))
    return engine::AssetName::Of(
        entryPath.substr(0, entryPath.size() - engine::AssetName::kSidecarSuffix.size()) + ".png");
  return engine::AssetName::Of(entryPath);
}

}  // namespace

bool GeneratedFolder::Add(engine::BundleWriter& writer, const std::filesystem::path& folder,
                          std::vector<std::string>* skipped) {
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) {
    std::printf("bundle_builder: no folder %s; it adds nothing\n", folder.string().c_str());
    return true;
  }
  if (!std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "bundle_builder: %s is not a folder\n", folder.string().c_str());
    return false;
  }
  // Hand-made sidecars alone do not take a name: they may retune a placeholder's pivot or scale (the
  // writer keeps the first of two entries with one path, so the hand-made sidecar wins).
  std::set<std::string> taken;
  for (const std::string& path : writer.EntryPaths())
    if (!engine::AssetName::IsSidecar(path)) taken.insert(AssetOf(path));

  std::vector<std::string> files;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string relative = std::filesystem::relative(it->path(), folder, ec).generic_string();
    if (!ec && !engine::AssetName::IsHidden(relative) && it->path().extension() != ".md")
      files.push_back(relative);
  }
  if (ec) {
    std::fprintf(stderr, "bundle_builder: cannot list %s: %s\n", folder.string().c_str(),
                 ec.message().c_str());
    return false;
  }
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const std::string& relative : files) {
    if (taken.count(AssetOf(relative))) {
      if (skipped) skipped->push_back(relative);
      continue;
    }
    ok = writer.AddFile(relative, folder / relative) && ok;
  }
  return ok;
}
