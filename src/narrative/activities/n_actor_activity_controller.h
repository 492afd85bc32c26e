#pragma once

#include <map>

#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/visual_configuration.h"

class Animator;
class SpriteView;

namespace Quenlow::NarrativeEngine {

class NBackgroundActivityData;

// Sprite parts by the name of their node.
using StringSpriteRenderer = std::map<std::string, Handle<SpriteView>>;

// A character made of sprite parts, who enters, poses, leaves and can be dressed. Its parts are those with
// "Skin", "Cloth", "Hair" or "Sprite_" in their name, and are known from its first frame on.
class NActorActivityController : public NActivityController {
 public:
  using Chunk = VisualConfigurationChunkData;
  static constexpr std::string_view kEnterState = "Move_In";

  static void Describe(Type<NActorActivityController>& type);

  void OnWake() override;
  void OnFirstFrame() override { SetUpRenderers(); }
  virtual void SetUpRenderers();

  Vec3 OriginalScale() const { return originalScale; }
  virtual void TriggerAnimation(const std::string& triggerName);
  // Without an animator, the enter state shows the actor and any other hides it.
  void DoFadeAnimation(const std::string& stateName, const std::string& eventName = {});

  virtual void LoadConfigurationByName(const std::string& configName);
  virtual void LoadConfigurationById(int configId);
  virtual void LoadVisualConfig(const VisualConfigurationData& config);
  virtual void EquipConfiguration(const VisualConfigurationData& configuration);
  const VisualConfigurationData* GetConfigById(int configId) const;
  const VisualConfigurationData* GetEquipedConfigByLayer(BodyConfigMask layer) const;
  SpriteView* GetParentSpriteRenderer(const std::string& name) const;

  // Each changes the chunk's target, if that is among the parts given. The layered ones also need the chunk
  // to have a sprite.
  void SetRenderer(const Chunk& chunk, const StringSpriteRenderer& renderers);
  void SetHairRenderer(const Chunk& chunk, const StringSpriteRenderer& renderers);
  void SetHairColorRenderer(const Chunk& chunk, const StringSpriteRenderer& renderers);
  void SetSkinRenderer(const Chunk& chunk, const StringSpriteRenderer& renderers);
  void SetRendererSkinOffset(const Chunk& chunk, const StringSpriteRenderer& renderers);
  void SetSkinSprite(const Chunk& chunk, const StringSpriteRenderer& renderers);
  virtual void SetLayeredCloth(const Chunk& chunk, const StringSpriteRenderer& renderers);
  virtual void SetLayeredClothPosition(const Chunk& chunk, const StringSpriteRenderer& renderers);
  virtual void SetLayeredClothSorting(const Chunk& chunk, const StringSpriteRenderer& renderers);
  virtual void SetLayeredClothSprite(const Chunk& chunk, const StringSpriteRenderer& renderers);
  void AddExtraObjects(const Chunk& chunk);
  // Takes the extra objects off again.
  void CleanRenderersChilds();

  Handle<Animator> transitionAnimator;
  Handle<Animator> characterAnimator;
  // Of its name in say dialogs.
  Color characterNarrativeColor{1, 127 / 255.f, 78 / 255.f, 1};
  Handle<Character> character;

 private:
  const VisualConfigurationData* FindConfig(const auto& matches) const;
  void ApplyChunk(const VisualConfigurationData& config, const Chunk& chunk);

  StringSpriteRenderer skinRenderers, clothRenderers, hairRenderers, spriteRenderers;
  std::map<BodyConfigMask, VisualConfigurationData> equipedConfigurations;
  Vec3 originalScale{1};
};

class NBackgroundActivityController : public NActorActivityController {
 public:
  // Null when its record is of another kind.
  NBackgroundActivityData* BackgroundData() const;
};

// Marks a background activity's point for an author.
class NBackgroundSpawnPoint : public Component {};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NActorActivityController;
