/*
 * Checks that character references inside both dictionary types follow a copied node tree. A small
 * component holds one of each, filled from YAML as a mapping and as parallel lists.
 */
#include "utility/character_dictionaries.h"

#include "engine/data/describe.h"
#include "support/engine_test.h"

namespace {

struct Playbill : Component {
  static void Describe(Type<Playbill>& type) {
    type.Field("map", &Playbill::map).Field("lists", &Playbill::lists);
  }

  StringCharacterDictionary map;
  VeskDictionaryStringCharacter lists;
};
REGISTER_TYPE(Playbill);

using CharacterDictionaries = EngineTest;

TEST_F(CharacterDictionaries, ACopyNamesItsOwnSpeakers) {
  Node& play = Spawn(R"(
    Playbill: {map: {hero: Otter}, lists: {keys: [hero], values: [Otter]}}
    children: {Otter: {Character: }})");
  Playbill& bill = *play.Get<Playbill>();
  // Spawn copies a template, so the reference must lead to the copy's Otter, not the template's.
  EXPECT_EQ(bill.map["hero"].Get(), play.GetInChildren<Character>());
  EXPECT_EQ(bill.lists["hero"].Get(), play.GetInChildren<Character>());
}

}  // namespace
