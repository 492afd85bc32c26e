#pragma once

#include "engine/data/enum_info.h"
#include "engine/input/raycaster.h"
#include "engine/render/drawable.h"

enum class CanvasMode {
  // Over everything. World positions are view pixels.
  Overlay,
  // Before a camera, which it follows. World positions are world units.
  Camera,
};
DESCRIBE_ENUM(CanvasMode, Overlay, Camera);

// The root of a piece of interface. It covers the view, is scaled so that the whole reference area always
// fits, and draws its branch in tree order. A canvas inside another keeps its own rectangle and takes the
// outer one's mode, but has its own place in the drawing order and escapes any clipping above it.
class Canvas : public Drawable, public Raycaster {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};
  // The sorting layer that canvases start in, above the world's.
  static constexpr int kSortingLayer = 100;

  static void Describe(Type<Canvas>& type);
  Canvas() { SetSortingLayer(kSortingLayer); }

  // The outermost canvas on or above the node; may be null.
  static Canvas* Of(const Node& node);
  // View pixels to one reference pixel.
  static float ScaleFactor();
  static void FitAll();

  // Null for an overlay, which a camera canvas also is for as long as there is no camera.
  Camera* GetCamera() const;
  // Null makes it an overlay.
  void SetCamera(Camera* value);

  Vec2 WorldToScreen(Vec3 point) const;
  // The point of the canvas that is seen at that view pixel.
  Vec3 ScreenToWorld(Vec2 pixel) const;

  void Draw(Painter& painter) override;
  bool IsSeenBy(const Camera& viewer) const override { return GetCamera() == &viewer; }
  bool IsOverlay() const override { return !GetCamera(); }
  void Raycast(Vec2 viewPoint, std::vector<RaycastHit>& hits) override;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Canvas& Outermost() const { return *Of(GetNode()); }
  void FitToView();
  int PlaceAmongCanvases() const;

  CanvasMode mode = CanvasMode::Overlay;
  // The main camera when left empty.
  mutable Handle<Camera> camera;
  // At this distance a hundred reference pixels are one world unit, as for the art.
  float distance = 27;
};
