// The autumn seller: the badge that calls the player each evening, and the visit that answers it.

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "framework/time/time_configuration.h"
#include "game/taps/narrative_interaction_controller.h"

namespace {

// The moment from which the badge shows.
const PersistentVariable<DateTime> sellerNotificationDate("b67c4696-867c-4690-b3fa-ed02a6d961e0", "Dates",
                                                          "7029_HalloweenSeller_NotificationDate",
                                                          DateTime::Max());
const PersistentVariable<int> kSellerFriendship("Friendship", "Friendship_20_HalloweenSeller");

constexpr int kOpeningHour = 20;
constexpr int kLastFriendshipWithNews = 14;

// The 29th of February is the 28th in other years.
DateTime MidnightThisYear(int month, int day) {
  const int year = NTimeManager::CurrentTime().Year();
  return DateTime(year, month, std::min(day, DateTime::DaysInMonth(year, month)));
}

}  // namespace

// Any tap on the seller, even one that starts no conversation, puts the badge away until tomorrow evening.
class HalloweenSellerInteractionControlles : public NarrativeInteractionController {
 public:
  void OnPointerClick(PointerEvent& event) override {
    NarrativeInteractionController::OnPointerClick(event);
    sellerNotificationDate.SetValue(NTimeManager::Today().AddHours(24 + kOpeningHour));
  }
};

// Shows a badge in the evenings of the seller's season, every year. It looks whenever it is enabled.
class NotificationIconHalloweenOnEnable : public Component {
  using Self = NotificationIconHalloweenOnEnable;

 public:
  static void Describe(Type<Self>& type) {
    type.Field("startDay", &Self::startDay).Field("startMonth", &Self::startMonth);
    type.Field("endDay", &Self::endDay).Field("endMonth", &Self::endMonth);
    type.Field("dateNotificationIcon", &Self::dateNotificationIcon);
    type.Operation("CheckHalloweenSeller", &Self::CheckHalloweenSeller);
  }

  DateTime StartDate() const { return MidnightThisYear(startMonth, startDay); }
  DateTime EndDate() const { return MidnightThisYear(endMonth, endDay); }

  void OnEnable() override { CheckHalloweenSeller(); }

  void CheckHalloweenSeller() {
    const DateTime now = NTimeManager::CurrentTime();
    const DateTime stored = sellerNotificationDate.Value();
    DateTime due = DateTime::Max();
    if (IsInSeason(now) && kSellerFriendship.Value() <= kLastFriendshipWithNews) {
      const eDayPeriods period = NTimeManager::Config().PeriodAt(now);
      const bool isLeftOver = (period == eDayPeriods::Day || period == eDayPeriods::Noon) && stored <= now;
      due = isLeftOver || stored == DateTime::Max() ? NTimeManager::Today().AddHours(kOpeningHour) : stored;
    }
    if (due != stored) sellerNotificationDate.SetValue(due);
    dateNotificationIcon->SetActive(due <= now);
  }

 private:
  bool IsInSeason(DateTime now) const {
    const bool spansNewYear = EndDate() < StartDate();
    return spansNewYear ? StartDate() <= now || now <= EndDate() : StartDate() <= now && now <= EndDate();
  }

  int startDay = 1;
  int startMonth = 1;
  int endDay = 1;
  int endMonth = 1;
  Handle<Node> dateNotificationIcon;
};

REGISTER_TYPE(HalloweenSellerInteractionControlles);
REGISTER_TYPE(NotificationIconHalloweenOnEnable);
