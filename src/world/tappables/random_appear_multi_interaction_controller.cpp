/*
 * Keeps a group as a list of saved records, marks some of them present and shuffles which place
 * each one holds. Configure either loads the saved list and lets ResetIndividualsLeft add what the
 * time away has earned, or builds a new list with one thing present. The public operations change
 * currentData.individuals first and call Refresh last, once states and order are final.
 */
#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "platform/random.h"
#include "world/tappables/multi_interaction_scene_object.h"

// A group that begins with one thing at a random place, and gains another for each hour that the player is
// away.
class RandomAppearMultiInteractionController : public MultiInteractionSceneObject {
  using Self = RandomAppearMultiInteractionController;
  using Records = std::vector<InteractionIndividual>;
  static constexpr int kPresent = InteractionIndividual::kPresent;

 public:
  static void Describe(Type<Self>& type) {
    type.Base<MultiInteractionSceneObject>();
    type.Operation("ResetIndividuals", &Self::ResetIndividuals)
        .Operation("AddIndividual", &Self::AddIndividual)
        .Operation("RandomizeListAndConfigure", &Self::RandomizeListAndConfigure)
        .Operation("RandomizeStatesAndConfigure", &Self::RandomizeStatesAndConfigure);
  }

  void ResetIndividuals() {
    KeepOnlyFirst(currentData.individuals);
    RandomizeListAndConfigure();
  }

  // The count drops only at a place that isn't present yet: with 5 places, 2 of them present, and
  // addNumber 2, 4 end up present. Zero adds nothing but still shuffles.
  void AddIndividual(int addNumber) {
    for (InteractionIndividual& individual : currentData.individuals)
      if (individual.state != kPresent && addNumber-- > 0) individual.state = kPresent;
    RandomizeListAndConfigure();
  }

  void RandomizeListAndConfigure() {
    RandomizeIndividualsList(currentData.individuals);
    Refresh();
  }

  void RandomizeStatesAndConfigure() {
    RandomizeIndividualsStateList(currentData.individuals);
    Refresh();
  }

  static void RandomizeIndividualsList(Records& records) {
    const int count = static_cast<int>(records.size());
    // A Fisher-Yates shuffle: place i swaps with itself or a later one. Range leaves out its upper
    // end, which keeps the index below count.
    for (int i = 0; i < count; ++i) std::swap(records[i], records[Random::Range(i, count)]);
  }

  static void RandomizeIndividualsStateList(Records& records) {
    if (records.empty()) return;
    // The upper end is left out, so 5 records get from 1 to 4 marks.
    const int present = Random::Range(1, static_cast<int>(records.size()));
    for (int i = 0; i < present; ++i) records[i].state = kPresent;
    RandomizeIndividualsList(records);
  }

 private:
  static void KeepOnlyFirst(Records& records) {
    // Whole records are replaced, so rewardGiven goes back to its default along with the state.
    std::ranges::fill(records, InteractionIndividual());
    if (!records.empty()) records.front().state = kPresent;
  }

  bool Accepts(const InteractionIndividualBase& individual) const override {
    return dynamic_cast<const RandomAppearInteractionIndividual*>(&individual) != nullptr;
  }

  void Configure() override {
    if (LoadRecord()) return ResetIndividualsLeft();
    currentData = CreateNewSaveData();
    ResetIndividuals();
  }

  InteractionSceneObjectData CreateNewSaveData() const override {
    InteractionSceneObjectData data = MultiInteractionSceneObject::CreateNewSaveData();
    KeepOnlyFirst(data.individuals);
    RandomizeIndividualsList(data.individuals);
    return data;
  }

  // With one place empty the group counts as full, and as used up if as many have been paid for.
  void ResetIndividualsLeft() override {
    if (!IsRefreshDue()) return;
    const Records& records = currentData.individuals;
    const int allButOne = maxInteractableItems - 1;
    if (std::ranges::count(records, kPresent, &InteractionIndividual::state) != allButOne) {
      const TimeSpan away = NTimeManager::CurrentTime() - currentData.LastRefresh();
      // After 3 hours, a group of 5 with 1 present grows to 4. From a full day on, as many are
      // asked for as the group can hold.
      AddIndividual(away.Days() > 0 ? maxInteractableItems : away.Hours());
    } else if (std::ranges::count(records, true, &InteractionIndividual::rewardGiven) == allButOne) {
      ResetIndividuals();
    }
  }
};

REGISTER_TYPE(RandomAppearMultiInteractionController);
