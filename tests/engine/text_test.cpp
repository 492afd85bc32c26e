/*
 * Checks text from tags and line breaking through to the pixels drawn. The first cases work on a
 * bare TextBlock and need no scene; the later ones spawn a camera and a text in the world and
 * compare whole screen captures. The atlas cases fill the shared glyph atlas by hand and expect
 * the picture to stay the same.
 */
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/world_text.h"
#include "platform/run_state.h"
#include "support/engine_test.h"

namespace {

class TextTest : public EngineTest {
 public:
  Vec2 SizeOf(std::string text) {
    // A fresh block keeps the settings a test made on its own block out of the measurement.
    TextBlock other;
    other.SetText(std::move(text));
    return other.PreferredSize();
  }
  float CaretX(int index) const { return block.CaretAt(index, box).min.x; }

  TextBlock block;
  Rect box{{0, 0}, {400, 200}};
};

TEST_F(TextTest, TakesOutOnlyTheTagsThatItKnows) {
  // A tag with a bad value or an unknown name stays in the text as typed. A closing tag without
  // its opening one is dropped, br becomes a line break, and a lone < at the end is kept.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>¿Añil</b> <color=#f00><size=80>sí</size></color>?", "¿Añil sí?"},
      {"1 < 2 <b>> 0", "1 < 2 > 0"},
      {"<color=#zz>a<size=-99>b<wave>", "<color=#zz>a<size=-99>b<wave>"},
      {"</color></size>a<br>b<", "a\nb<"}};
  for (const auto& [text, plain] : cases) {
    block.SetText(text);
    block.SetRich(true);
    EXPECT_EQ(block.PlainText(), plain);
    block.SetRich(false);
    EXPECT_EQ(block.PlainText(), text);
  }
  EXPECT_EQ(SizeOf("<size=200%>otter</size>"), SizeOf("otter") * 2.f);
}

TEST_F(TextTest, WrapsAtWordsAndSplitsOnlyThoseThatCannotFit) {
  block.SetText("calm island days");
  const Vec2 whole = block.PreferredSize();
  EXPECT_EQ(block.LineCount(whole), 1);
  EXPECT_EQ(block.PreferredSize(whole.x - 5), SizeOf("calm island\ndays"));
  // No letter fits a width of 1, so each takes a line of its own: 4 + 6 + 4 are 14, and the spaces
  // take none.
  EXPECT_EQ(block.LineCount({1, 100}), 14);
  block.SetWrap(false);
  EXPECT_EQ(block.LineCount({1, 100}), 1);
}

TEST_F(TextTest, ShrinksNoFurtherThanItMustOrMay) {
  block.SetText("Unquestionably");
  block.SetMinSize(20);
  const Vec2 whole = block.PreferredSize();
  EXPECT_EQ(block.FittedSize(whole), 48);
  // Three quarters of the width give three quarters of 48. The word is shrunk and not split,
  // although the height would leave room for more lines.
  EXPECT_NEAR(block.FittedSize({whole.x * 0.75f, 999}), 36, 0.2);
  EXPECT_NEAR(block.FittedSize({999, whole.y / 2}), 24, 0.2);
  // The minimum size holds even where the text then does not fit.
  EXPECT_FLOAT_EQ(block.FittedSize({10, 10}), 20);
}

TEST_F(TextTest, CaretsFollowAlignmentLinesAndDirection) {
  block.SetAlign(TextAlign::Right);
  EXPECT_EQ(CaretX(0), 400);
  block.SetText("fin añil \nsea\n");
  // Index 8 is in front of the space that ends the first line. That space hangs out past the right
  // edge, so the l of the word touches 400.
  EXPECT_NEAR(CaretX(8), 400, 0.01);
  // The end position counts too, hence <=. Going there and back works only if no two indices share
  // a place, line ends and the empty last line included.
  for (int index = 0; index <= block.CharacterCount(); ++index)
    EXPECT_EQ(block.CaretNearest(block.CaretAt(index, box).Centre(), box), index);

  // The Hebrew letters are 0 to 3 and abc is 5 to 7. The line starts at the right, abc stands to
  // the left of the Hebrew, and inside abc the carets still go rightwards.
  block.SetText("שלום abc");
  EXPECT_NEAR(CaretX(0), 400, 0.01);
  EXPECT_LT(CaretX(1), CaretX(0));
  EXPECT_LT(CaretX(5), CaretX(6));
  EXPECT_LT(CaretX(6), CaretX(3));
  block.SetDirection(TextDirection::LeftToRight);
  EXPECT_GT(CaretX(5), CaretX(0));
}

