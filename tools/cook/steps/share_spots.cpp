#include <algorithm>
#include <array>
#include <cmath>

#include "cook/sources.h"
#include "engine/data/resource_check.h"

namespace {

// Islanders whose feet are closer than this, across and up the screen, hide each other.
constexpr double kElbowRoom = 2.2;
constexpr double kHeadRoom = 2;

// Somebody who stands in a scene.
struct Stander {
  std::string path;
  SourceValue* rules = nullptr;
  std::vector<std::string> characters;
  double x = 0;
  double y = 0;
  bool hasSpot = false;
  // Comes because the story asks, and not only by the draw.
  bool isSentFor = false;

  bool GivesWay() const { return hasSpot && !isSentFor; }
};

std::vector<std::string> Texts(const SourceValue* written) {
  if (!written || written->IsNull()) return {};
  if (!written->IsList()) return {written->Text()};
  std::vector<std::string> texts;
  for (const SourceValue& each : written->items) texts.push_back(each.Text());
  return texts;
}

bool ShareAny(const std::vector<std::string>& some, const std::vector<std::string>& others) {
  return std::ranges::find_first_of(some, others) != some.end();
}

bool ComesWith(const Stander& one, const Stander& other) {
  return std::ranges::any_of(
      std::array{"overwrittenActivities", "requiredActivities", "optionalRequiredActivities"},
      [&](const char* rule) { return ShareAny(Texts(one.rules->Find(rule)), {other.path}); });
}

bool MustKeepAway(const Stander& one, const Stander& other) {
  if (&one == &other || !(one.hasSpot || other.hasSpot)) return false;
  if (std::abs(one.x - other.x) >= kElbowRoom || std::abs(one.y - other.y) >= kHeadRoom) return false;
  if (ShareAny(one.characters, other.characters) || ComesWith(one, other) || ComesWith(other, one))
    return false;
  // Two forced activities that exclude each other would both be dropped.
  if (one.isSentFor && other.isSentFor) return false;
  return !one.GivesWay() || other.GivesWay();
}

void Exclude(const Stander& one, const Stander& other) {
  std::vector<std::string> excluded = Texts(one.rules->Find("excludedActivities"));
  if (ShareAny(excluded, {other.path})) return;
  excluded.push_back(other.path);
  one.rules->Set("excludedActivities", SourceValue::From(excluded, one.rules->origin));
}

void MoveToSpot(Sources& sources, const std::string& path, const SourceValue& spot, SourceValue& look) {
  std::vector<std::string> known;
  const auto spots = sources.bases.find(path.substr(0, path.rfind('/')) + "/_Spots");
  if (spots != sources.bases.end()) {
    for (const SourceValue& each : spots->second.items) {
      known.push_back(each.key);
      if (each.key == spot.Text()) look.Set("position", each);
    }
  }
  if (!ShareAny(known, {spot.Text()}))
    sources.problems.Add(spot.origin, UnknownName("spot", spot.Text(), known));
}

std::optional<Stander> Place(Sources& sources, const std::string& path,
                             const std::vector<std::string>& vips) {
  SourceValue& record = sources.documents.at(path);
  const std::optional<SourceValue> spot = record.Take("spot");
  const auto look = sources.documents.find(path + "/Look");
  if (look == sources.documents.end()) return std::nullopt;
  if (spot) MoveToSpot(sources, path, *spot, look->second);

  const SourceValue* position = look->second.Find("position");
  if (!position || position->items.size() < 2) return std::nullopt;
  const Json &x = position->items[0].scalar, &y = position->items[1].scalar;
  if (!x.is_number() || !y.is_number()) return std::nullopt;

  const std::vector<std::string> characters = Texts(record.Find("characters"));
  SourceValue* rules = record.Find("exclusions");
  const bool isSentFor = rules && (rules->Find("timeInterval")->Text() == "never" ||
                                   rules->Find("prioritizeWhenAppearDateChange") != nullptr);
  // A VIP is put back whatever excludes it, and its backup may have no rules; but where the story sends
  // for one, those on spots around must still make room.
  if (!spot && (characters.empty() || (ShareAny(characters, vips) && !isSentFor))) return std::nullopt;
  return Stander{.path = path,
                 .rules = rules,
                 .characters = characters,
                 .x = x.get<double>(),
                 .y = y.get<double>(),
                 .hasSpot = spot.has_value(),
                 .isSentFor = isSentFor};
}

// Puts activities on the spots they name, and has those who would stand on each other exclude each other.
void ShareSpots(Sources& sources) {
  const auto database = sources.documents.find("ActivityDatabase/ActivityDatabase");
  if (database == sources.documents.end()) return;
  for (const std::string& scenePath : Texts(database->second.Find("scenes"))) {
    const SourceValue& scene = sources.documents.at(scenePath);
    const std::vector<std::string> vips = Texts(scene.Find("exclusions")->Find("vipCharacters"));
    std::vector<Stander> standers;
    for (const std::string& path : Texts(scene.Find("activities")))
      if (auto stander = Place(sources, path, vips)) standers.push_back(std::move(*stander));
    for (const Stander& one : standers)
      for (const Stander& other : standers)
        if (MustKeepAway(one, other)) Exclude(one, other);
  }
}
REGISTER_COOK_STEP(ShareSpots);

}  // namespace
