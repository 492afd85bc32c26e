/*
 * Remembers the portrait, place and facing of each character, and applies a direction by taking
 * the old portrait down before putting the new one up.
 */
#include "flowchart/dialogs/stage.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "flowchart/character.h"

REGISTER_TYPE(Stage);

bool Stage::HasPlace(std::string_view name) const { return GetNode().FindChild(name); }

Image* Stage::PlaceOf(const Standing& standing) const {
  if (GetNode().ChildCount() == 0) return nullptr;
  // A place that is not empty must name an existing child, which HasPlace can tell beforehand.
  return (standing.place.empty() ? GetNode().Child(0) : *GetNode().FindChild(standing.place)).Get<Image>();
}

void Stage::Direct(const Character& character, const StageDirection& direction) {
  Standing& standing = castByInstanceId[character.InstanceId()];
  // Another character may have taken the place since, and its portrait must stay.
  if (Image* left = PlaceOf(standing); left && left->GetSprite() == standing.portrait)
    left->GetNode().SetActive(false);
  if (direction.portrait) standing.portrait = direction.portrait;
  if (!direction.place.empty()) standing.place = direction.place;
  standing.facesLeft = direction.facesLeft.value_or(standing.facesLeft);
  // Comes after the portrait, so hiding wins. Place and facing are kept for the next portrait.
  if (direction.hide) standing.portrait = {};

  Image* place = PlaceOf(standing);
  if (!place || !standing.portrait) return;
  place->SetSprite(standing.portrait);
  place->GetNode().SetLocalScale({standing.facesLeft ? -1 : 1, 1, 1});
  place->GetNode().SetActive(true);
}
