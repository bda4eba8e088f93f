/*
 * Wraps one SDL window and its renderer and feeds SDL's event queue into the engine. Open builds
 * the parts step by step inside an Impl, whose destructor undoes whatever was reached, so a failed
 * step only has to log and return. Key and pointer events go straight to Input, while quit and
 * focus changes are returned to the caller as flags. A frame is drawn between BeginDraw and
 * Present.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Console.h"
#include "engine/platform/Input.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The renderer goes before the window it draws to. The last call balances the one in Open, which
  // SDL counts per subsystem; an Impl is made only after that call succeeded.
  ~Impl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Console::LogError(std::string("Cannot start the video system: ") + SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    Console::LogError(std::string("Cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to drawing on the CPU when no accelerated renderer is available. This one is
  // created without asking for vsync.
  if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) {
    Console::LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  // Drawing code keeps using width by height units after a resize: at 720 by 1280, an output of
  // 1440 by 2560 draws each unit as 2 by 2 pixels.
  SDL_RenderSetLogicalSize(impl->renderer, width, height);
  // The constructor is private, so make_unique cannot call it.
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here rather than in the header, because deleting the Impl needs its full definition.
Window::~Window() = default;

namespace {
// Leaves key untouched and returns false for a key the engine does not use, so callers must test
// the result first.
bool MapKey(SDL_Keycode sym, KeyCode& key) {
  switch (sym) {
    case SDLK_ESCAPE:
    // The back button of a phone acts as Escape.
    case SDLK_AC_BACK:
      key = KeyCode::Escape;
      return true;
    case SDLK_RETURN:
      key = KeyCode::Return;
      return true;
    case SDLK_SPACE:
      key = KeyCode::Space;
      return true;
    case SDLK_F12:
      key = KeyCode::F12;
      return true;
    default:
      return false;
  }
}

Vector2 PointerAt(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
}  // namespace

WindowEvents Window::PollEvents() {
  WindowEvents notices;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    KeyCode key{};
    switch (event.type) {
      case SDL_QUIT:
        notices.quitRequested = true;
        break;
      case SDL_KEYDOWN:
        // Repeats sent while a key is held are dropped, so one hold counts as one press.
        if (!event.key.repeat && MapKey(event.key.keysym.sym, key)) Input::PressKey(key);
        break;
      case SDL_KEYUP:
        if (MapKey(event.key.keysym.sym, key)) Input::ReleaseKey(key);
        break;
      // The renderer's logical size makes SDL report these in logical window pixels; touches arrive
      // as synthesised left-button events.
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          Input::PressPointer(PointerAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          Input::ReleasePointer(PointerAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        Input::MovePointer(PointerAt(event.motion.x, event.motion.y));
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) notices.focusLost = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) notices.focusGained = true;
        // May arrive along with SDL_QUIT; both set the same flag, so handling the two does no
        // harm.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) notices.quitRequested = true;
        break;
      default:
        break;
    }
  }
  return notices;
}

void Window::BeginDraw() {
  // SDL_RenderClear ignores the viewport, so the bars around the logical area get this colour too.
  SDL_SetRenderDrawColor(impl_->renderer, 0x2b, 0x24, 0x30, 0xff);
  SDL_RenderClear(impl_->renderer);
}

void Window::Present() { SDL_RenderPresent(impl_->renderer); }

// With a null event SDL leaves the event in the queue, so the next PollEvents still receives it.
void Window::WaitEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void* Window::NativeRenderer() const { return impl_->renderer; }

}  // namespace engine
