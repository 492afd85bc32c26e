/*
 * Holds the authored description of one scene and hands it out through read-only accessors, except
 * for the runtime data, which callers may change. Templates are stored without a type, and the
 * accessors make typed ones from their paths on request. Folder paths are not stored but derived
 * from the id, so a new id means new folders.
 */
#pragma once

#include "engine/data/resources.h"
#include "narrative/records/activity_list.h"
#include "narrative/records/n_scene_runtime_data.h"
#include "narrative/rules/n_scene_exclusions.h"
#include "services/camera/camera_settings.h"

namespace Quenlow::NarrativeEngine {

class NSceneController;
class NSceneObject;
class NSceneRootObject;

enum class RegionType { VeviRuda, VeviRudaB, VeviRudaC };
DESCRIBE_ENUM(RegionType, VeviRuda, VeviRudaB, VeviRudaC);

// One place on the island: what it is built from, what opens it, and the activities that it can show.
class NSceneData : public Record {
 public:
  // The placeholder takes IdString(), so scene 7 gives "Prefabs/ActivityScenes/Scene (007)".
  static constexpr std::string_view RootFolderPathFormatInResources = "Prefabs/ActivityScenes/Scene ({0})";
  static constexpr std::string_view kTemplatePath = "Prefabs/ActivityEditor/SceneTemplate";
  static constexpr std::string_view kScenesFolder = "Assets/Scenes/ActivityScenes";

  static void Describe(Type<NSceneData>& type);
  NSceneData() = default;
  // A copied runtimeData would still point at the scene that it came from. Declaring this also
  // keeps the compiler from adding a move constructor.
  NSceneData(const NSceneData&) = delete;
  // 12 for "12_Beach", and -1 for a name that does not start so.
  static int GetIdFromSceneName(std::string_view name);

  int Id() const { return id; }
  const std::string& DataName() const { return dataName; }
  NSceneRuntimeData& RuntimeData() { return runtimeData; }
  int BlocksBetweenSeedRegeneration() const { return blocksBetweenSeedRegeneration; }
  RegionType OwnerRegion() const { return ownerRegion; }
  bool Randomizable() const { return randomizable; }
  const NSceneExclusions& Exclusions() const { return exclusions; }
  // Builds a new vector on each call, so keep the result when it is needed more than once.
  std::vector<Template<NSceneObject>> SceneObjects() const { return As<NSceneObject>(sceneObjects); }
  // The :: tells the type from this accessor, which has the same name.
  const ::CameraSettings& CameraSettings() const { return cameraSettings; }
  Template<NSceneController> SceneController() const {
    return Template<NSceneController>(sceneController.Path());
  }
  std::vector<Template<NSceneRootObject>> SceneRootObjects() const {
    return As<NSceneRootObject>(sceneRootObjects);
  }
  ActivityList Activities() const { return RecordsOf(activities); }
  int ActivityCount() const { return static_cast<int>(activities.size()); }

  // "007"
  std::string IdString() const;
  // Relative to the Resources folder, the form that Resources::Load takes. The "Full" variants
  // start at "Assets/" instead.
  std::string RootFolderPathInResources() const;
  std::string RootFolderFullPath() const;
  std::string SceneObjectsFolderPathInResourcesFolder() const {
    return RootFolderPathInResources() + "/Objects";
  }
  std::string SceneObjectsFolderFullPath() const { return RootFolderFullPath() + "/Objects"; }
  std::string ActivitiesFolderPathInResources() const { return RootFolderPathInResources() + "/Activities"; }
  std::string ActivitiesFolderFullPath() const { return RootFolderFullPath() + "/Activities"; }

 private:
  // Keeps order and count. Whether the asset really has a T on its root is tested by CheckRoot in
  // the record checks.
  template <class T>
  static std::vector<Template<T>> As(const std::vector<Template<>>& templates) {
    std::vector<Template<T>> typed;
    typed.reserve(templates.size());
    for (const Template<>& each : templates) typed.emplace_back(each.Path());
    return typed;
  }
  void Check(Checker& check) const;

  // Activity ids are built on it: with 1000 ids per scene, local id 5 in scene 12 is 12005.
  // Changing it means changing those as well.
  int id = 0;
  std::string dataName;
  // The scene is still under construction here, which is fine as long as the constructor does no
  // more than store the pointer.
  NSceneRuntimeData runtimeData{this};
  int blocksBetweenSeedRegeneration = 0;
  RegionType ownerRegion = RegionType::VeviRuda;
  bool randomizable = false;
  NSceneExclusions exclusions;
  std::vector<Template<>> sceneObjects;
  ::CameraSettings cameraSettings;
  Template<> sceneController;
  std::vector<Template<>> sceneRootObjects;
  Template<> editorSceneActivitiesController;
  ActivityHandles activities;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NSceneData;
using Quenlow::NarrativeEngine::RegionType;
