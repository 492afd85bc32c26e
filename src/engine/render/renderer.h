#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/wipe.h"

class Surface;

// Puts a picture together from cameras, wipe and overlays. Game code meets it through Screen and Camera.
class Renderer {
 public:
  // Into the target, or with none into the window.
  void DrawView(Texture* target, bool withOverlays);
  void DrawCamera(const Camera& camera, Texture& target);
  int DrawCalls() const { return drawCalls; }

  Wipe wipe;

 private:
  void DrawCollected(const Camera& camera, Texture& target);
  void DrawScreenCameras(const Surface& surface);
  std::span<const Camera* const> ScreenCameras(Color* background = nullptr) const;
  void NoteDrawn(Vec2 size, bool withOverlays);

  DrawList list;
  Painter painter, noting;
  int drawCalls = 0;
};
