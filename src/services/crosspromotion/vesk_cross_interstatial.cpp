/*
 * Picks a game to advertise, fetches its poster and reveals it on request. The success event leads
 * to OnGamesAreReady, then SetGame, whose download ends in OnPicture; a good picture is shown and
 * stored, and a failed download falls back to the stored one. TryShowPromo runs separately and
 * meets this path through hasBeenLoaded, which it polls before activating uiGO.
 */
#include "services/crosspromotion/vesk_cross_interstatial.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "platform/desktop.h"
#include "platform/engine_analytics.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/text_tools.h"
#include "services/crosspromotion/cross_promotion_state.h"
#include "services/crosspromotion/promo_pictures.h"

REGISTER_TYPE(VeskCrossInterstatial);

namespace {

constexpr std::string_view kLinkKey = "WebLink";
constexpr std::string_view kPictureKey = "ImgIntersitial";
constexpr int kMostRedraws = 10;
// 51 waits of 0.2 seconds make 10.2 seconds, counted after loadingTimeLogo has passed.
constexpr int kMostWaits = 51;

// The pointers refer into `games`, so they must not outlive it. Games at 0, 1 and 3 asked for
// level 1 give the last two.
std::vector<const VeskGame*> FromLevel(const std::vector<VeskGame>& games, int level) {
  std::vector<const VeskGame*> found;
  for (const VeskGame& game : games)
    if (game.cross_promotion >= level) found.push_back(&game);
  return found;
}

}  // namespace

void VeskCrossInterstatial::Describe(Type<VeskCrossInterstatial>& type) {
  using Self = VeskCrossInterstatial;
  type.Field("background", &Self::background).Field("uiGO", &Self::uiGO).Field("_image", &Self::_image);
  type.Field("gameName", &Self::gameName).Field("loadingTimeLogo", &Self::loadingTimeLogo);
  type.Field("tutorialFinishedPreferenceKey", &Self::tutorialFinishedPreferenceKey);
  type.Operation("ShowWhenReady", &Self::ShowWhenReady);
  type.Operation("ClickPromo", &Self::ClickPromo).Operation("ClickBanner", &Self::ClickBanner);
}

void VeskCrossInterstatial::OnWake() {
  if (gameName.empty()) Log::Error("VeskCrossInterstatial:: Add a Game Name!");
  if (tutorialFinishedPreferenceKey.empty())
    Log::Error("VeskCrossInterstatial:: Name the finished tutorial's preference!");
  if (gameName.empty() || tutorialFinishedPreferenceKey.empty()) return;
  CrossPromotionState::SuccessGamesEvent().Add(this, &VeskCrossInterstatial::OnGamesAreReady);
}

void VeskCrossInterstatial::OnDisable() {
  CrossPromotionState::SuccessGamesEvent().Remove(this, &VeskCrossInterstatial::OnGamesAreReady);
}

void VeskCrossInterstatial::OnGamesAreReady(const GameList& list) {
  if (!list) return;
  std::vector<const VeskGame*> pool = FromLevel(*list, 2);
  const bool prefersOnlyItself = pool.size() == 1 && pool[0]->name == gameName;
  // A preferred pool holding just this game would advertise itself, so the choice widens to level
  // 1, which contains the preferred games too.
  if (pool.empty() || prefersOnlyItself) pool = FromLevel(*list, 1);
  if (pool.empty()) return;

  const VeskGame* chosen = Random::Pick(pool);
  // The limit ends the loop when the pool holds nothing but this game; the last draw is then kept,
  // whatever it is.
  for (int redraws = 0; chosen->name == gameName && redraws < kMostRedraws; ++redraws)
    chosen = Random::Pick(pool);
  SetGame(*chosen);
}

void VeskCrossInterstatial::SetGame(const VeskGame& value) {
  _game = value;
  if (usingMemory) return;
  // Cleared before the download so that TryShowPromo waits for this game's picture instead of
  // revealing the previous one.
  hasBeenLoaded = false;
  PromoPictures::Download(value.intersitial, {this, &VeskCrossInterstatial::OnPicture});
  Preferences::SetString(kLinkKey, value.StoreLink());
}

void VeskCrossInterstatial::OnPicture(const std::optional<Picture>& downloaded) {
  if (downloaded) {
    ShowPicture(*downloaded);
    usingMemory = false;
    // Preferences take text here, so the PNG bytes are stored as Base64.
    Preferences::SetString(kPictureKey, TextTools::ToBase64(downloaded->EncodePng()));
    return;
  }
  Log::Info("No internet conection or couldn't download the image");
  // With nothing stored, hasBeenLoaded is not set, and a waiting TryShowPromo gives up once its
  // waits run out.
  if (!Preferences::HasKey(kPictureKey)) return;
  const std::string bytes = TextTools::FromBase64(Preferences::GetString(kPictureKey)).value_or("");
  if (const std::optional<Picture> kept = Picture::DecodePng(bytes)) {
    ShowPicture(*kept);
    usingMemory = true;
  } else {
    Log::Error("The kept promotion picture cannot be read, and is not shown");
  }
}

void VeskCrossInterstatial::ShowPicture(const Picture& picture) {
  if (!_image) _image = background->Get<Image>();
  _image->SetSprite(Sprite::FromPicture(picture));
  hasBeenLoaded = true;
}

Routine VeskCrossInterstatial::TryShowPromo() {
  co_await Seconds(loadingTimeLogo);
  // The picture is checked before the limit, so one that arrives during the last wait is still
  // shown.
  for (int waits = 0; !hasBeenLoaded; ++waits) {
    if (cancelLoad || waits == kMostWaits) co_return;
    co_await Seconds(0.2);
  }
  uiGO->SetActive(true);
  EngineAnalytics::CustomEvent("Cross Promo Show", {{"Game Name", _game->name}});
}

void VeskCrossInterstatial::ClickPromo() {
  if (!_game) return;
  ClickBanner(_game->name);
  Desktop::OpenUrl(_game->StoreLink());
}

void VeskCrossInterstatial::ClickBanner(const std::string& name) {
  EngineAnalytics::CustomEvent("Cross Promo Click", {{"Game Name", name}});
}
