/*
 * Checks the catalogue of keys from three sides: the header generated from it, the values read
 * through that header, and the merging of a changed catalogue with the template.
 */
#include <nlohmann/json.hpp>

#include "engine/data/record_json.h"
#include "framework/tools/var_checker_data.h"
#include "platform/files.h"
#include "platform/text_tools.h"
#include "services/keys/keys_file.h"
#include "support/engine_test.h"

namespace {

using KeysTest = EngineTest;

std::string Generated(const VarCheckerData& catalogue) {
  return TextTools::Join(catalogue.GenerateVarsFile(), "\n");
}

TEST_F(KeysTest, TheHeaderIsWhatTheCatalogueGenerates) {
  EXPECT_EQ(Files::Read(KEYS_HEADER), Generated(*VarCheckerData::Instance())) << "Build the target `keys`.";
}

TEST_F(KeysTest, ASettingReplacesAKey) {
  EXPECT_EQ(ReroRarededed::KeysFile::ProjectName.Value(), "Zukiholm");
  // The key's name behind "keys." is the setting's name, and the setting is looked up when the
  // value is read.
  Settings::Set("keys.RateURL_Android", "https://store.example");
  EXPECT_EQ(KeysFile::RateURL_Android.Value(), "https://store.example");
}

TEST_F(KeysTest, NothingInTheCatalogueCanBecomeCode) {
  VarCheckerData catalogue;
  catalogue.Class[0].AddVariable("Odd", "\"}; \\\n1");
  // The line break becomes a three-digit octal escape. An octal escape ends after three digits, so
  // the 1 behind it remains a character of its own.
  EXPECT_THAT(Generated(catalogue), testing::HasSubstr(R"(Odd{"keys.Odd", "\"}; \\\0121"};)"));
  catalogue.Class[0].AddVariable("x; int y", "");
  // A name is not checked when it is added; generating refuses one that is no identifier.
  EXPECT_THROW(Generated(catalogue), std::invalid_argument);
}

TEST_F(KeysTest, MergingRestoresTheTemplatesNamesAndKeepsTheValuesGiven) {
  VarCheckerData own;
  own.Namespace = {"", "Extra"};
  // Each member holds names first and values second, paired by position: RateURL_Android has the
  // value "kept".
  own.Class = {{{"RateURL_Android", "Mine"}, {"kept", "1"}}, VarCheckerDataMember({"RateURL_IOS"}, {"2"})};
  own.Class[0].AddVariable("Mine", "again");
  own.Class[0].RemoveVariable("Unknown");
  own.Class[0].RemoveVariable(7);

  // The merge also changes the catalogue passed in, which the checks below read. Template names
  // come first in their own order, and added ones follow.
  const auto json = ParseJson(VarCheckerData().UpdateJSON(own));
  EXPECT_EQ(DumpJson(json->at("Namespace")), R"(["","ReroRarededed","Analytics","AttributionKeys","Extra"])");
  EXPECT_THAT(own.Class[0].Variable, testing::ElementsAre("RateURL_IOS", "RateURL_Android", "Mine"));
  EXPECT_EQ(own.GetStativVar("", "RateURL_Android"), "kept");
  EXPECT_EQ(own.GetStativVar("AttributionKeys", "FTUE_IOS"), "xxxxxx");
  EXPECT_TRUE(own.IsSystemVar(0, "RateURL_IOS"));
  EXPECT_FALSE(own.IsSystemVar("Extra", 0));
  EXPECT_EQ(own.DefaultValue(0, 1), VarCheckerData().GetStativVar("", "RateURL_Android"));
  // Index 2 is "Mine", which the template does not know, so there is no default to return.
  EXPECT_EQ(own.DefaultValue(0, 2), std::nullopt);
}

}  // namespace
