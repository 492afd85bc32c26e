// The demands on activities and scene objects that span several documents.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "cook/sources.h"
#include "platform/date_time.h"
#include "platform/number_text.h"

namespace {

// An activity's id divided by this gives its scene: 3012 belongs to scene 3.
constexpr int kIdsPerScene = 1000;
// The only year that the appear date setter knows.
constexpr int kPinnedYear = 2020;

std::string TextOf(const SourceValue& map, const char* name) {
  const SourceValue* value = map.Find(name);
  return value ? value->Text() : "";
}

// Absent or unreadable numbers count as 0.
int NumberOf(const SourceValue& map, const char* name) {
  return NumberText::ParseInt(TextOf(map, name)).value_or(0);
}

// A single value counts as a list of one, and an absent or null one as an empty list.
std::vector<SourceValue> ListOf(const SourceValue& map, const char* name) {
  const SourceValue* value = map.Find(name);
  if (!value || value->IsNull()) return {};
  return value->IsList() ? value->items : std::vector{*value};
}

const SourceValue* FindDocument(const Sources& sources, const std::string& path) {
  const auto found = sources.documents.find(path);
  return found == sources.documents.end() ? nullptr : &found->second;
}

// Searches keys as well as texts, at any depth.
bool Mentions(const SourceValue& value, std::string_view word) {
  return value.key == word || value.Text() == word ||
         std::ranges::any_of(value.items, [&](const SourceValue& item) { return Mentions(item, word); });
}

// A missing script is left to the check of names as an expected resource; only a script that
// exists is searched, and the block may be in any of its components.
void RequireBlock(Sources& sources, const Origin& user, const std::string& scriptName, const char* block) {
  const std::string path = "SkeinFlowcharts/" + scriptName;
  const SourceValue* script = FindDocument(sources, path);
  if (!script) return sources.names.Expect(user, "resource", path);
  for (const SourceValue& component : script->items)
    if (const SourceValue* blocks = component.Find("blocks"); blocks && blocks->Find(block)) return;
  sources.problems.Add(user, fmt::format("the script {} needs a block {}", scriptName, block));
}

void VerifyActivity(Sources& sources, const std::string& path) {
  const SourceValue& record = sources.documents.at(path);
  const SourceValue* look = FindDocument(sources, path + "/Look");
  // False for an activity without a look, so none of the checks on taps apply to it.
  const auto handledBy = [&](const auto& handlers) {
    return look && std::ranges::any_of(handlers, [&](const char* handler) { return look->Find(handler); });
  };
  // Each runs Init on a tap.
  constexpr std::array kRunInit{"NInteractionController",          "NarrativeInteractionController",
                                "BoostCrabsInteractionController", "BoostAdInteractionController",
                                "DayAdInteractionController",      "NightAdInteractionController",
                                "MonkeyAdInteractionControlle"};
  const std::string scriptName = TextOf(record, "flowchartId");
  if (!scriptName.empty() && handledBy(kRunInit)) RequireBlock(sources, record.origin, scriptName, "Init");

  // Other tap handlers may end a wait themselves.
  constexpr std::array kPlainTaps{"NInteractionController", "NarrativeInteractionController"};
  if (!handledBy(kPlainTaps)) return;
  const SourceValue& rules = *record.Find("exclusions");
  // Only the mode OnlyShowThis without overwrittenActivities is held to the demand below.
  if (TextOf(rules, "appearMode") != "OnlyShowThis" || rules.Find("overwrittenActivities")) return;
  const SourceValue* script = FindDocument(sources, "SkeinFlowcharts/" + scriptName);
  // An activity with no script at all fails here too.
  if (!script || !Mentions(*script, "ResetOverwrittenWaitActivity"))
    sources.problems.Add(record.origin,
                         "nothing ends this wait: its script needs ResetOverwrittenWaitActivity");
}

// Each component of a scene object is checked on its own, and which demands apply depends on its
// key; a broken demand is reported without stopping the others.
void VerifySceneObject(Sources& sources, const SourceValue& object, int sceneId) {
  const auto refuse = [&](const std::string& why) { sources.problems.Add(object.origin, why); };
  const std::vector<SourceValue> ids = ListOf(object, "activitiesIdsToSetTimeAppearDate");
  if (ids.size() != ListOf(object, "hoursToAddFromFirstSetDate").size())
    refuse("each activity to date needs its own number of hours");
  // Whole-number division: 3999 still belongs to scene 3 and 4000 doesn't. An id that isn't a
  // number counts as 0.
  for (const SourceValue& id : ids)
    if (NumberText::ParseInt(id.Text()).value_or(0) / kIdsPerScene != sceneId)
      refuse(fmt::format("the activity {} is not in this scene", id.Text()));

  const std::string script = TextOf(object, "flowchartIdentifier");
  if (object.key == "NSceneObjectBase" && !script.empty())
    RequireBlock(sources, object.origin, script, "SceneObjectCall");
  // Dates is a collection of variables, so the dateID Easter must be the variable Dates/Easter.
  if (object.key == "VariableDateSpecificActivities")
    sources.names.Expect(object.origin, "variable", "Dates/" + TextOf(object, "dateID"));
  // An absent month or day reads as 0, which is no date. As 2020 is a leap year, 29 February
  // passes and 30 February is refused.
  if (object.key == "ActivityAppearDateSetterSceneObject" &&
      !(DateTime::FromParts(kPinnedYear, NumberOf(object, "startMonth"), NumberOf(object, "startDay")) &&
        DateTime::FromParts(kPinnedYear, NumberOf(object, "endMonth"), NumberOf(object, "endDay"))))
    refuse("its start and its end must be days of the calendar");
}

// Goes from the database to its scenes and from each scene to its activities and objects, so what
// no scene lists isn't checked. A scene object without a document is passed over, whereas scenes
// and activities must have one, as at() throws for them.
void VerifyStories(Sources& sources) {
  const SourceValue* database = FindDocument(sources, "ActivityDatabase/ActivityDatabase");
  if (!database) return;
  for (const SourceValue& scenePath : ListOf(*database, "scenes")) {
    const SourceValue& scene = sources.documents.at(scenePath.Text());
    for (const SourceValue& path : ListOf(scene, "activities")) VerifyActivity(sources, path.Text());
    for (const SourceValue& path : ListOf(scene, "sceneObjects"))
      if (const SourceValue* object = FindDocument(sources, path.Text()))
        for (const SourceValue& component : object->items)
          VerifySceneObject(sources, component, NumberOf(scene, "id"));
  }
}
REGISTER_COOK_STEP(VerifyStories);

}  // namespace
