/*
 * Fills in scene and activity records from their ids and paths, links each activity to its script
 * and look, and writes the list of scenes. The Composer first indexes the scenes, then the
 * activities, which are checked against them; only activities that pass are composed. Compose then
 * changes the documents in place, activities before scenes, and adds the database last. Files that
 * do not fit are reported through Refuse at the origin of a document that is present.
 */
#include <fmt/format.h>

#include "cook/short_rules.h"
#include "cook/sources.h"
#include "cook/variables.h"
#include "platform/number_text.h"
#include "platform/text_tools.h"

namespace {

// An activity's id contains its scene's: 3012 belongs to scene 3 (3012 / 1000) and is number 12
// there (3012 % 1000).
constexpr int kIdsPerScene = 1000;

SourceValue& Set(SourceValue& map, const char* name, const Json& value) {
  if (map.IsNull()) map.kind = SourceValue::Kind::Map;
  return map.Set(name, SourceValue::From(value, map.origin));
}

// For defaults that the author may override, while Set overwrites. The result points into the
// map's members, so it is good only until another is added.
SourceValue& SetUnlessGiven(SourceValue& map, const char* name, const Json& value) {
  SourceValue* given = map.Find(name);
  return given ? *given : Set(map, name, value);
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string LastStep(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Completes the records of scenes and activities from where their files are, and lists them all.
class Composer {
 public:
  // Members are set up in the order of their declaration: FindActivities reads `scenes`, and
  // shortRules gets a copy of the finished `activities`, so a rule can name an activity that is
  // composed later.
  explicit Composer(Sources& sources)
      : sources(sources),
        scenes(FindScenes()),
        activities(FindActivities()),
        shortRules(sources, activities) {}

  void Compose() {
    for (const auto& [id, path] : activities) ComposeActivity(id, path);
    Json listed = Json::array();
    for (const auto& [id, path] : scenes) {
      ComposeScene(id, path);
      listed.push_back(path);
    }
    // The database takes its origin from the first scene, so it needs at least one.
    if (scenes.empty()) return;
    const Origin origin = sources.documents.at(scenes.begin()->second).origin;
    sources.documents["ActivityDatabase/ActivityDatabase"] =
        SourceValue::From({{"record", "NActivityDatabase"}, {"scenes", listed}}, origin);
  }

 private:
  using PathsById = std::map<int, std::string>;

  void Refuse(const std::string& path, const std::string& why) {
    sources.problems.Add(sources.documents.at(path).origin, why);
  }

  void Add(PathsById& paths, int id, const std::string& path) {
    // emplace leaves the first holder of the id in place; the later path is reported and not
    // composed.
    if (!paths.emplace(id, path).second) Refuse(path, fmt::format("the id {} is taken by {}", id, paths[id]));
  }

  PathsById FindScenes() {
    PathsById found;
    for (const auto& [path, document] : sources.documents) {
      const SourceValue *type = document.Find("record"), *id = document.Find("id");
      // A missing or unreadable id counts as 0, so a second scene like that is reported as a
      // clash.
      if (type && type->Text() == "NSceneData")
        Add(found, id ? NumberText::ParseInt(id->Text()).value_or(0) : 0, path);
    }
    return found;
  }

  PathsById FindActivities() {
    PathsById found;
    for (const std::string& path : sources.DocumentsIn("Activities/")) {
      const std::vector<std::string> steps = TextTools::Split(path, '/');
      const auto name = NumberedName::Parse(steps.back());
      if (steps.size() != 3 || !name) {
        // Activities/Town/3012_Fishing has three steps and is an activity. A document below it,
        // such as its Look, is passed over; a deeper path without a numbered third step is
        // refused.
        const bool isPartOfOne = steps.size() > 3 && NumberedName::Parse(steps[2]);
        if (steps.size() > 2 && !isPartOfOne)
          Refuse(path, "an activity's file is Activities/<Scene>/<id>_<Name>.yaml");
        continue;
      }
      // The name is declared only after scene and folder have proved right, so a misplaced file
      // does not take the name from another.
      const auto scene = scenes.find(name->id / kIdsPerScene);
      if (scene == scenes.end())
        Refuse(path, fmt::format("there is no scene {}", name->id / kIdsPerScene));
      else if (LastStep(scene->second) != steps[1])
        Refuse(path, fmt::format("with this id it belongs in Activities/{}", LastStep(scene->second)));
      else if (!sources.names.Declare("activity name", name->name))
        Refuse(path, fmt::format("another activity is called {}", name->name));
      else
        Add(found, name->id, path);
    }
    return found;
  }

  SourceValue& ExpandRules(SourceValue& record) {
    // Taken out, so that the finished record holds only `exclusions`. If both were given, the
    // expanded rules replace the exclusions after the report.
    const std::optional<SourceValue> rules = record.Take("rules");
    if (rules && record.Find("exclusions"))
      sources.problems.Add(rules->origin, "give either rules or exclusions");
    return rules ? record.Set("exclusions", shortRules.Expand(*rules))
                 : SetUnlessGiven(record, "exclusions", Json::object());
  }

  void ComposeActivity(int id, const std::string& path) {
    SourceValue& record = sources.documents.at(path);
    const std::string fileName = LastStep(path);
    Set(record, "id", id);
    Set(record, "localId", id % kIdsPerScene);
    Set(record, "dataName", NumberedName::Parse(fileName)->name);
    Set(record, "scene", scenes.at(id / kIdsPerScene));
    SetUnlessGiven(ExpandRules(record), "timeInterval", "0-23");

    // Has to come before the choice of kind, since a script makes the activity a Character one by
    // default.
    const bool hasScript = RegisterScript(path + "/Script", fileName);
    std::string kind =
        hasScript || record.Find("characters") || record.Find("flowchartId") ? "Character" : "Basic";
    // A given `kind` wins over the guess, and a given `record` over both. Basic becomes
    // NBasicActivityData.
    if (const auto given = record.Take("kind")) kind = given->Text();
    SetUnlessGiven(record, "record", "N" + kind + "ActivityData");
    if (hasScript && kind == "Character") SetUnlessGiven(record, "flowchartId", fileName);

    if (LinkLook(path)) Set(record, "activityController", path + "/Look");
    if (const auto entry = record.Take("diary")) UnlockOnSight(path, *entry);
  }

  // The look's tap handler is what unlocks the entry.
  void UnlockOnSight(const std::string& path, const SourceValue& entry) {
    if (const auto look = sources.documents.find(path + "/Look"); look != sources.documents.end()) {
      // A plain NInteractionController does not count, only another component whose name ends that
      // way; the first match is used.
      for (SourceValue& component : look->second.items)
        if (component.key.ends_with("InteractionController") && component.key != "NInteractionController") {
          Set(component, "unlockDiaryOnInit", true);
          component.Set("diaryIDToUnlock", entry);
          return;
        }
    }
    sources.problems.Add(entry.origin, "a diary entry needs a look built on Activities/_Base/Narrative");
  }

  // Scripts are found by their name in one folder.
  bool RegisterScript(const std::string& path, const std::string& name) {
    auto script = sources.documents.extract(path);
    if (!script) return false;
    // Changing the key of the extracted node moves the script without copying it. On a clash the
    // document already there stays and is the one reported.
    script.key() = "SkeinFlowcharts/" + name;
    if (!sources.documents.insert(std::move(script)).inserted)
      Refuse("SkeinFlowcharts/" + name, "an activity's script has this name");
    return true;
  }

  bool LinkLook(const std::string& path) {
    if (const auto look = sources.documents.find(path + "/Look"); look != sources.documents.end()) {
      SetUnlessGiven(look->second, "name", LastStep(path));
      for (SourceValue& component : look->second.items)
        if (component.key.ends_with("ActivityController")) {
          // Replaces the controller in its place with a copy that also holds the activity's path.
          look->second.Set(component.key, WithRecord(component, path));
          return true;
        }
    }
    Refuse(path, "an activity needs a document \"as: ./Look\" with an activity controller on its root");
    return false;
  }

  static SourceValue WithRecord(SourceValue controller, const std::string& path) {
    Set(controller, "data", path);
    return controller;
  }

  void ComposeScene(int id, const std::string& path) {
    SourceValue& record = sources.documents.at(path);
    SetUnlessGiven(record, "dataName", LastStep(path));
    ExpandRules(record);
    const VariableDefinition runtimeData{.collection = "Activities",
                                         .name = fmt::format("Scene_{}_RuntimeData", id),
                                         .type = "Null",
                                         .owner = "ActivitySystem"};
    Set(record, "runtimeData", {{"guid", DefineVariable(sources, record.origin, runtimeData)}});
    Json listed = Json::array();
    // Walks the activities by id, so the scene's list comes out sorted by id.
    for (const auto& [activityId, activityPath] : activities)
      if (activityId / kIdsPerScene == id) listed.push_back(activityPath);
    Set(record, "activities", listed);
  }

  Sources& sources;
  const PathsById scenes;
  const PathsById activities;
  ShortRules shortRules;
};

void ComposeActivities(Sources& sources) { Composer(sources).Compose(); }
REGISTER_COOK_STEP(ComposeActivities);

}  // namespace
