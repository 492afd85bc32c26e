// The stages of NActivitiesFilter that shape a cast around its characters.

#include "engine/core/ordered_map.h"
#include "narrative/records/n_character_activity_data.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/registry/vesk_character.h"
#include "narrative/selection/hourly_draw.h"
#include "narrative/selection/n_activities_filter.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_tools.h"

namespace Quenlow::NarrativeEngine {

namespace {

using CharacterList = NCharacterActivityData::CharacterList;

// Null for a record that is not a character activity, so callers test it before use.
const NCharacterActivityData* CharacterData(const Entry& entry) {
  return NCharacterActivityData::From(*entry->data);
}

// The same for the same characters, in whatever order they are listed.
std::string GetCharactersId(const NCharacterActivityData& data) {
  std::vector<std::string> names;
  for (const auto& character : data.Characters()) names.push_back(character->NameText());
  // Without the sort, casts listed as "B, A" and "A, B" would land in two groups, and one of each
  // could be kept.
  std::ranges::sort(names);
  return TextTools::Join(names, ",");
}

bool HasDatePriority(const NCharacterActivityData& data) {
  return data.ExclusionDependencies().PrioritizeWhenDateModifierIsInRange();
}

}  // namespace

// Two passes, since a prioritized entry may stand behind one that it displaces. If a prioritized
// entry shows A, another showing A and B goes, and one showing only C stays. Two prioritized
// entries that share a character both pass here; FilterCandidatesBySameCharacters settles that
// later.
void NActivitiesFilter::FilterCandidatesByPrioritizedActivitiesFromDate(Entries& candidates,
                                                                        Entries& removedActivities) {
  bool anyPrioritized = false;
  CharacterList claimed;
  for (const Entry& entry : candidates)
    if (const auto* data = CharacterData(entry); data && HasDatePriority(*data)) {
      anyPrioritized = true;
      Append(claimed, data->Characters());
    }
  if (!anyPrioritized) return;

  Entries marked;
  for (const Entry& entry : candidates)
    if (const auto* data = CharacterData(entry);
        data && !HasDatePriority(*data) && data->HasAnyCharacter(claimed))
      marked.push_back(entry);
  TakeOut(marked, candidates, removedActivities);
  SelectionState::SetFilterResult(FilterType::PrioritizedByDate, candidates, marked);
}

void NActivitiesFilter::FilterCandidatesByCharacterGroupType(Entries& candidates,
                                                             Entries& removedActivities) {
  OrderedMap<std::string, Entries> groups;
  for (const Entry& entry : candidates) {
    const auto* data = CharacterData(entry);
    if (!data || !data->HasCharacters()) continue;
    // Noted before the draw below, so an entry that loses it can still come back through
    // VerifyRequiredCharacters. It is filed under its first character alone.
    if (data->CanBeBackupCharacter())
      backupCharacterActivities[data->Characters().front().Get()].push_back(entry);
    groups[GetCharactersId(*data)].push_back(entry);
  }
  if (groups.empty()) return;

  // A forced activity spares its group the draw; the others fall later, as they come behind it.
  for (const Entry& forced : overwrittenActivities)
    if (const auto* data = CharacterData(forced)) groups[GetCharactersId(*data)] = {forced};

  Entries marked;
  for (auto& [key, members] : groups) {
    // A group of one takes no number from the stream, so forcing an activity can shift the draws
    // that follow.
    if (members.size() < 2) continue;
    // Erasing the drawn member spares it, and what is left of the group is marked. With three
    // members and a draw of 1, the second stays and the first and third go.
    members.erase(members.begin() + HourlyDraw::Stream().Range(0, static_cast<int>(members.size())));
    Append(marked, members);
  }
  TakeOut(marked, candidates, removedActivities);
  SelectionState::SetFilterResult(FilterType::CharacterGroupType, candidates, marked);
}

// The first entry to show a character keeps it, so order decides, and forced entries win because
// they are put at the front. With A showing 1 and 2, B showing 2 and 3, and C showing 3, B goes
// and C stays, as B never claims 3.
void NActivitiesFilter::FilterCandidatesBySameCharacters(Entries& candidates, Entries& removedActivities) {
  CharacterList onStage;
  Entries marked;
  for (const Entry& entry : candidates) {
    const auto* data = CharacterData(entry);
    if (!data) continue;
    if (data->HasAnyCharacter(onStage))
      AppendWithCompanions(marked, entry);
    else
      Append(onStage, data->Characters());
  }
  TakeOut(marked, candidates, removedActivities);
  SelectionState::SetFilterResult(FilterType::SameCharacters, candidates, marked);
}

// Comes after the stages that remove, so a character they took away can still be brought back.
void NActivitiesFilter::VerifyRequiredCharacters(Entries& candidates) const {
  for (const auto& vip : sceneData.Exclusions().VipCharacters()) {
    const auto showsVip = [&](const Entry& entry) {
      const auto* data = CharacterData(entry);
      return data && data->HasCharacter(vip);
    };
    if (!vip || std::ranges::any_of(candidates, showsVip)) continue;
    // Not from the stream, so that needing a backup leaves every other draw as it was.
    if (const auto backups = backupCharacterActivities.find(vip.Get());
        backups != backupCharacterActivities.end())
      candidates.push_back(Random::Pick(backups->second));
    else
      Log::Error("There's no backup activity with {} as character", vip->NameText());
  }
  SelectionState::SetFilterResult(FilterType::RequiredCharacters, candidates, {});
}

}  // namespace Quenlow::NarrativeEngine
