#pragma once

#include <vector>

#include "minigames/bar/bar_ingredient.h"

class Image;

// One of the mixer's windows. Its arrow shows while the pictures in it are changing.
class MixerSlot : public Component {
 public:
  static void Describe(Type<MixerSlot>& type);

  void Show(const BarIngredient& ingredient);
  void HideArrow();

 private:
  Handle<Image> ingredientImage;
  Handle<Node> indicatorArrow;
};

// What the client has asked for.
class BarOrder : public Component {
 public:
  static void Describe(Type<BarOrder>& type);

  void Show(const std::vector<BarIngredient>& order);
  void Hide();

 private:
  std::vector<Handle<Image>> recipeImages;
  std::vector<BarIngredient> ingredients;
};
