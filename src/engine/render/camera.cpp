/*
 * Turns screen points into world points and back, builds the matrix the renderer draws with, and
 * picks the main camera. `HalfHeightAt` is the one place where perspective and orthographic views
 * differ in size, and the conversions and the matrix all build on it, which keeps picking in line
 * with drawing. The main camera is remembered for the run, and sought again once it stops drawing
 * to the screen or any camera is enabled.
 */
#include "engine/render/camera.h"

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "platform/run_state.h"

REGISTER_TYPE(Camera);

namespace {

// Keeps the near plane of a perspective view, and the distance between the clip planes, above
// zero; both would otherwise end up in a division by zero.
constexpr float kLeastDistance = 1e-3f;

struct MainCamera {
  Handle<Camera> remembered;
};

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip);
  type.Field("orthographic", &Camera::orthographic).Field("orthographicSize", &Camera::orthographicSize);
  type.Field("cullingMask", &Camera::cullingMask).Field("depth", &Camera::depth);
  type.Field("clears", &Camera::clears).Field("clearColor", &Camera::clearColor);
}

Camera* Camera::Main() {
  Handle<Camera>& remembered = RunState<MainCamera>().remembered;
  if (remembered && remembered->DrawsToScreen()) return remembered.Get();

  remembered = nullptr;
  for (Camera* camera : World::FindAll<Camera>()) {
    if (!camera->DrawsToScreen()) continue;
    // The first camera found holds the place until a tagged one takes it.
    if (!remembered || camera->GetNode().Tag() == "MainCamera") remembered = camera;
  }
  return remembered.Get();
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = World::FindAll<Camera>();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->DrawsToScreen(); });
  // Stable, so cameras of equal depth stay in the order the walk found them.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

// The new camera may be the tagged one, so the next call to `Main` has to search again. A change
// of tag alone doesn't cause that.
void Camera::OnEnable() { RunState<MainCamera>().remembered = nullptr; }

bool Camera::DrawsToScreen() const { return IsEnabled() && GetNode().IsActiveInTree() && !target; }

Vec2 Camera::ScreenSize() const { return target ? Vec2(target->Width(), target->Height()) : Screen::Size(); }
float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }
Vec3 Camera::Forward() const { return GetNode().Rotation() * Vec3(0, 0, 1); }
float Camera::DepthOf(Vec3 worldPoint) const {
  return glm::dot(worldPoint - GetNode().Position(), Forward());
}

// With a field of view of 90 degrees, half the height at distance 5 is 5, as the tangent of 45
// degrees is 1. An orthographic view has the same height at any distance.
float Camera::HalfHeightAt(float distance) const {
  return orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
}

Vec2 Camera::ViewSizeAt(float distance) const { return Vec2(Aspect(), 1) * 2.f * HalfHeightAt(distance); }

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
  // Measured from the middle as a fraction of the view: on a 1920 by 1080 screen the point (1440,
  // 540) gives (0.25, 0), a quarter of the view's width to the right.
  const Vec2 offset = (point / ScreenSize() - 0.5f) * ViewSizeAt(distance);
  return GetNode().Position() + GetNode().Rotation() * Vec3(offset, distance);
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Vec3 seen = glm::inverse(GetNode().Rotation()) * (worldPoint - GetNode().Position());
  // Behind a perspective camera this size is negative, which mirrors x and y, so callers must
  // check that z is above 0 before using them.
  const Vec2 viewSize = ViewSizeAt(seen.z);
  const Vec2 offset = std::abs(viewSize.y) < 1e-6f ? Vec2(0) : Vec2(seen) / viewSize;
  return {(offset + 0.5f) * ScreenSize(), seen.z};
}

Camera::Ray Camera::RayThrough(Vec2 point) const {
  // The offset at distance 1, so that (slope, 1) points through the pixel. Orthographic rays all
  // run straight ahead.
  const Vec2 slope = orthographic ? Vec2(0) : (point / ScreenSize() - 0.5f) * ViewSizeAt(1);
  return {ScreenToWorld(point, nearClip), GetNode().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Mat4 Camera::ViewProjection(float aspect) const {
  Mat4 view = glm::mat4_cast(glm::inverse(GetNode().Rotation()));
  // The right side is worked out while the last column is still that of a pure rotation, which
  // gives the camera's position turned into its own frame and negated.
  view[3] = view * Vec4(-GetNode().Position(), 1);

  const float nearest = orthographic ? nearClip : std::max(nearClip, kLeastDistance);
  const float range = std::max(farClip - nearest, kLeastDistance);
  // Maps the near plane to 0 and the far one to 1. In perspective, planes at 1 and 11 give 1.1:
  // depth 1 becomes (1.1 - 1.1) / 1 = 0, and depth 11 becomes (12.1 - 1.1) / 11 = 1.
  const float depthScale = orthographic ? 1 / range : (nearest + range) / range;
  const float zoom = 1 / HalfHeightAt(1);
  // Each inner brace is a column, not a row. The 1 in the third copies the depth into w for the
  // perspective division.
  const Mat4 projection{{zoom / aspect, 0, 0, 0},
                        {0, zoom, 0, 0},
                        {0, 0, depthScale, orthographic ? 0 : 1},
                        {0, 0, -nearest * depthScale, orthographic ? 1 : 0}};
  return projection * view;
}

void Camera::RenderTo(Texture& surface) const { RunState<Renderer>().DrawCamera(*this, surface); }

Picture Camera::Render(int width, int height) const {
  const auto surface = Texture::Target(width, height);
  RenderTo(*surface);
  return surface->Read();
}
