#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

void Renderer::DrawView(Texture* target, bool withOverlays) {
  const int callsBefore = painter.DrawCalls();
  list.Collect();
  // What a change has left behind goes before what replaces it is made, so that the two are not held at once.
  if (Texture::IsReleasePending()) {
    const PixelRect view = Window::ViewRect();
    NoteDrawn(target ? Vec2(target->Width(), target->Height()) : Vec2(view.width, view.height), withOverlays);
    Texture::ReleaseIdle();
    Surface::FreeDestroyedTextures();
  }
  for (const Camera* camera : list.Cameras())
    if (camera->target) DrawCollected(*camera, *camera->target);

  const Surface surface = target ? Surface(*target) : Surface();
  DrawScreenCameras(surface);
  painter.Begin(surface.Size());
  wipe.Draw(painter);
  if (withOverlays) {
    list.Draw(painter, surface.Size(), nullptr);
    painter.Begin(surface.Size());
    DebugLines::DrawOnTop(painter);
  }
  painter.Flush();
  drawCalls = painter.DrawCalls() - callsBefore;
}

// Nothing shows from under a camera that clears.
std::span<const Camera* const> Renderer::ScreenCameras(Color* background) const {
  const std::vector<const Camera*>& cameras = list.Cameras();
  size_t first = 0;
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]->target || !cameras[i]->clears) continue;
    first = i;
    if (background) *background = cameras[i]->clearColor.WithAlpha(1);
  }
  return std::span(cameras).subspan(first);
}

void Renderer::DrawScreenCameras(const Surface& surface) {
  Color background{0, 0, 0, 1};
  const std::span<const Camera* const> shown = ScreenCameras(&background);
  surface.Clear(background);
  for (const Camera* camera : shown)
    if (!camera->target) list.Draw(painter, surface.Size(), camera);
}

// The textures that drawing the view would draw, as DrawView would draw them but without the wipe's, which
// are not files.
void Renderer::NoteDrawn(Vec2 size, bool withOverlays) {
  noting.SetOnlyNoting(true);
  for (const Camera* camera : list.Cameras())
    if (camera->target) list.Draw(noting, Vec2(camera->target->Width(), camera->target->Height()), camera);
  for (const Camera* camera : ScreenCameras())
    if (!camera->target) list.Draw(noting, size, camera);
  if (withOverlays) list.Draw(noting, size, nullptr);
}

void Renderer::DrawCamera(const Camera& camera, Texture& target) {
  list.Collect();
  DrawCollected(camera, target);
}

void Renderer::DrawCollected(const Camera& camera, Texture& target) {
  const Surface surface(target);
  if (camera.clears) surface.Clear(camera.clearColor);
  list.Draw(painter, surface.Size(), &camera);
}
