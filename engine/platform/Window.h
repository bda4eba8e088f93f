#pragma once
// The desktop window: a resizable portrait window with a hardware renderer.
// It turns the platform's events into input, focus and quit notices. Only
// windowed runs create one; headless runs never touch the video system.

#include <memory>
#include <string>

namespace engine {

struct WindowEvents {
  bool quitRequested = false;
  bool focusLost = false;
  bool focusGained = false;
};

class Window {
 public:
  // Opens the window; nullptr (with a console line) when the platform cannot.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drains pending platform events into Input and the returned notices.
  WindowEvents PollEvents();
  // Clears the back buffer to the letterbox colour.
  void BeginDraw();
  void Present();
  // Waits for an event or the timeout (used while the app is paused).
  void WaitEvent(int timeoutMs);
  // Returns an opaque renderer handle for the drawing layer.
  void* NativeRenderer() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
