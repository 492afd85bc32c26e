/*
 * Keeps outermost canvases fitted to their view, and draws and hit-tests the branch under a
 * canvas. Without a camera, world units are screen pixels; with one, the canvas is held at a
 * distance in front of it and scaled to fill its view. Nested canvases take mode, camera and
 * distance from the outermost one. Enabled canvases stand in a shared list, which serves both the
 * fitting and the order of hits.
 */
#include "engine/ui/canvas.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/ui_rect.h"
#include "platform/run_state.h"

REGISTER_TYPE(Canvas);

namespace {

struct RunningCanvases {
  std::vector<Canvas*> all;
};

// The sibling indices from the root down to the node. Compared as lists they give tree order, with
// a parent before its children: {0, 2} < {0, 2, 1} < {1}.
std::vector<int> PlaceInTree(const Node& node) {
  std::vector<int> place = node.Parent() ? PlaceInTree(*node.Parent()) : std::vector<int>();
  place.push_back(node.SiblingIndex());
  return place;
}

// Touches only what differs, so that the matrices of a canvas at rest stay valid.
void SetWorldPose(Node& node, Vec3 position, Quat rotation, float scale) {
  Vec3 localScale(scale);
  if (const Node* parent = node.Parent()) {
    const Vec3 parentScale = parent->Scale();
    // A parent flattened to zero has no inverse to divide by, so the node keeps its pose.
    if (parentScale.x * parentScale.y * parentScale.z == 0) return;
    position = parent->ToLocal(position);
    rotation = glm::inverse(parent->Rotation()) * rotation;
    localScale /= parentScale;
  }
  if (node.LocalPosition() != position) node.SetLocalPosition(position);
  if (node.LocalRotation() != rotation) node.SetLocalRotation(rotation);
  if (node.LocalScale() != localScale) node.SetLocalScale(localScale);
}

// The smaller ratio wins, so the whole reference area fits. The lower bound of one pixel keeps the
// scale above zero.
float ScaleToFit(Vec2 pixels) {
  const Vec2 scale = glm::max(pixels, Vec2(1)) / Canvas::kReferenceSize;
  return std::min(scale.x, scale.y);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Drawable>().Field("mode", &Canvas::mode).Field("camera", &Canvas::camera);
  type.Field("distance", &Canvas::distance).Shorthand("mode");
}

// Asks the parents first, so the outermost canvas is found; the node's own counts only if no
// ancestor has one.
Canvas* Canvas::Of(const Node& node) {
  Canvas* outer = node.Parent() ? Of(*node.Parent()) : nullptr;
  return outer ? outer : node.Get<Canvas>();
}

float Canvas::ScaleFactor() { return ScaleToFit(Screen::Size()); }

void Canvas::FitAll() {
  for (Canvas* canvas : RunState<RunningCanvases>().all) canvas->FitToView();
}

Camera* Canvas::GetCamera() const {
  const Canvas& root = Outermost();
  if (root.mode == CanvasMode::Overlay) return nullptr;
  // A root without a camera adopts the main one when first asked while in a scene, and keeps it.
  if (!root.camera && GetNode().IsInScene()) root.camera = Camera::Main();
  return root.camera.Get();
}

void Canvas::SetCamera(Camera* value) {
  camera = value;
  mode = value ? CanvasMode::Camera : CanvasMode::Overlay;
  FitToView();
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
  const Camera* viewer = GetCamera();
  // On an overlay, world and screen positions are the same numbers.
  return viewer ? viewer->WorldToScreen(point) : point;
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) const {
  const Camera* viewer = GetCamera();
  return viewer ? viewer->ScreenToWorld(pixel, Outermost().distance) : Vec3(pixel, 0);
}

void Canvas::Draw(Painter& painter) { PaintBranch(GetNode(), painter); }

void Canvas::Raycast(Vec2 viewPoint, std::vector<RaycastHit>& hits) {
  // The pose may be older than the camera's latest move, so the outermost canvas is fitted before
  // the point is turned into a world position.
  Of(GetNode())->FitToView();
  const Camera* viewer = GetCamera();
  if (viewer && !viewer->IsRunning()) return;

  RaycastHit hit;
  hit.worldPosition = ScreenToWorld(viewPoint);
  hit.surface = viewer ? RaycastHit::Surface::CameraUi : RaycastHit::Surface::Overlay;
  hit.cameraDepth = viewer ? viewer->depth : 0;
  hit.distance = viewer ? Outermost().distance : 0;
  hit.sortingLayer = SortingLayer();
  hit.sortingOrder = Order();
  for (Node* node : HitsInBranch(GetNode(), hit.worldPosition)) {
    hit.node = node;
    hit.drawOrder = PlaceAmongCanvases();
    hits.push_back(hit);
  }
}

void Canvas::OnWake() {
  JoinRaycasts();
  // The rectangle has to exist before FitToView, which does nothing without it.
  if (!GetNode().Get<UiRect>()) GetNode().Add<UiRect>().FillParent();
  FitToView();
}

void Canvas::OnEnable() {
  RunState<RunningCanvases>().all.push_back(this);
  FitToView();
}

void Canvas::OnDisable() { std::erase(RunState<RunningCanvases>().all, this); }

void Canvas::FitToView() {
  UiRect* rect = GetNode().Get<UiRect>();
  // A nested canvas is left alone here.
  if (!rect || &Outermost() != this) return;
  const Camera* viewer = GetCamera();
  const Vec2 pixels = glm::max(viewer ? viewer->ScreenSize() : Screen::Size(), Vec2(1));
  // At least the reference size on both axes: pixels of twice its width and three times its height
  // give a scale of 2 and a size of 1 by 1.5 references.
  const Vec2 size = pixels / ScaleToFit(pixels);
  if (rect->Pivot() != Vec2(0.5f)) rect->SetPivot(Vec2(0.5f));
  if (rect->Size() != size) rect->SetSize(size);

  // Centred on the screen, with a scale that makes the canvas cover its pixels.
  if (!viewer) return SetWorldPose(GetNode(), {pixels / 2.f, 0}, kNoRotation, ScaleFactor());
  const Node& eye = viewer->GetNode();
  // The height of the view at that distance, shared among the canvas's units, makes it fill the
  // view exactly.
  SetWorldPose(GetNode(), eye.Position() + viewer->Forward() * distance, eye.Rotation(),
               viewer->ViewSizeAt(distance).y / size.y);
}

// Counts the running canvases that come earlier in the tree, so later canvases get higher numbers.
int Canvas::PlaceAmongCanvases() const {
  const std::vector<int> own = PlaceInTree(GetNode());
  const auto comesBefore = [&](const Canvas* other) { return PlaceInTree(other->GetNode()) < own; };
  return static_cast<int>(std::ranges::count_if(RunState<RunningCanvases>().all, comesBefore));
}
