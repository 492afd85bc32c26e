/*
 * Binds a scene record's fields, reads a scene id out of a scene name, and derives the folder
 * paths from the id. The paths build on each other: the padded id goes into the resources path,
 * and that goes into the full path.
 */
#include "narrative/records/n_scene_data.h"

#include "engine/data/describe.h"
#include "narrative/records/n_activity_data.h"
#include "platform/log.h"
#include "platform/number_text.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NSceneData);

void NSceneData::Describe(Type<NSceneData>& type) {
  using Self = NSceneData;
  type.Field("id", &Self::id).Field("dataName", &Self::dataName).Field("runtimeData", &Self::runtimeData);
  type.Field("blocksBetweenSeedRegeneration", &Self::blocksBetweenSeedRegeneration);
  type.Field("ownerRegion", &Self::ownerRegion).Field("randomizable", &Self::randomizable);
  type.Field("exclusions", &Self::exclusions).Field("sceneObjects", &Self::sceneObjects);
  type.Field("cameraSettings", &Self::cameraSettings).Field("sceneController", &Self::sceneController);
  type.Field("sceneRootObjects", &Self::sceneRootObjects);
  type.Field("editorSceneActivitiesController", &Self::editorSceneActivitiesController);
  type.Field("activities", &Self::activities).Check(&Self::Check);
}

int NSceneData::GetIdFromSceneName(std::string_view name) {
  const size_t digits = name.find_first_not_of("0123456789");
  // For "12_Beach" digits is 2 and the underscore is found there, so "12" is parsed. "_Beach"
  // gives 0, "12" gives npos and "12b" has the wrong separator; these return -1 without a log.
  if (digits == 0 || digits == name.npos || name[digits] != '_') return -1;
  // The part passed on is never empty and holds digits only, so what is left to fail is a number
  // too large for an int.
  if (const auto id = NumberText::ParseInt(name.substr(0, digits))) return *id;
  Log::Error("Cannot parse the id of this scene, check naming.");
  return -1;
}

std::string NSceneData::IdString() const { return NumberText::Format(id, "D3"); }

std::string NSceneData::RootFolderPathInResources() const {
  return fmt::format(RootFolderPathFormatInResources, IdString());
}

std::string NSceneData::RootFolderFullPath() const {
  return "Assets/Resources/" + RootFolderPathInResources();
}

}  // namespace Quenlow::NarrativeEngine
