// How a visual configuration changes an actor's parts.

#include "engine/render/sprite_view.h"
#include "narrative/activities/n_actor_activity_controller.h"

namespace Quenlow::NarrativeEngine {

namespace {

using Actor = NActorActivityController;

// The respects in which a chunk can change a part.
enum Aspect { kShown = 1, kSprite = 2, kOrder = 4, kColor = 8, kPose = 16, kAll = 31 };

SpriteView* Find(const StringSpriteRenderer& parts, const std::string& name) {
  const auto found = parts.find(name);
  return found == parts.end() ? nullptr : found->second.Get();
}

// The setters below all come down to this, each with its own set of aspects. A name that is not in
// the map is passed over, so a chunk can be tried on several maps and changes just those that hold
// its target.
void Change(const Actor::Chunk& chunk, const StringSpriteRenderer& parts, int aspects) {
  SpriteView* part = Find(parts, chunk.targetObjectName);
  if (!part) return;
  if (aspects & kShown) part->GetNode().SetActive(chunk.enabled);
  if (aspects & kSprite) part->SetSprite(chunk.sprite);
  if (aspects & kOrder) part->SetOrder(chunk.sortingOrder);
  if (aspects & kColor) part->SetColor(chunk.color.ToColor());
  // The offsets replace the local pose and are not added to it, so applying a chunk twice gives
  // the same pose as applying it once.
  if (aspects & kPose) {
    part->GetNode().SetLocalPosition(chunk.positionOffSet);
    part->GetNode().SetLocalEuler(chunk.rotationOffset);
  }
}

}  // namespace

void Actor::LoadVisualConfig(const VisualConfigurationData& config) {
  // Has to come before the loop, as it would also remove the extra objects that the loop adds.
  // Chunks are applied in their listed order, so where two set the same aspect of a part, the
  // later one wins.
  CleanRenderersChilds();
  EquipConfiguration(config);
  for (const Chunk& chunk : config.configurationChunks) {
    ApplyChunk(config, chunk);
    AddExtraObjects(chunk);
  }
}

void Actor::ApplyChunk(const VisualConfigurationData& config, const Chunk& chunk) {
  using Mask = BodyConfigMask;
  // Tested for equality and not as a flag: spriteRenderers are changed when Sprite is the whole
  // influence. Combined with other flags, the chunk takes the paths below instead.
  if (config.influence == Mask::Sprite) return SetRenderer(chunk, spriteRenderers);

  if (config.Has(Mask::Hair)) SetRenderer(chunk, hairRenderers);
  if (config.Has(Mask::HairWithoutColor)) SetHairRenderer(chunk, hairRenderers);
  if (config.Has(Mask::HairColor)) SetHairColorRenderer(chunk, hairRenderers);

  if (config.Has(Mask::Skin)) SetSkinRenderer(chunk, skinRenderers);
  if (config.Has(Mask::SkinMovable)) SetRendererSkinOffset(chunk, skinRenderers);
  if (config.Has(Mask::SkinSprite)) SetSkinSprite(chunk, skinRenderers);

  if (config.Has(Mask::Cloth)) SetRenderer(chunk, clothRenderers);
  // The full change already covers pose, sprite and order, so the three narrower layered modes are
  // skipped.
  if (config.Has(Mask::LayeredCloth)) return SetLayeredCloth(chunk, clothRenderers);
  if (config.Has(Mask::ClothLayeredPositionOnly)) SetLayeredClothPosition(chunk, clothRenderers);
  if (config.Has(Mask::ClothLayeredSpriteOnly)) SetLayeredClothSprite(chunk, clothRenderers);
  if (config.Has(Mask::ClothLayeredSortingOnly)) SetLayeredClothSorting(chunk, clothRenderers);
}

SpriteView* Actor::GetParentSpriteRenderer(const std::string& name) const {
  // The order matters when a name is in more than one map: skin comes first, then cloth, hair and
  // the plain sprites.
  for (const auto* parts : {&skinRenderers, &clothRenderers, &hairRenderers, &spriteRenderers})
    if (SpriteView* part = Find(*parts, name)) return part;
  return nullptr;
}

void Actor::SetRenderer(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  Change(chunk, renderers, kAll);
}

void Actor::SetHairRenderer(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  // All bits but the colour, 31 without 8 being 23, so a new hairstyle keeps the tint the part
  // already has.
  Change(chunk, renderers, kAll & ~kColor);
}

void Actor::SetHairColorRenderer(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  Change(chunk, renderers, kColor);
}

void Actor::SetSkinRenderer(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  // Sprite, order and pose stay as they are, which lets a skin tone change without touching the
  // shape of the body.
  Change(chunk, renderers, kShown | kColor);
}

void Actor::SetRendererSkinOffset(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  Change(chunk, renderers, kPose);
}

void Actor::SetSkinSprite(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  Change(chunk, renderers, kSprite);
}

void Actor::SetLayeredCloth(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  // In the layered modes a chunk without a sprite leaves its part alone, where SetRenderer would
  // go on and write the empty sprite.
  if (chunk.sprite) Change(chunk, renderers, kAll);
}

void Actor::SetLayeredClothPosition(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  if (chunk.sprite) Change(chunk, renderers, kPose);
}

void Actor::SetLayeredClothSorting(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  // The sprite is not written here, but it still decides whether the chunk counts.
  if (chunk.sprite) Change(chunk, renderers, kOrder);
}

void Actor::SetLayeredClothSprite(const Chunk& chunk, const StringSpriteRenderer& renderers) {
  if (chunk.sprite) Change(chunk, renderers, kSprite);
}

void Actor::AddExtraObjects(const Chunk& chunk) {
  // Looks through all four maps whatever the influence is, so a chunk can add its extra objects
  // even to a part that ApplyChunk did not change.
  const SpriteView* parent = GetParentSpriteRenderer(chunk.targetObjectName);
  if (!parent) return;
  for (const VisualConfigurationExtraObject& extra : chunk.extraObjects) {
    // CleanRenderersChilds finds these nodes by the "Extra_" in their name. If the two stop
    // matching, old extras stay and pile up with each configuration.
    Node& node = Node::Create("Extra_NewRenderer", &parent->GetNode());
    node.SetPosition(extra.positionOffSet);
    node.SetRotation(FromEuler(extra.rotationOffset));
    node.SetLocalScale(extra.localScale);
    auto& view = node.Add<SpriteView>();
    view.SetSprite(extra.sprite);
    view.SetOrder(extra.sortingOrder);
    view.SetColor(extra.color.ToColor());
  }
}

void Actor::CleanRenderersChilds() {
  // Goes through the same four maps that GetParentSpriteRenderer searches, since an extra object
  // may hang under a part from any of them.
  for (const auto* parts : {&skinRenderers, &clothRenderers, &hairRenderers, &spriteRenderers}) {
    for (const auto& [name, part] : *parts) {
      if (!part) continue;
      // The text may stand anywhere in the name, so a child that was not created here goes too if
      // its name contains it.
      for (Node* child : part->GetNode().Children())
        if (child->Name().find("Extra_") != std::string::npos) child->Destroy();
    }
  }
}

}  // namespace Quenlow::NarrativeEngine
