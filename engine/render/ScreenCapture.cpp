/*
 * Draws the running render system once more into a temporary offscreen target and takes its
 * pixels; the PNG path wraps that and passes each failure on as false.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Console.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"

namespace engine {

std::shared_ptr<Image> ScreenCapture::Capture(int width, int height) {
  RenderSystem* system = RenderSystem::Current();
  if (!system) {
    Console::LogError("Cannot capture the screen: no render system is running");
    return nullptr;
  }
  auto target = RenderTarget::CreateOffscreen(width, height);
  if (!target) return nullptr;
  system->Render(*target);
  // Ownership of the target goes with this call, so all drawing must come before it.
  return RenderTarget::TakePixels(std::move(target));
}

bool ScreenCapture::CaptureToPng(const std::filesystem::path& path, int width, int height) {
  const auto image = Capture(width, height);
  if (!image) {
    // Capture does not know the path, so the file is named here.
    Console::LogError("The screenshot " + path.string() + " was not written");
    return false;
  }
  if (!image->SavePng(path)) return false;
  Console::Log("Screenshot written to " + path.string());
  return true;
}

}  // namespace engine
