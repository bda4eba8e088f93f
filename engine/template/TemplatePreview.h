#pragma once
// Renders one template alone into a PNG, so a layout can be checked by eye
// (catmerge --preview): a camera, the template (an interface template under
// a canvas scaled from the 1080 x 1920 reference resolution, unless its
// root is a canvas itself; a world template with the camera framing its
// sprites), a few frames so that layout settles, then the picture at the
// requested size. A template that cannot be read, or that names an asset
// which cannot be found, is a failure with the reason; nothing is written.

#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class GameObject;
class TemplateAssets;

class TemplatePreview {
 public:
  static constexpr Vector2 kReferenceResolution{1080, 1920};
  // What shows where the template draws nothing (in the game: the play field, whatever it shows there).
  static constexpr Color kBackground{0.18f, 0.18f, 0.2f, 1};

  struct Request {
    std::string source;  // "bundle/asset" or a .json file
    std::filesystem::path screenshot;
    int width = 540;
    int height = 960;
    int settleFrames = 3;
  };

  // Builds the scene in the running engine and writes the picture; false with the reason in `error`.
  static bool Run(Engine& engine, const Request& request, TemplateAssets& assets, std::string& error);
  // The same with the templates' installed resolver.
  static bool Run(Engine& engine, const Request& request, std::string& error);
  // Builds the scene and lets it settle without taking the picture (tests that look at what is shown):
  // the template's root, or nullptr with the reason in `error`.
  static GameObject* Show(Engine& engine, const Request& request, TemplateAssets& assets, std::string& error);
};

}  // namespace engine
