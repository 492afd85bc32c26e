/*
 * Turns shapes in local space into pixel triangles and gathers them into batches for SDL. Corners
 * are projected and tinted as soon as a shape is drawn, then Add discards the shape, turns it into
 * a clear or appends it to the batch. Transform and tint may therefore change freely between
 * draws, while texture, blend and clip hold for a whole batch, so a change of these flushes first.
 * Begin must precede any drawing, as it lays down the first clip, and a Flush must follow the
 * last, or the final batch stays unsent.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include "engine/render/camera.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

namespace {

// Lets something placed exactly on a clip plane survive rounding.
constexpr float kPlaneSlack = 1e-5f;
// How far beyond the clip, as a share of the surface on each side, a page is kept ready: a drag or a fling
// crosses that in a dozen frames or more, time enough to decode most pages.
constexpr float kAheadShare = 0.5f;

// Also when either is a line or a point.
bool Touch(const Rect& a, const Rect& b) {
  // Bounds are inclusive, so boxes that merely share an edge touch.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

void Painter::Begin(Vec2 surfaceSize, const Camera* viewer) {
  // What is pending belongs to the previous surface and must go out under its own blend and clip,
  // before both are reset below.
  Flush();
  surface = surfaceSize;
  camera = viewer;
  const Vec2 half = surface / 2.f;
  if (camera) {
    // Columns, not rows. Maps -1..1 to 0..width, and flips y so that 1 lands on row 0; the offsets
    // sit in the last column so that they are multiplied by w and survive the later division.
    const Mat4 toPixels{{half.x, 0, 0, 0}, {0, -half.y, 0, 0}, {0, 0, 1, 0}, {half.x, half.y, 0, 1}};
    worldToPixels = toPixels * camera->ViewProjection(surface.x / surface.y);
  } else {
    // Depth is flattened to 0 and w stays 1, so no finite point is lost to the clip planes. On a
    // surface 600 high, y = 100 becomes row 500.
    worldToPixels = {{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 0, 0}, {0, surface.y, 0, 1}};
  }
  localToPixels = worldToPixels;
  notedAhead = nullptr;
  tint = {};
  blend = Blend::Normal;
  clips.assign(1, {Vec2(0), surface});
  ApplyClip();
}

void Painter::Flush() {
  if (batch.empty()) return;
  if (onlyNoting) {
    // The batch is thrown away without touching the renderer; only the texture learns that it was
    // wanted.
    if (batchTexture) batchTexture->NoteDrawn();
    batch.clear();
    indices.clear();
    batchTexture.reset();
    return;
  }
  SDL_Renderer* renderer = Window::Renderer();
  SDL_Texture* texture = batchTexture ? batchTexture->Upload() : nullptr;
  const SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture)
    SDL_SetTextureBlendMode(texture, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer, mode);

  // The batch is handed to SDL by a cast, which holds only while both layouts agree.
  static_assert(sizeof(Projected) == sizeof(SDL_Vertex) &&
                offsetof(Projected, uv) == offsetof(SDL_Vertex, tex_coord));
  // A texture that gave nothing to draw with skips the batch, since a null texture here would
  // paint its quads as plain colour.
  if (texture || !batchTexture)
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.data()),
                       static_cast<int>(batch.size()), indices.data(), static_cast<int>(indices.size()));
  ++drawCalls;
  batch.clear();
  indices.clear();
  batchTexture.reset();
}

void Painter::SetTransform(const Mat4& localToWorld) { localToPixels = worldToPixels * localToWorld; }

void Painter::SetBlend(Blend value) {
  if (value != blend) Flush();
  blend = value;
}

void Painter::PushClip(const Rect& local) {
  // Starts inside out, so the first corner that projects becomes the whole box. All four corners
  // are needed because a turned rectangle may have its extremes at any of them.
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)})
    if (Vec2 pixel; Project(localToPixels * Vec4(corner, 0, 1), pixel)) box = box.Union({pixel, pixel});
  box = box.Intersection(clips.back());

  // The waiting batch was drawn under the old clip, so it goes out before the renderer gets the
  // new one.
  Flush();
  // An empty clip is pushed too, so that each PushClip keeps its matching PopClip.
  clips.push_back(box.IsEmpty() ? Rect() : Rect{glm::round(box.min), glm::round(box.max)});
  ApplyClip();
}

void Painter::PopClip() {
  // The first clip, the whole surface, is never popped.
  if (clips.size() < 2) return;
  Flush();
  clips.pop_back();
  ApplyClip();
}

void Painter::ApplyClip() {
  if (onlyNoting) return;
  // Pushed clips are already rounded, so the conversion to integers cuts nothing off.
  const glm::ivec2 corner = clips.back().min, size = clips.back().Size();
  const SDL_Rect box{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(Window::Renderer(), clips.size() > 1 ? &box : nullptr);
}

bool Painter::Project(Vec4 point, Vec2& pixel) const {
  // Phrased as a negated acceptance so that NaN is rejected as well. `pixel` is left untouched on
  // failure.
  if (!(point.w > 0 && point.z >= -kPlaneSlack && point.z <= point.w)) return false;
  pixel = {point.x / point.w, point.y / point.w};
  return true;
}

std::optional<Vec2> Painter::ToPixels(Vec3 local) const {
  Vec2 pixel;
  if (!Project(localToPixels * Vec4(local, 1), pixel)) return std::nullopt;
  return Vec2(pixel.x, surface.y - pixel.y);
}

// Finds how fast the projected position moves along local x and y at the origin, and returns the
// larger. With w = 1 and axes scaled to 2 and 3 pixels the answer is 3. An origin that is not in
// front of the camera gives 0, which callers must allow for before dividing.
float Painter::PixelsPerUnit() const {
  const float w = localToPixels[3].w;
  if (w <= 0) return 0;
  const Vec2 origin = Vec2(localToPixels[3]) / w;
  // The term with `axis.w` accounts for perspective: a step along the axis changes the divisor
  // too.
  const auto along = [&](Vec4 axis) { return glm::length(Vec2(axis) - origin * axis.w) / w; };
  return std::max(along(localToPixels[0]), along(localToPixels[1]));
}

void Painter::Quad(Texture* texture, const Rect& area, const Rect& uv, Color color) {
  const Pixel shade = ToPixel(color * tint);
  // Neither blend mode shows anything at zero alpha, so such a quad is dropped without even noting
  // its texture.
  if (shade.a == 0) return;
  // The rectangle lies at z = 0, so its corners are sums of scaled matrix columns, cheaper than
  // four full products.
  const Vec4 left = localToPixels[0] * area.min.x, right = localToPixels[0] * area.max.x;
  const Vec4 bottom = localToPixels[1] * area.min.y + localToPixels[3];
  const Vec4 top = localToPixels[1] * area.max.y + localToPixels[3];
  std::array<Projected, 4> corners{{{{}, shade, uv.min},
                                    {{}, shade, {uv.max.x, uv.min.y}},
                                    {{}, shade, uv.max},
                                    {{}, shade, {uv.min.x, uv.max.y}}}};
  // Runs clockwise on screen from the top left, matching the uv order above. One corner beyond a
  // clip plane drops the whole quad; nothing is cut at the plane.
  if (Project(left + top, corners[0].position) && Project(right + top, corners[1].position) &&
      Project(right + bottom, corners[2].position) && Project(left + bottom, corners[3].position))
    Add(texture, corners);
}

void Painter::Quad(Texture* texture, const std::array<Vertex, 4>& corners) { AddPolygon(texture, corners); }

void Painter::Triangles(Texture* texture, std::span<const Vertex> vertices) {
  for (size_t first = 0; first + 3 <= vertices.size(); first += 3)
    AddPolygon(texture, vertices.subspan(first, 3));
}

// Takes at most four corners, the size of the array below.
void Painter::AddPolygon(Texture* texture, std::span<const Vertex> corners) {
  std::array<Projected, 4> projected;
  for (size_t i = 0; i < corners.size(); ++i) {
    projected[i] = {{}, ToPixel(corners[i].color * tint), corners[i].uv};
    if (!Project(localToPixels * Vec4(corners[i].position, 1), projected[i].position)) return;
  }
  Add(texture, std::span(projected).first(corners.size()));
}

// A clear paints the same without shading a pixel, so the driver compiles no shader for a frame of one
// colour, such as the first.
bool Painter::HidesAllBefore(const Texture* texture, std::span<const Projected> corners,
                             const Rect& box) const {
  // SDL's clear ignores the clip rectangle, so any pushed clip rules it out.
  if (texture || blend != Blend::Normal || clips.size() > 1 || corners.size() != 4) return false;
  if (box.min.x > 0 || box.min.y > 0 || box.max.x < surface.x || box.max.y < surface.y) return false;
  // Each corner on a different corner of the box: an upright rectangle.
  unsigned seen = 0;
  for (const Projected& corner : corners) {
    if (corner.color != corners[0].color || corner.color.a != 255) return false;
    const bool left = corner.position.x == box.min.x, top = corner.position.y == box.min.y;
    if (!left && corner.position.x != box.max.x) return false;
    if (!top && corner.position.y != box.max.y) return false;
    // One bit for each corner of the box: top left sets bit 3, bottom right bit 0. All four are
    // set only if no corner is used twice.
    seen |= 1u << (left * 2 + top);
  }
  return seen == 0b1111;
}

void Painter::Add(Texture* texture, std::span<const Projected> corners) {
  Rect box{corners[0].position, corners[0].position};
  for (const Projected& corner : corners) box = box.Union({corner.position, corner.position});
  // Tested before the batch is touched, so an unseen shape does not split a run that shares a
  // texture.
  if (box.Intersection(clips.back()).IsEmpty()) return NoteAhead(texture, box);
  if (HidesAllBefore(texture, corners, box)) {
    // Dropped rather than flushed, so textures hidden under the clear are neither uploaded nor
    // noted as drawn.
    batch.clear();
    indices.clear();
    batchTexture.reset();
    if (onlyNoting) return;
    const Pixel color = corners[0].color;
    SDL_SetRenderDrawColor(Window::Renderer(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(Window::Renderer());
    return;
  }

  if (texture != batchTexture.get()) {
    Flush();
    // The batch shares ownership, so the texture outlives its last user until the flush. It must
    // itself be held by a shared_ptr.
    batchTexture = texture ? texture->shared_from_this() : nullptr;
  }
  const int first = static_cast<int>(batch.size());
  // One coordinate outside the texture would make SDL refuse the whole batch.
  for (const Projected& corner : corners)
    batch.push_back({corner.position, corner.color, glm::clamp(corner.uv, 0.f, 1.f)});
  // A fan from the first corner: four corners starting at 8 give 8, 9, 10 and 8, 10, 11. This
  // suits convex shapes only.
  for (int last = first + 2; last < static_cast<int>(batch.size()); ++last) {
    indices.push_back(first);
    indices.push_back(last - 1);
    indices.push_back(last);
  }
}

void Painter::NoteAhead(Texture* texture, const Rect& box) {
  const Rect& clip = clips.back();
  // Plain colour has no page to prepare, and under an empty clip nothing can come into view. Only
  // the latest texture is remembered, so alternating ones are noted again.
  if (!texture || texture == notedAhead || clip.IsEmpty()) return;
  const Vec2 margin = surface * kAheadShare;
  // On a surface of 800 by 600 the clip is widened by 400 pixels left and right and by 300 above
  // and below.
  if (!Touch(box, {clip.min - margin, clip.max + margin})) return;
  notedAhead = texture;
  texture->NoteAhead();
}
