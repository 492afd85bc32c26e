// A player for the island's minigames. It goes by what is on the screen, and answers with the real finger.

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/locate.h"
#include "drive/vocabulary.h"
#include "engine/render/sprite_view.h"
#include "engine/ui/image.h"

namespace {

constexpr double kReactionSeconds = 0.25;

void Await(Driver& driver, std::string_view what, const std::function<bool()>& done) {
  if (!driver.WaitUntil(done)) throw LineFailure(fmt::format("gave up waiting for {}", what));
}

bool IsShown(const std::string& name) { return !FindNodes(name).empty(); }
Node& Shown(const std::string& name) { return *RequireNodes(name).front(); }

// Gets the last ingredient wrong when asked to.
void MixDrink(Driver& driver, bool right) {
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string offered = fmt::format("Slot{}/Ingredient", slot);
    const std::string wanted = fmt::format("Recipe{}", slot);
    Await(driver, "the ingredient", [&] {
      if (!IsShown("Pour") || !IsShown(offered)) return false;
      const bool same = Shown(offered).Get<Image>()->GetSprite() == Shown(wanted).Get<Image>()->GetSprite();
      return same == (right || slot < 3);
    });
    driver.Wait(kReactionSeconds);
    Finger::TapNode(driver, "Pour");
  }
  Await(driver, "the verdict", [] { return !IsShown("Recipe1"); });
}

void Strike(Driver& driver, Words) {
  Await(driver, "the green ring",
        [] { return IsShown("GameCircle") && Shown("GameCircle").Get<SpriteView>()->GetColor() != Color(); });
  driver.Wait(kReactionSeconds);
  Finger::TapNode(driver, "StrikeArea");
}

// Swipes until the column shows the face on the totem's crown.
void TurnColumn(Driver& driver, Words words) {
  const std::string& column = words[0];
  const Node& grip = Shown(column + "Grip");
  for (int swipes = 0; swipes < 4; ++swipes) {
    Await(driver, "the column to rest", [&] { return TapPointOf(grip).has_value(); });
    for (const Node* clue : Shown("Clues").Children()) {
      const Node* face = Shown(column).FindChild(clue->Name());
      if (clue->IsActive() && face && face->Get<SpriteView>()->IsEnabled()) return;
    }
    // A sixth of the grip, which is as far on every screen.
    const Vec2 from = *TapPointOf(grip);
    Finger::Drag(driver, from, from + Vec2(ScreenBoxOf(grip)->Width() / 6, 0), 0.15);
    driver.Frames(2);
  }
  throw LineFailure("the face never came to the front");
}

const DriveCommand kCommands[] = {
    {"mix-drink", [](Driver& driver, Words) { MixDrink(driver, true); }},
    {"spoil-drink", [](Driver& driver, Words) { MixDrink(driver, false); }},
    {"strike", Strike},
    {"turn-column NODE", TurnColumn},
};

}  // namespace
