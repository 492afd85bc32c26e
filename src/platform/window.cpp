/*
 * Opens the game's window through SDL, keeps its size and turns SDL's events into input events.
 * All state is one GameWindow in the run's state. Open closes what was there, then either makes
 * the window at once or, when headless, leaves that to the first call of Renderer. PumpEvents
 * sends window events to Handle, which updates the size or the minimised flag before it queues
 * anything about them, and gives the others to the translator.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/input_translator.h"
#include "platform/picture.h"
#include "platform/run_state.h"
#include "platform/start_error.h"

namespace {

using Kind = InputEvent::Kind;

constexpr PixelSize kHeadlessSize{540, 960};
constexpr PixelSize kSmallestSize{180, 320};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL falls back on an invisible driver, and the game would run where nobody can see it.
const char* DesktopDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
  // SDL tries the names in order, so X11 comes first where both are offered.
  if (IsSet("WAYLAND_DISPLAY")) return IsSet("DISPLAY") ? "x11,wayland" : "wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw StartError("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

PixelSize SizeThatFitsDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kHeadlessSize;
  // A tenth is left for the title bar.
  int step = std::min(usable.h * 9 / 10 / 16, usable.w / 9);
  // A usable area of 1920 x 1040 gives a step of min(58, 213) = 58, hence 522 x 928, exactly 9:16.
  return {step * 9, step * 16};
}

struct GameWindow {
  ~GameWindow() { Close(); }

  void Create(const std::function<void()>& meanwhile = {}) {
    // At this priority the hint beats the SDL_VIDEODRIVER variable, so a headless run stays off
    // screen even where that is set.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : DesktopDrivers(),
                            SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM alone, which SDL would turn into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus reaches the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asked for outright because SDL turns batching off when a render driver is chosen by hint, as
    // below.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The OpenGL ES renderer makes its shaders fewer and later than the desktop one, which makes all of them
    // up front: a quicker start and about 7 MB less, for the same pixels. Asked for before the window, so
    // that the window need not be made again for it; SDL falls back on the others where it is missing.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach the display");
    // Set only after success, so that Close calls SDL_Quit only for what was started.
    videoStarted = true;
    // These must precede the window, as SDL reads them when it creates one for OpenGL.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);

    const PixelSize wanted = wantedSize.value_or(headless ? kHeadlessSize : SizeThatFitsDisplay());
    if (meanwhile) {
      size = wanted;
      meanwhile();
    }
    // Asking for OpenGL now spares the renderer from making the window a second time.
    if (!CreateWith(SDL_WINDOW_OPENGL, wanted) && !CreateWith(0, wanted)) Fail("Cannot open a window");
    if (headless) return;
    SDL_SetWindowMinimumSize(window, kSmallestSize.width, kSmallestSize.height);
    Measure();
  }

  bool CreateWith(Uint32 flags, PixelSize wanted) {
    // Clears away the window of a first try whose renderer failed.
    if (window) SDL_DestroyWindow(window);
    if (!headless) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow("Zukiholm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                              wanted.height, flags);
    Uint32 features = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (window) renderer = SDL_CreateRenderer(window, -1, features);
    return renderer != nullptr;
  }

  [[noreturn]] void Fail(std::string_view what) {
    // The message is taken before Close, whose SDL calls may replace the error.
    StartError error(fmt::format("{}: {}.", what, SDL_GetError()));
    Close();
    throw error;
  }

  void Close() {
    // The renderer goes before the window it draws on. The exchanges leave nulls, so a second
    // Close does nothing.
    if (renderer) SDL_DestroyRenderer(std::exchange(renderer, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (std::exchange(videoStarted, false)) SDL_Quit();
    icon.reset();
  }

  void Measure() {
    PixelSize units;
    // Units and pixels differ on a dense display: at scale 2, 540 x 960 units are 1080 x 1920
    // pixels. SDL gives mouse positions in units, so the translator gets both sizes.
    SDL_GetWindowSize(window, &units.width, &units.height);
    SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
    translator.SetWindowSize(size, units);
  }

  void ShowIcon() {
    // The surface borrows the picture's pixels, so the picture is released last. SDL_SetWindowIcon
    // keeps its own copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Data(), icon->Width(), icon->Height(), 32,
                                                              icon->Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
    icon.reset();
  }

  void SetMinimised(bool now) {
    // Minimised before its first frame, it would show no icon where it shows most.
    if (now && icon) ShowIcon();
    // Only a change is queued: SHOWN after RESTORED adds no second Resume.
    if (std::exchange(minimised, now) != now) InputQueue::Push({.kind = now ? Kind::Pause : Kind::Resume});
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        Measure();
        return InputQueue::Push({.kind = Kind::Resize});
      case SDL_WINDOWEVENT_MINIMIZED:
        return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return SetMinimised(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return InputQueue::Push({.kind = Kind::Focus});
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return InputQueue::Push({.kind = Kind::Blur});
    }
  }

  bool headless = true;
  bool vsync = false;
  std::optional<PixelSize> wantedSize;

  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  PixelSize size = kHeadlessSize;
  bool minimised = false;
  InputTranslator translator;
  // Shown once the first frame is, which it would otherwise hold up.
  std::optional<Picture> icon;
};

GameWindow& TheWindow() { return RunState<GameWindow>(); }

}  // namespace

PixelSize Window::Size() { return TheWindow().size; }
PixelRect Window::ViewRect() { return FitView(Size()); }

PixelSize Window::ViewSize() {
  PixelRect view = ViewRect();
  return {view.width, view.height};
}

PixelRect Window::FitView(PixelSize window) {
  // Width is capped at 3:4 of the height, and height at 21:9 of the width. 1920 x 1080 gives 810 x
  // 1080 at x 555; 400 x 1000 gives 400 x 933 at y 33. The floor of 1 keeps the view from being
  // empty.
  int width = std::max(1, std::min(window.width, window.height * 3 / 4));
  int height = std::max(1, std::min(window.height, window.width * 21 / 9));
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

bool Window::IsHeadless() { return TheWindow().headless; }
bool Window::IsMinimised() { return TheWindow().minimised; }

int Window::RefreshRate() {
  SDL_DisplayMode mode{};
  if (!IsHeadless()) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(TheWindow().window), &mode);
  // A headless window, or a display whose rate SDL does not know, counts as 60.
  return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool Window::HasVsync() {
  SDL_RendererInfo info{};
  // Asks the renderer, as a driver may not grant vsync. Where vsync was not wanted nothing is
  // asked, so a headless window is not made just for this.
  if (TheWindow().vsync) SDL_GetRendererInfo(Renderer(), &info);
  return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

SDL_Renderer* Window::Renderer() {
  GameWindow& window = TheWindow();
  if (!window.renderer) window.Create();
  return window.renderer;
}

void Window::Present() {
  GameWindow& window = TheWindow();
  if (!window.renderer) return;
  SDL_RenderPresent(window.renderer);
  if (window.icon) window.ShowIcon();
}

void Window::SetIcon(Picture icon) {
  if (!IsHeadless()) TheWindow().icon = std::move(icon);
}

void Window::Open(bool headless, std::optional<PixelSize> size, bool vsync,
                  const std::function<void()>& meanwhile) {
  GameWindow& window = TheWindow();
  window.Close();
  window.headless = headless;
  window.vsync = vsync && !headless;
  window.wantedSize = size;
  // For a visible window without a size, this holds only until Create has asked the display.
  window.size = size.value_or(kHeadlessSize);
  if (!headless) return window.Create(meanwhile);
  if (meanwhile) meanwhile();
}

void Window::PumpEvents() {
  GameWindow& window = TheWindow();
  if (window.headless) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      InputQueue::Push({.kind = Kind::Quit});
    } else if (event.type == SDL_WINDOWEVENT) {
      window.Handle(event.window);
    } else if (std::optional<InputEvent> input = window.translator.Translate(event)) {
      InputQueue::Push(std::move(*input));
    }
  }
}

void Window::WaitForEvents(double seconds) {
  // Given no event to fill in, SDL leaves what arrived in its queue for PumpEvents. The time is
  // cut to whole milliseconds: 0.0166 s waits 16.
  if (!IsHeadless()) SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver keeps some memory for good, which would look like a leak once SDL has unloaded it.
extern "C" int dlclose(void*) { return 0; }
#endif
