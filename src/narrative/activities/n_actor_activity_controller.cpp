/*
 * Runs a character built from sprite parts: it plays animator states, files the parts by node name
 * and looks up the configurations that dress them. A lookup goes from `character` to its wardrobe
 * through ActorConfigurationHelper, and the first configuration that matches is handed to
 * LoadVisualConfig. EquipConfiguration separately remembers what is worn on four layers, for
 * GetEquipedConfigByLayer to read back. The part maps are empty until SetUpRenderers has run.
 */
#include "narrative/activities/n_actor_activity_controller.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/sprite_view.h"
#include "flowchart/character.h"
#include "narrative/activities/n_background_activity_data.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NActorActivityController);
REGISTER_TYPE(NBackgroundActivityController);
REGISTER_TYPE(NBackgroundSpawnPoint);

void NActorActivityController::Describe(Type<NActorActivityController>& type) {
  using Self = NActorActivityController;
  type.Base<NActivityController>().Field("transitionAnimator", &Self::transitionAnimator);
  type.Field("characterAnimator", &Self::characterAnimator);
  type.Field("characterNarrativeColor", &Self::characterNarrativeColor).Field("character", &Self::character);
  type.Operation("TriggerAnimation", &Self::TriggerAnimation);
  type.Operation("LoadConfigurationByName", &Self::LoadConfigurationByName);
  type.Operation("LoadConfigurationById", &Self::LoadConfigurationById);
}

void NActorActivityController::OnWake() {
  NActivityController::OnWake();
  // Taken once at wake, so later changes to the node's scale do not alter it.
  originalScale = GetNode().LocalScale();
  if (characterAnimator) characterAnimator->keepState = true;
  // An animator that was assigned wins, and the node's own is the fallback.
  if (!transitionAnimator) transitionAnimator = GetNode().Get<Animator>();
}

void NActorActivityController::SetUpRenderers() {
  const std::pair<std::string_view, StringSpriteRenderer*> kinds[] = {{"Skin", &skinRenderers},
                                                                      {"Cloth", &clothRenderers},
                                                                      {"Hair", &hairRenderers},
                                                                      {"Sprite_", &spriteRenderers}};
  // Emptied first, so that a repeated call rebuilds the maps and drops parts that are gone.
  for (const auto& [word, parts] : kinds) parts->clear();
  for (SpriteView* part : GetNode().GetAllInChildren<SpriteView>(Search::All)) {
    const std::string& name = part->GetNode().Name();
    // The order of `kinds` decides where a name with two of the words goes: "Sprite_Skin" is filed
    // under skin. If that map already has the name, emplace fails and the search goes on, so a
    // second "Sprite_Skin" lands among the sprites and a third is left out.
    for (const auto& [word, parts] : kinds)
      if (name.find(word) != std::string::npos && parts->emplace(name, part).second) break;
  }
}

void NActorActivityController::TriggerAnimation(const std::string& triggerName) {
  if (characterAnimator) characterAnimator->Trigger(triggerName);
}

void NActorActivityController::DoFadeAnimation(const std::string& stateName,
                                               const std::string& /*eventName*/) {
  if (!characterAnimator) return GetNode().SetActive(stateName == kEnterState);
  // A rig switches itself off at the end of its exit.
  if (stateName == kEnterState) characterAnimator->GetNode().SetActive(true);
  characterAnimator->Play(stateName);
}

// Null when the character is unset, has no wardrobe or has no match in it. The result points into
// the wardrobe's own vector, so it must not be kept across a change to that vector.
const VisualConfigurationData* NActorActivityController::FindConfig(const auto& matches) const {
  if (const auto* wardrobe = ActorConfigurationHelper::GetConfigurationForActor(character.Get()))
    for (const VisualConfigurationData& config : wardrobe->configurations)
      if (matches(config)) return &config;
  return nullptr;
}

const VisualConfigurationData* NActorActivityController::GetConfigById(int configId) const {
  return FindConfig([&](const VisualConfigurationData& config) { return config.id == configId; });
}

// A name that the wardrobe lacks leaves the current look as it is.
void NActorActivityController::LoadConfigurationByName(const std::string& configName) {
  const auto named = [&](const VisualConfigurationData& config) {
    return config.configurationName == configName;
  };
  if (const VisualConfigurationData* config = FindConfig(named)) LoadVisualConfig(*config);
}

void NActorActivityController::LoadConfigurationById(int configId) {
  if (const VisualConfigurationData* config = GetConfigById(configId)) LoadVisualConfig(*config);
}

void NActorActivityController::EquipConfiguration(const VisualConfigurationData& configuration) {
  using enum BodyConfigMask;
  // One configuration may cover several layers and is copied to each. Influence 5 is Hair 1 plus
  // Cloth 4, so those two entries are replaced while Skin and HairColor keep theirs. Flags outside
  // these four, such as LayeredCloth, are not recorded.
  for (BodyConfigMask layer : {Skin, Cloth, Hair, HairColor})
    if (configuration.Has(layer)) equipedConfigurations[layer] = configuration;
}

// Null for a layer not equipped yet. The pointer leads into the map, so equipping that layer again
// changes what it shows.
const VisualConfigurationData* NActorActivityController::GetEquipedConfigByLayer(BodyConfigMask layer) const {
  const auto found = equipedConfigurations.find(layer);
  return found == equipedConfigurations.end() ? nullptr : &found->second;
}

NBackgroundActivityData* NBackgroundActivityController::BackgroundData() const {
  return dynamic_cast<NBackgroundActivityData*>(Data());
}

}  // namespace Quenlow::NarrativeEngine
