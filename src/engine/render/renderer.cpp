#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

void Renderer::DrawView(Texture* target, bool withOverlays) {
  const int callsBefore = painter.DrawCalls();
  list.Collect();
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

void Renderer::DrawScreenCameras(const Surface& surface) {
  // Nothing shows from under a camera that clears.
  const std::vector<const Camera*>& cameras = list.Cameras();
  size_t first = 0;
  Color background{0, 0, 0, 1};
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]->target || !cameras[i]->clears) continue;
    first = i;
    background = cameras[i]->clearColor.WithAlpha(1);
  }

  surface.Clear(background);
  for (const Camera* camera : std::span(cameras).subspan(first))
    if (!camera->target) list.Draw(painter, surface.Size(), camera);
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
