/*
 * Covers the way from YAML sources to cooked JSON, and the check that reports mistakes in them.
 * The fixture writes files with Put, then either cooks them or checks them; each call reads the
 * source folder afresh, so a test can change files in between. A small component registered here
 * gives the check fields, a sound name and a load error to work with. The last test spawns nodes
 * to see how inherited components merge.
 */
#include "cook/check.h"
#include "cook/cook.h"
#include "cook/output_folder.h"
#include "cook/sources.h"
#include "cook/yaml.h"
#include "engine/data/describe.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A plain text in place of the fields sets the sound, as in "Chime: sfx/ding". The sound must name
// a known one, and a negative pitch logs an error on loading, which the check turns into a
// problem.
struct Chime : Component {
  static void Describe(Type<Chime>& type) {
    type.Field("sound", &Chime::sound).Names("sound").Field("pitch", &Chime::pitch).Shorthand("sound");
    type.AfterLoad([](Chime& chime) {
      if (chime.pitch < 0) Log::Error("A chime is out of tune");
    });
  }
  std::string sound;
  int pitch = 0;
};
REGISTER_TYPE(Chime);

class CookTest : public testing::Test {
 public:
  // Checks load resources into the run's shared state, which must not reach the next test.
  ~CookTest() override { EndRunState(); }

  void Put(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((source / file).parent_path());
    ASSERT_TRUE(Files::Write(source / file, text));
  }

  void Cook() {
    const Sources sources(source);
    ASSERT_THAT(sources.problems.Lines(), testing::IsEmpty());
    // The cache folder keeps its place between cooks of one test, so a second cook finds what the
    // first left there.
    OutputFolder output(cooked), cache(folder.Path() / "cache");
    CookDocuments(sources, output, cache);
    output.RemoveStale();
  }

  std::vector<std::string> Check() {
    Sources sources(source);
    // Resources are checked only if all of them could be read; otherwise the reading problems are
    // the whole answer.
    if (!sources.problems.Any()) CheckResources(sources);
    EndRunState();
    std::vector<std::string> lines = sources.problems.Lines();
    // Cuts off the temporary folder, whose path differs from run to run, so messages begin with
    // the file's name.
    for (std::string& line : lines) line = TextTools::Replace(line, source.string() + "/", "");
    return lines;
  }

  TemporaryFolder folder;
  // Both paths are built from the folder, which therefore has to be declared first.
  std::filesystem::path source = folder.Path() / "source", cooked = folder.Path() / "cooked";
};

TEST(YamlTest, ScalarsKeepTheirKindAndAnchorsAreShared) {
  // Leading zeros, two dots and a bare "no" all leave a text. 9007199254740993 is 2^53 + 1, which
  // a double cannot hold, so integers must not pass through one.
  EXPECT_EQ(ParseYaml("[1, -.5, '2', 007, 1.2.3, no, true, ~, 9007199254740993, e, '']").dump(),
            R"([1,-0.5,"2","007","1.2.3","no",true,null,9007199254740993,"e",""])");
  // A key written beside the merge wins over the merged one: q stays 3, and only p comes from x.
  EXPECT_EQ(ParseYaml("{a: &x {p: 1, q: 2}, b: *x, c: {q: 3, <<: *x}}").dump(),
            R"({"a":{"p":1,"q":2},"b":{"p":1,"q":2},"c":{"p":1,"q":3}})");
}

TEST_F(CookTest, ExtendsMergesMapsInTheBasesOrderAndReplacesTheRest) {
  Put("Kit/_Box.yaml",
      "{name: Box, scale: [2, 2], Chime: {pitch: 1}, children: {Lid: {tag: a}, Latch:, Key:}}");
  // A later document in the file becomes a resource of its own, with ./Coin standing for
  // Chest/Coin.
  Put("Chest.yaml", R"(
extends: Kit/_Box
Chime:
scale: [3]
children:
  Gold: {extends: ./Coin, tag: b}
  Latch: ~remove
  Lid: {active: false}
---
as: ./Coin
tag: c
layer: 1
)");
  Cook();
  EXPECT_THAT(FilesUnder(cooked), ElementsAre("Chest.json", "Chest/Coin.json"));
  // The list [3] replaces [2,2] whole, while Lid keeps its tag and gains a field. The empty Chime
  // changes nothing, so the pitch stays. Latch is removed, Key remains although it is empty, and
  // Gold follows the inherited children. The base's name is not passed on.
  EXPECT_EQ(Files::Read(cooked / "Chest.json"),
            R"({"scale":[3],"Chime":{"pitch":1},"children":)"
            R"({"Lid":{"tag":"a","active":false},"Key":null,"Gold":{"tag":"b","layer":1}}})");
}

TEST_F(CookTest, OnlyWhatChangedIsWrittenAndWhatIsGoneIsRemoved) {
  // Five of these eight leave something behind in the end: notes.md and the yaml under
  // sound/sources are not cooked, and Old/C.yaml is deleted below.
  for (const char* file : {"A.yaml", "B.yaml", "Old/C.yaml", "Settings.yaml", "sound/sources/x.yaml",
                           "sound/x.ogg", "Texts/x.csv", "notes.md"})
    Put(file, "tag: a");
  Cook();
  const std::string untouched = Fingerprint(cooked / "A.json"), before = Fingerprint(source);
  Put("B.yaml", "tag: b");
  std::filesystem::remove(source / "Old/C.yaml");
  Cook();
  EXPECT_NE(Fingerprint(source), before);
  EXPECT_EQ(Fingerprint(cooked / "A.json"), untouched);
  EXPECT_EQ(Files::Read(cooked / "B.json"), R"({"tag":"b"})");
  EXPECT_THAT(FilesUnder(cooked),
              ElementsAre("A.json", "B.json", "Settings.json", "Texts/x.csv", "sound/x.ogg"));
  // A folder left empty goes too.
  EXPECT_FALSE(std::filesystem::exists(cooked / "Old"));
}

