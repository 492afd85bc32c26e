/*
 * Describes the data of visual configurations and finds the record that belongs to an actor. The
 * records are loaded together from one resource folder into a list kept in the run state. Both
 * lookups walk that list from the front, by name or by character, and Init replaces it with a
 * fresh load.
 */
#include "narrative/activities/visual_configuration.h"

#include "engine/data/describe.h"
#include "flowchart/character.h"
#include "platform/run_state.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(ActorVisualConfiguration);

namespace {

// The load sits in the member's initializer, so making a Wardrobes is what reads the folder. This
// lets a lookup work without an earlier call to Init.
struct Wardrobes {
  std::vector<ActorVisualConfiguration*> all =
      Resources::LoadAll<ActorVisualConfiguration>("ActorConfigurations");
};

}  // namespace

void SerializableColor::Describe(Type<SerializableColor>& type) {
  using Self = SerializableColor;
  type.Field("R", &Self::R).Field("G", &Self::G).Field("B", &Self::B).Field("A", &Self::A);
}

void VisualConfigurationExtraObject::Describe(Type<VisualConfigurationExtraObject>& type) {
  using Self = VisualConfigurationExtraObject;
  type.Field("sprite", &Self::sprite).Field("sortingOrder", &Self::sortingOrder);
  type.Field("positionOffSet", &Self::positionOffSet).Field("rotationOffset", &Self::rotationOffset);
  type.Field("localScale", &Self::localScale).Field("color", &Self::color);
}

void VisualConfigurationChunkData::Describe(Type<VisualConfigurationChunkData>& type) {
  using Self = VisualConfigurationChunkData;
  type.Field("targetObjectName", &Self::targetObjectName).Field("sprite", &Self::sprite);
  type.Field("color", &Self::color)
      .Field("enabled", &Self::enabled)
      .Field("sortingOrder", &Self::sortingOrder);
  type.Field("positionOffSet", &Self::positionOffSet).Field("rotationOffset", &Self::rotationOffset);
  type.Field("extraObjects", &Self::extraObjects);
}

void VisualConfigurationData::Describe(Type<VisualConfigurationData>& type) {
  using Self = VisualConfigurationData;
  // `influence` can hold several flags at once: Hair and Cloth make 1 + 4 = 5. Has(Skin) then
  // tests 5 & 2, which is 0, so skin is not affected.
  type.Field("id", &Self::id).Field("influence", &Self::influence);
  type.Field("configurationName", &Self::configurationName)
      .Field("configurationChunks", &Self::configurationChunks);
}

void ActorVisualConfiguration::Describe(Type<ActorVisualConfiguration>& type) {
  using Self = ActorVisualConfiguration;
  type.Field("characterName", &Self::characterName).Field("character", &Self::character);
  type.Field("configurations", &Self::configurations);
}

void ActorConfigurationHelper::Init() { RunState<Wardrobes>() = Wardrobes(); }

ActorVisualConfiguration* ActorConfigurationHelper::GetConfigurationForActor(const std::string& actorName) {
  // The comparison is exact, so a difference in case finds nothing.
  for (ActorVisualConfiguration* wardrobe : RunState<Wardrobes>().all)
    if (wardrobe->characterName == actorName) return wardrobe;
  return nullptr;
}

ActorVisualConfiguration* ActorConfigurationHelper::GetConfigurationForActor(const Character* character) {
  // The null check keeps a null argument from matching a record whose own character is unset.
  for (ActorVisualConfiguration* wardrobe : RunState<Wardrobes>().all)
    if (character && wardrobe->character.Get() == character) return wardrobe;
  return nullptr;
}

}  // namespace Quenlow::NarrativeEngine
