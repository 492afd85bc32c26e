/*
 * Exercises two conditions for showing an ad offer: the chance roll and the cooldown after the
 * last collection. Both tests spawn a controller through the fixture, then go through a table of
 * cases, setting the kAllowAdsAlways preference anew for each one. That preference is shared
 * state, so a case that left it out would run under the value of the case before.
 */
#include <fmt/format.h>
#include "framework/time/n_time_manager.h"

#include "platform/preferences.h"
#include "world/ads/ad_interaction_controller.h"
#include "world/island_fixture.h"

namespace {

class VideoOffersTest : public IslandTest {
 public:
  AdInteractionController& Offer(float probability) {
    return *Spawn(fmt::format("DayAdInteractionController: {{appearanceProbability: {}}}", probability))
                .Get<AdInteractionController>();
  }
};

// The roll is a whole number below 100, and a chance equal to it still passes.
TEST_F(VideoOffersTest, TheChanceToAppearCountsItsOwnNumber) {
  StartAfterTutorial();
  constexpr int kRolls = 40000;
  // A chance of 30 passes the rolls 0 to 30, which is 31 of 100, and a chance of 0 still passes
  // the roll 0, hence 0.01.
  for (const auto& [probability, forced, expected] :
       {std::tuple{30.f, 0, 0.31}, {0.f, 0, 0.01}, {99.f, 0, 1.0}, {0.f, 1, 1.0}}) {
    Preferences::SetInt(AdInteractionController::kAllowAdsAlways, forced);
    const AdInteractionController& offer = Offer(probability);
    int passed = 0;
    for (int i = 0; i < kRolls; ++i) passed += offer.LuckAllowsIt();
    EXPECT_NEAR(double(passed) / kRolls, expected, 0.004) << probability << " forced " << forced;
  }
}

TEST_F(VideoOffersTest, AnOfferComesBackOnlyOnceItsCooldownIsOver) {
  StartAfterTutorial();
  AdInteractionController& offer = Offer(100);
  const DateTime now = NTimeManager::CurrentTime();
  // An end that is exactly now must still hide the offer, so the comparison is strict. The last
  // two cases share an end a minute away and differ only in the preference, which outranks the
  // cooldown.
  for (const auto& [until, forced, shows] : {std::tuple{DateTime::Min(), 0, true},
                                             {now.AddSeconds(-1), 0, true},
                                             {now, 0, false},
                                             {now.AddMinutes(1), 0, false},
                                             {now.AddMinutes(1), 1, true}}) {
    Preferences::SetInt(AdInteractionController::kAllowAdsAlways, forced);
    offer.SetpersistantVariables(until, 0);
    EXPECT_EQ(offer.CanBeShownAfterLastCollection(), shows) << until.ToString() << " forced " << forced;
  }
}

}  // namespace
