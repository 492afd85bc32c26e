/*
 * Shows either one randomly picked game or the privacy notice, depending on a saved date. Enabling
 * the component compares that date with the current time and picks the game; closing moves the
 * date ahead and switches the view at once.
 */
#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/random.h"

using Quenlow::TimeManager::NTimeManager;

namespace {

const PersistentVariable<DateTime> kHiddenUntil("Dates", "TinnockCrossPromo");
constexpr int kDaysHidden = 7;

}  // namespace

// A banner for one of a fixed set of games. Once closed, the privacy notice takes its place for a week.
class CrossPromoTinnock : public Component {
 public:
  static void Describe(Type<CrossPromoTinnock>& type) {
    using Self = CrossPromoTinnock;
    type.Field("privacyPolicy", &Self::privacyPolicy).Field("randomGame", &Self::randomGame);
    type.Field("gameLinkAndroid", &Self::gameLinkAndroid).Field("gameLinkiOS", &Self::gameLinkiOS);
    type.Operation("Click", &Self::Click).Operation("Close", &Self::Close);
  }

  void OnEnable() override {
    const bool hidden = kHiddenUntil.Value() > NTimeManager::CurrentTime();
    // Picked anew at each enable that shows the banner, and kept so that Click opens the link of
    // the game on display.
    if (!hidden) gameToShow = Random::Index(randomGame.size());
    ShowBanner(!hidden);
  }

  void Close() {
    kHiddenUntil.SetValue(NTimeManager::CurrentTime().AddDays(kDaysHidden));
    ShowBanner(false);
  }

  // Both link lists need an entry for each game, since at() throws for an index past the end.
  void Click() { Desktop::OpenUrl((Device::IsAndroid() ? gameLinkAndroid : gameLinkiOS).at(gameToShow)); }

 private:
  void ShowBanner(bool shown) {
    // When shown is false this turns off the whole set, including the game on display.
    for (size_t i = 0; i < randomGame.size(); ++i) randomGame[i]->SetActive(shown && i == gameToShow);
    privacyPolicy->SetActive(!shown);
  }

  Handle<Node> privacyPolicy;
  std::vector<Handle<Node>> randomGame;
  // In the order of the games.
  std::vector<std::string> gameLinkAndroid, gameLinkiOS;
  size_t gameToShow = 0;
};
REGISTER_TYPE(CrossPromoTinnock);
