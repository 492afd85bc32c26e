/*
 * Describes a promoted game to the type system and turns its raw text into usable values. Colours
 * pass through HtmlColor, which accepts names and hex codes; links pass through StoreLink, which
 * picks one by platform and drops what is not a web address. Unusable text gives black or an empty
 * string, not an error.
 */
#include "services/crosspromotion/vesk_game.h"

#include "engine/data/describe.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/utf8.h"

namespace Quenlow::CrossPromotion {
namespace {

// Names must be lower case, as HtmlColor lowers its text before comparing, and the codes must be
// in a form it reads.
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "#0ff"},         {"blue", "#00f"},      {"brown", "#a52a2a"},  {"cyan", "#0ff"},
    {"darkblue", "#00008b"},  {"fuchsia", "#f0f"},   {"green", "#008000"},  {"grey", "#808080"},
    {"lightblue", "#add8e6"}, {"lime", "#0f0"},      {"magenta", "#f0f"},   {"maroon", "#800000"},
    {"navy", "#000080"},      {"olive", "#808000"},  {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#f00"},          {"silver", "#c0c0c0"}, {"teal", "#008080"},   {"white", "#fff"},
    {"yellow", "#ff0"}};

// A name, or #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
Color HtmlColor(std::string_view written) {
  constexpr Color kBlack{0, 0, 0, 1};
  std::string text = Utf8::ToLower(written);
  for (const auto& [name, code] : kColorNames)
    if (text == name) text = code;
  // Other characters are rejected before std::stoi sees them, since it would throw on a pair such
  // as zz.
  if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdef", 1) != text.npos) return kBlack;

  const bool isShort = text.size() <= 5;
  std::string digits;
  // Short forms double each digit: #f0f becomes ff00ff, then ff00ffff with full alpha. #ff becomes
  // ffff, which is not 8 digits and gives black.
  for (const char digit : text.substr(1)) digits.append(isShort ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  if (digits.size() != 8) return kBlack;
  // Reads one pair of digits, so a52a2aff gives 165, 42, 42 and 255.
  const auto byte = [&](size_t index) { return std::stoi(digits.substr(index * 2, 2), nullptr, 16); };
  return Color::FromBytes(byte(0), byte(1), byte(2), byte(3));
}

}  // namespace

void VeskGame::Describe(Type<VeskGame>& type) {
  type.Field("pk", &VeskGame::pk).Field("order", &VeskGame::order);
  type.Field("cross_promotion", &VeskGame::cross_promotion);
  type.Field("name", &VeskGame::name).Field("slug", &VeskGame::slug);
  type.Field("colorBG", &VeskGame::colorBG).Field("colorFG", &VeskGame::colorFG);
  type.Field("logo", &VeskGame::logo).Field("storeIcon", &VeskGame::storeIcon);
  type.Field("socialImage", &VeskGame::socialImage).Field("crossPromo", &VeskGame::crossPromo);
  type.Field("intersitial", &VeskGame::intersitial).Field("description", &VeskGame::description);
  type.Field("androidLink", &VeskGame::androidLink).Field("iOSLink", &VeskGame::iOSLink);
}

Color VeskGame::ColorFG() const { return HtmlColor(colorFG); }
Color VeskGame::ColorBG() const { return HtmlColor(colorBG); }

std::string VeskGame::StoreLink() const {
  // Whatever is not Android gets the iOS link, desktops included.
  const std::string& link = Device::IsAndroid() ? androidLink : iOSLink;
  // The leading :: avoids Quenlow::Http, which the plain name could find from inside this
  // namespace.
  return ::Http::IsWebAddress(link) ? link : "";
}

void VeskGames::Describe(Type<VeskGames>& type) { type.Field("games", &VeskGames::games); }

}  // namespace Quenlow::CrossPromotion
