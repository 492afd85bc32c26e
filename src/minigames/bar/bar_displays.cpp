/*
 * Shows ingredients as pictures: a mixer slot holds the one on display now, and the order holds
 * the whole recipe.
 */
#include "minigames/bar/bar_displays.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/image.h"

REGISTER_TYPE(MixerSlot);
REGISTER_TYPE(BarOrder);

void MixerSlot::Describe(Type<MixerSlot>& type) {
  type.Field("ingredientImage", &MixerSlot::ingredientImage)
      .Field("indicatorArrow", &MixerSlot::indicatorArrow);
}

// Switches the slot on as well, since it may have been hidden between rounds.
void MixerSlot::Show(const BarIngredient& ingredient) {
  GetNode().SetActive(true);
  indicatorArrow->SetActive(true);
  ingredientImage->SetSprite(ingredient.sprite);
}

void MixerSlot::HideArrow() { indicatorArrow->SetActive(false); }

void BarOrder::Describe(Type<BarOrder>& type) { type.Field("recipeImages", &BarOrder::recipeImages); }

// The order needs at least as many ingredients as there are recipe images, or at() throws; extra
// ones are stored but not shown.
void BarOrder::Show(const std::vector<BarIngredient>& order) {
  ingredients = order;
  for (size_t i = 0; i < recipeImages.size(); ++i) {
    recipeImages[i]->SetSprite(ingredients.at(i).sprite);
    recipeImages[i]->GetNode().SetActive(true);
  }
}

void BarOrder::Hide() {
  for (const Handle<Image>& image : recipeImages) image->GetNode().SetActive(false);
}
