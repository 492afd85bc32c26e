/*
 * Checks the authoring helpers: stored flags, names for new assets and enlarged button areas. The
 * first two are called directly, while the button is tapped through real input.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/real_input.h"
#include "utility/debug/advanced_preferences.h"
#include "utility/debug/asset_creation.h"

using namespace Vadu_Framework;
using AuthoringTest = EngineTest;

TEST_F(AuthoringTest, AFlagIsTrueOnlyWhenStoredAsOne) {
  EXPECT_TRUE(AdvancedPreferences::GetBool("flag", true));
  AdvancedPreferences::SetBool("flag", false);
  EXPECT_FALSE(AdvancedPreferences::GetBool("flag", true));
  AdvancedPreferences::SetBool("flag", true);
  EXPECT_TRUE(AdvancedPreferences::GetBool("flag"));
  // A stored 2 is false even with a default of true: the default serves only a missing key.
  Preferences::SetInt("flag", 2);
  EXPECT_FALSE(AdvancedPreferences::GetBool("flag", true));
}

TEST_F(AuthoringTest, ANewNameTakesTheNextFreeSuffix) {
  // The highest suffix found counts, not the first gap, so 1 and 3 give 4. Malformed, negative or
  // oversized suffixes are ignored, and a name's own symbols are matched literally. A blank name
  // becomes "Unnamed" even if that exists.
  const struct {
    std::string name;
    std::vector<std::string> existing;
    std::string expected;
  } cases[] = {
      {"   ", {"Unnamed"}, "Unnamed"},
      {"Box", {"Boxes", "Box ()", "Box (-1)", "Box (2", "Box (99999999999)"}, "Box"},
      {"Box", {"Box"}, "Box (1)"},
      {"Box", {"Box (3)", "Box", "Box (1)"}, "Box (4)"},
      {"Box", {"Box in MyBox (2) again"}, "Box (3)"},
      {"Box", {"Box\t(5)"}, "Box (6)"},
      {"a+(", {"a+( (1)", "aa( (7)"}, "a+( (2)"},
      {"Box", {"Box (2147483647)"}, "Box (2147483648)"},
  };
  for (const auto& [name, existing, expected] : cases) {
    AssetCreationArgs args(name, 1);
    args.ValidateName(existing);
    EXPECT_EQ(args.Name(), expected);
  }
}

TEST_F(AuthoringTest, AResizedButtonTakesTapsPastItsEdge) {
  Spawn("EventSystem: {}");
  Node& canvas = Spawn(R"(
extends: UI/Canvas
children: {Small: {UiRect: {size: 100}, Image: {}, Button: {}, ButtonResizer: 2}})");
  Node& button = canvas.Child(0);
  int clicks = 0;
  button.Get<Button>()->onClick.Add([&] { ++clicks; });
  Frames();

  RealInput input(*this);
  // The button reaches 50 units from its centre and the resizer doubles that to 100, so 95 hits
  // and 105 misses. ScaleFactor turns canvas units into view pixels.
  input.Tap(RealInput::PointOf(button) + Vec2(95, -95) * Canvas::ScaleFactor());
  EXPECT_EQ(clicks, 1);
  input.Tap(RealInput::PointOf(button) + Vec2(105, 0) * Canvas::ScaleFactor());
  EXPECT_EQ(clicks, 1);
}
