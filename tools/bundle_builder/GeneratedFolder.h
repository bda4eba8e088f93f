#pragma once
// Adds a folder of generated placeholders to a bundle under construction,
// leaving out every file whose asset name the bundle already has (from the
// hand-made sources added before), together with its sprite sidecar. A
// placeholder thus never shadows real content, even when the real file sits
// in another folder or has another extension ("cats/Cat1_1.png" replaces a
// generated "Cat1_1.png" and its "Cat1_1.sprite.json"). A hand-made sidecar
// on its own takes no name, so it can retune a placeholder picture.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/BundleWriter.h"

class GeneratedFolder {
 public:
  // False (with a line) when the folder is not a folder or a file cannot be read; a missing folder adds
  // nothing. `skipped` receives the entry paths left out, in path order.
  static bool Add(engine::BundleWriter& writer, const std::filesystem::path& folder,
                  std::vector<std::string>* skipped = nullptr);
};
