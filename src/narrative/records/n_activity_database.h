#pragma once

#include "engine/data/resources.h"
#include "narrative/records/activity_list.h"

class Checker;

namespace Quenlow::NarrativeEngine {

class NActivityContentTemplate;
class NActivityType;
class NSceneData;

// Every scene, and through them every activity. The cook makes the record from the files that it finds. A
// lookup that finds nothing gives null, without a word.
class NActivityDatabase : public Record {
 public:
  static constexpr std::string_view kFolderPathInResources = "ActivityDatabase";
  static constexpr std::string_view kDataPathInResources = "ActivityDatabase/ActivityDatabase";
  static constexpr std::string_view kFolderFullPath = "Assets/Resources/ActivityDatabase";
  static constexpr std::string_view kDataFullPath =
      "Assets/Resources/ActivityDatabase/ActivityDatabase.asset";

  static void Describe(Type<NActivityDatabase>& type);
  // Logs an error whenever it is missing; the lists below are empty then.
  static NActivityDatabase* Instance();

  // Scene n is at n - 1.
  static const std::vector<Handle<NSceneData>>& Scenes();
  static int SceneCount() { return static_cast<int>(Scenes().size()); }
  static NSceneData* GetSceneById(int id);
  static NSceneData* GetSceneByName(std::string_view name);
  static NActivityData* GetActivityById(int id);
  static NActivityData* GetActivityByName(std::string_view name);
  static ActivityList GetAllActivities();

  static std::string ValidateName(const std::string& name, const std::vector<std::string>& names);
  // The first is null, for "none of them".
  static std::vector<NActivityContentTemplate*> FindActivityContentTemplatesByType(const NActivityType& type);
  // Stays true for five seconds after it is set to false.
  static bool CreatingAsset();
  static void SetCreatingAsset(bool value);

 private:
  void Check(Checker& check) const;

  std::vector<Handle<NSceneData>> scenes;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NActivityDatabase;
