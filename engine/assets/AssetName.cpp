/*
 * Splits entry paths by text alone, without touching the file system. The rules share two steps:
 * cut the folders off at the last slash, then find the last dot of what remains.
 */
#include "engine/assets/AssetName.h"

#include <cctype>

namespace engine {

namespace {

std::string_view FileNameOf(std::string_view entryPath) {
  const auto slash = entryPath.find_last_of('/');
  return slash == std::string_view::npos ? entryPath : entryPath.substr(slash + 1);
}

// Position of the dot that starts the extension within a file name, or npos.
std::size_t ExtensionDot(std::string_view fileName) {
  const auto dot = fileName.find_last_of('.');
  // A dot in first place belongs to the name, so ".gitkeep" is all name and no extension.
  return dot == 0 ? std::string_view::npos : dot;
}

}  // namespace

std::string AssetName::Of(std::string_view entryPath) {
  const auto fileName = FileNameOf(entryPath);
  // Without an extension the dot is npos and substr keeps the whole file name. Only the last
  // extension goes: "a/b.tar.gz" gives "b.tar".
  return std::string(fileName.substr(0, ExtensionDot(fileName)));
}

std::string AssetName::Extension(std::string_view entryPath) {
  const auto fileName = FileNameOf(entryPath);
  const auto dot = ExtensionDot(fileName);
  if (dot == std::string_view::npos) return "";
  std::string extension(fileName.substr(dot));
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which bytes of UTF-8 names can be.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

bool AssetName::IsSidecar(std::string_view entryPath) {
  const auto fileName = FileNameOf(entryPath);
  // The size must be strictly greater, so a file called just ".sprite.json" is not a sidecar. The
  // match is case-sensitive.
  return fileName.size() > kSidecarSuffix.size() && fileName.ends_with(kSidecarSuffix);
}

std::string AssetName::SidecarFor(std::string_view picturePath) {
  const auto fileName = FileNameOf(picturePath);
  // The folder part keeps its slash: "cats/x.png" has 10 characters and "x.png" 5, which leaves
  // "cats/".
  const auto folderLength = picturePath.size() - fileName.size();
  const auto stem = fileName.substr(0, ExtensionDot(fileName));
  return std::string(picturePath.substr(0, folderLength)) + std::string(stem) + std::string(kSidecarSuffix);
}

bool AssetName::IsHidden(std::string_view entryPath) {
  std::size_t start = 0;
  while (start < entryPath.size()) {
    // start is at the first character of a path part here, so dots further inside a name do not
    // count.
    if (entryPath[start] == '.') return true;
    const auto slash = entryPath.find('/', start);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return false;
}

}  // namespace engine
