/*
 * Gives the save tests a small set of definitions, one variable of each type, and helpers that
 * build and read the stored list. The constructor provides the record, so it is in place before a
 * test body first touches SaveManager; a test may provide its own over it.
 */
#pragma once

#include <fmt/format.h>

#include "framework/save/persistent_variable.h"
#include "framework/save/save_controller.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

// The GUID of the test variable at that position, from 1.
inline std::string TestId(int number) { return fmt::format("abcdef00-0000-4000-8000-{:012}", number); }

// One element of the stored list; the value is JSON.
inline std::string Element(int number, std::string_view value) {
  // The value goes in unquoted, so text needs its own quotes: "5" in quotes gives
  // {"value":"5",...}, while null stays a JSON null.
  return fmt::format(R"({{"value":{},"IdVariable":"{}"}})", value, TestId(number));
}

// A variable of each type, in the collections Currency and Misc.
class SaveTest : public EngineTest {
 public:
  SaveTest() {
    const char* variables[][4] = {{"Currency", "Shells", "Int", "10"},
                                  {"Misc", "Speed", "Float", "1.5"},
                                  {"Misc", "Motto", "String", ""},
                                  {"Misc", "Secured", "Bool", "False"},
                                  {"Misc", "Visit", "DateTime", "9999-12-31 23:59:59.9999999"},
                                  {"Misc", "Ratio", "Double", "0"},
                                  {"Misc", "Tint", "Null", ""}};
    std::string yaml = "record: SaveController\nCollections: [Currency, Misc]\nVariables:\n";
    // Numbers follow the order of the table, so Shells is TestId(1) and Tint TestId(7). The tests
    // rely on this order.
    int number = 0;
    for (const auto& [collection, name, type, fallback] : variables)
      yaml += fmt::format(
          "  - {{idVariable: {}, nameCollection: {}, nameVariable: {}, idType: '{}', defaultValue: '{}'}}\n",
          TestId(++number), collection, name, type, fallback);
    Provide("SaveManager/CollectionsNew", yaml);
  }

  static VariableBase& Variable(std::string_view name) {
    // Looked up anew at each call, so it also serves after a restart. The name must be one of the
    // table's, as the result is dereferenced unchecked.
    return *SaveManager::GetPersistentVariableBase(name == "Shells" ? "Currency" : "Misc", name);
  }
  static std::string Stored() { return Preferences::GetString("CollectionN"); }
};
