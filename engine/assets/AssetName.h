#pragma once
// How the entries of a bundle are named. An asset is found by its name: the
// entry's file name without its folders and without its last extension
// ("cats/Cat1_1.png" is "Cat1_1"). A picture "x.png" may carry a sprite
// sidecar "x.sprite.json" beside it; sidecars describe pictures and are not
// assets of their own. When two entries of one bundle have the same name,
// the one whose entry path sorts first (byte order) is the one a bundle
// gives: "a.json" beats "a.png", "a/x.png" beats "b/x.png". The bundle
// builder sorts entries the same way and warns about every such pair, so the
// rule only settles content mistakes deterministically. Both the game and
// the bundle builder use these rules, so they live in one place.

#include <string>
#include <string_view>

namespace engine {

class AssetName {
 public:
  static constexpr std::string_view kSidecarSuffix = ".sprite.json";

  // The name an entry is found by.
  static std::string Of(std::string_view entryPath);
  // The last extension of the file name, lower-cased and with its dot (".png"); "" when there is none.
  // A leading dot does not start an extension (".gitkeep" has none).
  static std::string Extension(std::string_view entryPath);
  // True for "x.sprite.json" (any folder).
  static bool IsSidecar(std::string_view entryPath);
  // The sidecar path that belongs to a picture: "dir/x.png" -> "dir/x.sprite.json".
  static std::string SidecarFor(std::string_view picturePath);
  // True when the file or one of its folders starts with a dot (".gitkeep", ".cache/x.png"): such files
  // are never put into a bundle.
  static bool IsHidden(std::string_view entryPath);
  // True when, of two entries with the same name, `a` is the one a bundle gives.
  static bool Wins(std::string_view a, std::string_view b) { return a < b; }
};

}  // namespace engine
