#pragma once
// Pictures of the game as it stands: the world and the overlay passes drawn
// by the running render system into an offscreen target of any size (the
// window is not touched and need not exist), as pixels or as a PNG file.

#include <filesystem>
#include <memory>

namespace engine {

class Image;

class ScreenCapture {
 public:
  // False with a console line when there is nothing to draw with, the size is unusable or the file cannot be
  // written.
  static bool CaptureToPng(const std::filesystem::path& path, int width, int height);
  // nullptr with a console line on the same failures.
  static std::shared_ptr<Image> Capture(int width, int height);
};

}  // namespace engine
