#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace Quenlow::CrossPromotion {

// One of the maker's games, as the web site describes it.
struct VeskGame {
  static void Describe(Type<VeskGame>& type);

  // Black when the text is not a colour.
  Color ColorFG() const;
  Color ColorBG() const;
  // For this kind of device. Empty unless it is an http or https address.
  std::string StoreLink() const;

  int pk = 0;
  int order = 0;
  // From 1 it may fill the interstitial; from 2 it is preferred there.
  int cross_promotion = 0;
  std::string name, slug, colorBG, colorFG;
  // Addresses of pictures.
  std::string logo, storeIcon, socialImage, crossPromo, intersitial;
  std::string description, androidLink, iOSLink;
};

struct VeskGames {
  static void Describe(Type<VeskGames>& type);

  std::vector<VeskGame> games;
};

using GameList = std::optional<std::vector<VeskGame>>;

}  // namespace Quenlow::CrossPromotion

using Quenlow::CrossPromotion::GameList;
using Quenlow::CrossPromotion::VeskGame;
