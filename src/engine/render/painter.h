#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/picture.h"

class Camera;

enum class Blend { Normal, Additive };

// Everything is drawn through this. It projects local points to pixels, drops what is out of sight, and
// merges consecutive draws that share a texture into one call. A null texture draws plain colour. A plain
// opaque box over the whole surface becomes a clear, and what was waiting to be drawn under it is dropped.
// What is dropped for lying just outside the clip keeps its page ready, since a moving camera or a scrolled
// list may bring it in within a few frames.
class Painter {
 public:
  struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
  };

  // Starts on a surface of that many pixels: through the camera, or without one in pixels with y up.
  void Begin(Vec2 surfaceSize, const Camera* camera = nullptr);
  // Sends what has been merged so far.
  void Flush();
  Vec2 SurfaceSize() const { return surface; }
  // Null while drawing in screen pixels.
  const Camera* GetCamera() const { return camera; }

  void SetTransform(const Mat4& localToWorld);
  // Multiplies every colour.
  void SetTint(Color value) { tint = value; }
  Color Tint() const { return tint; }
  void SetBlend(Blend value);
  // Confines drawing to the upright box on screen around that local rectangle, within any earlier clip.
  void PushClip(const Rect& local);
  void PopClip();

  // In surface pixels with y up; none outside the camera's clip planes.
  std::optional<Vec2> ToPixels(Vec3 local) const;
  // How many pixels one local unit covers, near the local origin.
  float PixelsPerUnit() const;

  // The top left of `area` shows uv.min.
  void Quad(Texture* texture, const Rect& area, const Rect& uv, Color color = {});
  // Corners in order around the edge.
  void Quad(Texture* texture, const std::array<Vertex, 4>& corners);
  // Three vertices each.
  void Triangles(Texture* texture, std::span<const Vertex> vertices);
  void Fill(const Rect& area, Color color) { Quad(nullptr, area, kWholeTexture, color); }
  // The width is in local units.
  void Line(Vec3 from, Vec3 to, float width, Color color);

  void Stretched(const Sprite& sprite, const Rect& area, Color color = {});
  // `scale` is local units to a reference pixel. Borders shrink when the area is too small for them.
  void Sliced(const Sprite& sprite, const Rect& area, Color color = {}, float scale = 1);
  // Repeats from the bottom left.
  void Tiled(const Sprite& sprite, const Rect& area, Color color = {}, float scale = 1);

  // Since this painter was made.
  int DrawCalls() const { return drawCalls; }
  // Then it draws nothing, but notes each texture that it would have drawn as drawn.
  void SetOnlyNoting(bool value) { onlyNoting = value; }

 private:
  struct Projected {
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };

  bool Project(Vec4 point, Vec2& pixel) const;
  void Add(Texture* texture, std::span<const Projected> corners);
  void NoteAhead(Texture* texture, const Rect& box);
  bool HidesAllBefore(const Texture* texture, std::span<const Projected> corners, const Rect& box) const;
  void AddPolygon(Texture* texture, std::span<const Vertex> corners);
  void ApplyClip();

  Vec2 surface{0};
  const Camera* camera = nullptr;
  // To pixels with y down, after dividing by w; z runs from 0 to w between the clip planes.
  Mat4 worldToPixels{1}, localToPixels{1};
  Color tint;
  Blend blend = Blend::Normal;
  // In pixels with y down. The first is the whole surface.
  std::vector<Rect> clips;

  std::shared_ptr<Texture> batchTexture;
  std::vector<Projected> batch;
  std::vector<int> indices;
  int drawCalls = 0;
  bool onlyNoting = false;
  // The last noted ahead, so that the pieces of one sprite, or a row of them, note it once.
  const Texture* notedAhead = nullptr;
};
