/*
 * Reads calendar rules and tests a time against them. A modifier holds when one of its groups
 * does, and a group when each lapse that its flags name does; ReadGroup sets those flags from the
 * keys present in the JSON.
 */
#include "narrative/calendar/n_date_modifier.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NDateModifierPreset);

namespace {

void ReadGroup(NDateModifierGroup& group, const Json& json, Reader& reader) {
  using enum NDateLapseFlags;
  int flags = 0;
  for (const auto& [name, flag] : {std::pair("month", Month),
                                   {"monthDay", MonthDay},
                                   {"date", Date},
                                   {"weekDay", WeekDay},
                                   {"hour", Hour}})
    if (json.contains(name)) flags |= static_cast<int>(flag);
  // Set before the fields are read, so that an authored lapseFlags replaces it. A group with month
  // and hour gets 2 | 16 = 18.
  group.lapseFlags = static_cast<NDateLapseFlags>(flags);
  reader.ReadFields(json, TypeOf<NDateModifierGroup>(), &group);
}

}  // namespace

void NDateModifierGroup::Describe(Type<NDateModifierGroup>& type) {
  using Self = NDateModifierGroup;
  type.Field("lapseFlags", &Self::lapseFlags).Field("month", &Self::month).Field("monthDay", &Self::monthDay);
  type.Field("date", &Self::date)
      .Field("weekDay", &Self::weekDay)
      .Field("hour", &Self::hour)
      .Reads(ReadGroup);
}

bool NDateModifierGroup::TimeInRange(DateTime time) const {
  const NModifierLapse* const lapses[] = {&month, &monthDay, &date, &weekDay, &hour};
  return std::ranges::all_of(lapses, [&](const NModifierLapse* lapse) {
    const bool flagged = static_cast<int>(lapseFlags) & static_cast<int>(lapse->Type());
    // An unflagged lapse has to be passed over, as its empty list would hold for no time. With no
    // flags at all the group always holds.
    return !flagged || lapse->TimeInRange(time);
  });
}

void NDateModifier::Describe(Type<NDateModifier>& type) {
  type.Field("groups", &NDateModifier::groups);
  type.Reads([](NDateModifier& modifier, const Json& json, Reader& reader) {
    // A list has no keys, so contains is false for it and the whole value is read as the groups.
    reader.Read(json.contains("groups") ? json["groups"] : json, modifier.groups);
  });
}

bool NDateModifier::TimeInRange(DateTime time) const {
  return groups.empty() ||
         std::ranges::any_of(groups, [&](const auto& group) { return group.TimeInRange(time); });
}

void NDateModifierPreset::Describe(Type<NDateModifierPreset>& type) {
  type.Field("dateModifier", &NDateModifierPreset::dateModifier);
}

}  // namespace Quenlow::NarrativeEngine