TEST_F(TextTest, FallsBackAndJoinsLetters) {
  Provide("Fonts/Bare", "{record: Font, files: Quicksand-Bold.ttf}");
  EXPECT_FALSE(Resources::Load<Font>("Fonts/Bare")->HasCharacter(U'ש'));
  EXPECT_TRUE(Font::Main().HasCharacter(U'ש'));
  EXPECT_FALSE(Font::Main().HasCharacter(U'島'));
  // Joined letters take narrower forms than a letter standing alone, so three of them are not even
  // 2.5 times as wide.
  EXPECT_LT(SizeOf("ببب").x, SizeOf("ب").x * 2.5f);
}

TEST_F(TextTest, RevealsInPlaceAndReusesGlyphsWhileItGrows) {
  Spawn("{position: [0, 0, -27], Camera: {}}");
  const Picture empty = Screen::Capture();
  Node& node = Spawn("WorldText: {text: 'H<color=#f00>H</color>', fontSize: 200, color: '#0000ff'}");
  const Handle<TextView> view = node.Get<TextView>();
  const auto placesOf = [](Pixel ink) {
    const Picture picture = Screen::Capture();
    std::vector<int> places;
    for (int i = 0; i < picture.Width() * picture.Height(); ++i)
      if (picture.Data()[i] == ink) places.push_back(i);
    return places;
  };
  constexpr Pixel kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255}, kOutline{0x5a, 0x36, 0x28, 255};
  const auto first = placesOf(kBlue);
  EXPECT_FALSE(first.empty() || placesOf(kRed).empty());
  view->SetVisibleCount(1);
  // The first letter must not move when the second is hidden: the layout covers the whole text and
  // hiding affects just the drawing.
  EXPECT_TRUE(placesOf(kBlue) == first && placesOf(kRed).empty());

  // Eight slightly different scales are drawn. A new glyph for each would fill the atlas, so at
  // most two may be made.
  for (float scale = 1; scale < 1.15f; scale += 0.02f) {
    node.SetLocalScale(Vec3(scale));
    Screen::Capture();
  }
  EXPECT_LE(RunState<GlyphAtlas>().GlyphCount(), 2u);
  view->SetStyle(1);
  EXPECT_FALSE(placesOf(kOutline).empty());
  view->SetVisibleCount(0);
  EXPECT_TRUE(Screen::Capture() == empty);
}

TEST_F(TextTest, APageStartsShortAndLooksTheSameAsItGrows) {
  Spawn("{position: [0, 0, -27], Camera: {}}");
  Spawn("WorldText: {text: Otter, fontSize: 100}");
  const Picture before = Screen::Capture();

  GlyphAtlas& atlas = RunState<GlyphAtlas>();
  FontFace& face = Font::Main().FaceFor(U'a');
  constexpr unsigned kProbe = 40;
  const Texture* page = atlas.Find(face, kProbe, {.size = 48}).texture;
  ASSERT_TRUE(page);
  // The height is read while the page is current. Later the old pointer is compared but not
  // followed, as growing replaces the texture.
  const int first = page->Height();
  EXPECT_LT(first, 1024);
  for (unsigned glyph = 1; atlas.Find(face, kProbe, {.size = 48}).texture == page; ++glyph) {
    ASSERT_LT(glyph, 400u);
    const size_t count = atlas.GlyphCount();
    atlas.Find(face, glyph, {.size = 160});
    // A falling count would mean that the atlas was emptied instead of its page growing.
    ASSERT_GE(atlas.GlyphCount(), count) << "started afresh";
  }
  EXPECT_GT(atlas.Find(face, kProbe, {.size = 48}).texture->Height(), first);
  EXPECT_TRUE(Screen::Capture() == before);
}

TEST_F(TextTest, LooksTheSameAfterAFullAtlasStartsAfresh) {
  Spawn("{position: [0, 0, -27], Camera: {}}");
  Spawn("WorldText: {text: Otter, fontSize: 100}");
  const Picture before = Screen::Capture();

  GlyphAtlas& atlas = RunState<GlyphAtlas>();
  FontFace& face = Font::Main().FaceFor(U'a');
  size_t most = 0;
  // The text drawn above has put glyphs in, so the loop is entered. It ends when adding one no
  // longer raises the count, which is when the full atlas was cleared.
  for (unsigned glyph = 1; atlas.GlyphCount() > most; ++glyph) {
    ASSERT_LT(glyph, 400u);
    most = atlas.GlyphCount();
    atlas.Find(face, glyph, {.size = 320});
  }
  EXPECT_TRUE(Screen::Capture() == before);
}

}  // namespace
