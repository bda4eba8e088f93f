#pragma once
// Where the generator's output goes: one folder per bundle below the staging
// root (a bundle's folder is emptied the first time something is written to
// it, so placeholders that are no longer made do not linger), plus the
// pictures kept for the contact sheets, grouped by family. Every write is
// counted per bundle for the summary line.

#include <cairo.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/art_gen/Picture.h"

namespace art {

struct SheetEntry {
  std::string label;
  cairo_surface_t* surface = nullptr;  // one reference held by the sink
};

class AssetSink {
 public:
  explicit AssetSink(std::filesystem::path root);
  ~AssetSink();
  AssetSink(const AssetSink&) = delete;
  AssetSink& operator=(const AssetSink&) = delete;

  // <bundle>/<name>.png and, when the picture has sprite facts to give, <bundle>/<name>.sprite.json. The
  // picture goes on the family's contact sheet unless `family` is empty.
  void Sprite(const std::string& bundle, const std::string& name, const Picture& picture,
              const std::string& family);
  // A picture shown on a contact sheet only (a cat with all its parts on, say).
  void Sheet(const std::string& family, const std::string& label, const Picture& picture);
  // <bundle>/<name>.json, pretty-printed with sorted keys (deterministic).
  void Json(const std::string& bundle, const std::string& name, const nlohmann::json& value);
  // <bundle>/<fileName> with the bytes as they are.
  void Bytes(const std::string& bundle, const std::string& fileName, const std::string& bytes);

  bool ok() const { return ok_; }
  const std::map<std::string, int>& counts() const { return counts_; }
  const std::map<std::string, std::vector<SheetEntry>>& sheets() const { return sheets_; }

 private:
  std::filesystem::path Folder(const std::string& bundle);
  void WriteText(const std::filesystem::path& path, const std::string& text);

  std::filesystem::path root_;
  std::set<std::string> prepared_;
  std::map<std::string, int> counts_;
  std::map<std::string, std::vector<SheetEntry>> sheets_;
  bool ok_ = true;
};

}  // namespace art
