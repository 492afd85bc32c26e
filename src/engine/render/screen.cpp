/*
 * Draws the view through RunState's Renderer, either into a texture that is read back or into the
 * window. Both ways then let idle textures go and start decoding those noted ahead.
 */
#include "engine/render/screen.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "platform/run_state.h"

namespace {

Picture CaptureView(bool withOverlays) {
  const auto target = Texture::Target(Window::ViewSize().width, Window::ViewSize().height);
  RunState<Renderer>().DrawView(target.get(), withOverlays);
  // The target has no file, so this passes over it and its pixels can still be read below.
  Texture::ReleaseIdle();
  Texture::StartAhead();
  return target->Read();
}

}  // namespace

Vec2 Screen::Size() { return {Window::ViewSize().width, Window::ViewSize().height}; }

void Screen::SetWipe(Handle<Material> material) { RunState<Renderer>().wipe.SetMaterial(material); }

Picture Screen::Capture() { return CaptureView(true); }
Picture Screen::CaptureWithoutOverlays() { return CaptureView(false); }
int Screen::DrawCalls() { return RunState<Renderer>().DrawCalls(); }

void Screen::DrawFrame() {
  if (Window::IsHeadless() || Window::IsMinimised()) return;
  RunState<Renderer>().DrawView(nullptr, true);
  Window::Present();
  Texture::ReleaseIdle();
  Texture::StartAhead();
}