TEST_F(CookTest, IconsAreCookedToTheGamesOwnFormAndAnUnreadableOneIsNamed) {
  // One corner differs in all four channels, so swapped axes, swapped colours or a lost alpha
  // would show.
  Picture icon(3, 2, {10, 20, 30, 255});
  icon.At(2, 1) = {1, 2, 3, 4};
  Put("icon/window.png", icon.EncodePng());
  Put("icon/broken.png", "not a picture");
  Sources sources(source);
  OutputFolder output(cooked);
  CookIcons(sources, output);
  EXPECT_EQ(Picture::Load(cooked / "icon/window.pixels"), icon);
  EXPECT_FALSE(std::filesystem::exists(cooked / "icon/window.png"));
  EXPECT_FALSE(std::filesystem::exists(cooked / "icon/broken.pixels"));
  ASSERT_EQ(sources.problems.Lines().size(), 1u);
  EXPECT_THAT(sources.problems.Lines()[0], testing::HasSubstr("broken.png"));
}

TEST_F(CookTest, AMalformedFileIsNamedWithItsLine) {
  Put("Base.yaml", "children: {Lid:}");
  // Lines are counted through the whole file, not from each document's start: the third line is
  // the first after the separator. A clash of paths is reported at Base.yaml and points to the
  // other place.
  const std::pair<const char*, const char*> slips[] = {
      {"tag: a\ntag: b", "A.yaml:2: \"tag\" is given twice"},
      {"tag: a\nscale: ]", "A.yaml:2: "},
      {"tag: &self [*self]", "A.yaml:1: this contains itself"},
      {"tag: a\nextends: Bass", "A.yaml:2: unknown resource \"Bass\"; did you mean \"Base\"?"},
      {"extends: ./B\n---\nas: ./B\nextends: A", "A.yaml:4: extends goes in a circle: A > A/B > A"},
      {"extends: Base\nchildren:\n  Lad: ~remove", "A.yaml:3: there is no inherited \"Lad\" to remove"},
      {"tag: a\n---\ntag: b", "A.yaml:3: a later document needs a path"},
      {"tag: a\n---\nas: ../B", "A.yaml:3: \"../B\" is not a resource path"},
      {"tag: a\n---\nas: Base", "Base.yaml:1: \"Base\" is also at A.yaml:3"},
  };
  for (const auto& [yaml, message] : slips) {
    Put("A.yaml", yaml);
    // Compares only the beginning, which leaves the wording after "A.yaml:2: " open.
    EXPECT_THAT(Check(), ElementsAre(testing::StartsWith(message)));
  }
}

TEST_F(CookTest, TheCheckBlamesTheLineThatWasWrittenOnce) {
  Put("sound/sfx/ding.ogg", "");
  Put("Settings/Web.yaml", "host: none");
  Put("_Unused.yaml", "Nonsense:");
  // Both A and B inherit these two mistakes, yet each is expected once, at the line in the base.
  // _Unused.yaml holds an unknown type, but nothing extends it and no problem is expected.
  Put("_Base.yaml", "Chime:\n  sound: sfx/dong\n  pich: 2");
  Put("A.yaml", "extends: _Base");
  Put("B.yaml", "extends: _Base\nchildren:\n  Good: {Chime: sfx/ding}\n  Bad:\n    Chim:");
  Put("C.yaml", "Chime: {pitch: -1}");
  EXPECT_THAT(
      Check(),
      UnorderedElementsAre(
          R"(_Base.yaml:2: unknown sound "sfx/dong"; did you mean "sfx/ding"?)",
          R"(_Base.yaml:3: unknown Chime field "pich"; did you mean "pitch"? (as part of A))",
          R"(B.yaml:5: unknown type "Chim"; did you mean "Chime"?)", "C.yaml:1: A chime is out of tune"));
}

TEST_F(CookTest, ASceneMayNotHaveComponentsOnItsRoot) {
  // The same component is accepted on a child of the scene.
  Put("Scenes/Good.yaml", "children: {Bell: {Chime: {pitch: 1}}}");
  Put("Scenes/Bad.yaml", "Chime: {pitch: 1}");
  EXPECT_THAT(Check(), ElementsAre(testing::StartsWith("Scenes/Bad.yaml:1: a scene keeps only")));
}

using ExtendsTest = EngineTest;

TEST_F(ExtendsTest, AShortFormAndNamedFieldsMergeAndTheLastWordWins) {
  // Long gives a and 3, Short changes the sound to b by the short form, and Named to c by field.
  // Bare starts from the short form instead, so that named fields are also merged onto it.
  Provide("Long", "Chime: {sound: a, pitch: 3}");
  Provide("Short", "{extends: Long, Chime: b}");
  Provide("Named", "{extends: Short, Chime: {sound: c}}");
  Provide("Bare", "Chime: e");
  const std::pair<const char*, const char*> cases[] = {
      {"extends: Short", "b"},
      {"extends: Named", "c"},
      {"{extends: Named, Chime: d}", "d"},
      {"{extends: Bare, Chime: {pitch: 3}}", "e"},
  };
  for (const auto& [yaml, sound] : cases) {
    const Chime& chime = *Spawn(yaml).Get<Chime>();
    EXPECT_EQ(chime.sound, sound);
    // The pitch comes from Long, or from the last case's own field, and must survive each change
    // of sound.
    EXPECT_EQ(chime.pitch, 3) << yaml;
  }
}

}  // namespace
