/*
 * Shades and hides the carved sides by their angle to the camera as they turn, and deals a
 * column's sides out at random over their places on the first frame.
 */
#include "minigames/totem/totem_faces.h"

#include <glm/geometric.hpp>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_view.h"
#include "platform/random.h"

REGISTER_TYPE(FaceProperties);
REGISTER_TYPE(SetCylinderFaces);

void FaceProperties::OnAfterUpdate() {
  auto* view = GetNode().Get<SpriteView>();
  const Camera* camera = Camera::Main();
  if (!view || !camera) return;
  const Vec3 outwards = GetNode().Rotation() * Vec3(0, 0, -1);
  // The cosine of the angle between the side's outward direction and the camera: 1 gives full
  // light, 0.5 gives 0.75, and at 0 or less the side is hidden.
  const float facing =
      glm::dot(outwards, glm::normalize(camera->GetNode().Position() - GetNode().Position()));
  const float light = Lerp(0.5f, 1.f, facing);
  view->SetEnabled(facing > 0);
  view->SetColor({light, light, light, 1});
}

void SetCylinderFaces::Describe(Type<SetCylinderFaces>& type) {
  type.Field("sides", &SetCylinderFaces::sides);
}

void SetCylinderFaces::ResetFaces() {
  for (const Handle<FaceProperties>& side : sides) side->isEvaluated = false;
}

void SetCylinderFaces::OnFirstFrame() {
  struct Place {
    Vec3 position;
    Quat rotation;
  };
  // All places are read before a side is moved, as reading and writing in one pass could put two
  // sides in the same place.
  std::vector<Place> places;
  for (const Handle<FaceProperties>& side : sides)
    places.push_back({side->GetNode().Position(), side->GetNode().Rotation()});
  Random::Shuffle(places);
  for (size_t i = 0; i < sides.size(); ++i) {
    sides[i]->GetNode().SetPosition(places[i].position);
    sides[i]->GetNode().SetRotation(places[i].rotation);
  }
}
