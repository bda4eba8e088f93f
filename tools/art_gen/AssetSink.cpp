/*
 * Writes pictures, JSON and raw bytes into one folder per bundle and keeps the contact sheet
 * pictures in memory. Every path is built through Folder, which clears a bundle once. A failure
 * only turns ok_ false and the run goes on, so the result is known from ok() after the last write.
 * Each sheet entry holds its own cairo reference, which keeps the surface alive after its Picture
 * is gone, until the destructor gives it back.
 */
#include "tools/art_gen/AssetSink.h"

#include <cstdio>
#include <fstream>

namespace art {

AssetSink::AssetSink(std::filesystem::path root) : root_(std::move(root)) {}

AssetSink::~AssetSink() {
  for (auto& [family, entries] : sheets_)
    for (SheetEntry& entry : entries) cairo_surface_destroy(entry.surface);
}

std::filesystem::path AssetSink::Folder(const std::string& bundle) {
  const std::filesystem::path folder = root_ / bundle;
  // The insert succeeds only the first time this sink sees the bundle, so later calls keep the
  // files already written. A second sink on the same root would empty the folder again.
  if (prepared_.insert(bundle).second) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      std::fprintf(stderr, "art_gen: cannot make %s: %s\n", folder.string().c_str(), ec.message().c_str());
      ok_ = false;
    }
  }
  return folder;
}

void AssetSink::WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // A failed open leaves the stream failed too, so this check covers it.
  if (!out) {
    std::fprintf(stderr, "art_gen: cannot write %s\n", path.string().c_str());
    ok_ = false;
  }
}

void AssetSink::Sprite(const std::string& bundle, const std::string& name, const Picture& picture,
                       const std::string& family) {
  const std::filesystem::path folder = Folder(bundle);
  if (!picture.WritePng((folder / (name + ".png")).string())) ok_ = false;
  if (picture.facts().writeSidecar) WriteText(folder / (name + ".sprite.json"), picture.SidecarJson());
  ++counts_[bundle];
  if (!family.empty())
    sheets_[family].push_back({bundle + "/" + name, cairo_surface_reference(picture.surface())});
}

void AssetSink::Sheet(const std::string& family, const std::string& label, const Picture& picture) {
  cairo_surface_flush(picture.surface());
  sheets_[family].push_back({label, cairo_surface_reference(picture.surface())});
}

void AssetSink::Json(const std::string& bundle, const std::string& name, const nlohmann::json& value) {
  WriteText(Folder(bundle) / (name + ".json"), value.dump(1) + "\n");
  ++counts_[bundle];
}

void AssetSink::Bytes(const std::string& bundle, const std::string& fileName, const std::string& bytes) {
  WriteText(Folder(bundle) / fileName, bytes);
  ++counts_[bundle];
}

}  // namespace art
