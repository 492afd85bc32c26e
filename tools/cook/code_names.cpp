#include "cook/code_names.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "cook/sources.h"
#include "platform/files.h"
#include "platform/utf8.h"

namespace fs = std::filesystem;

namespace {

// Each capture is one name; with two, they are a collection and a variable's name. Only a file that holds the
// clue is searched, as the search is slow.
struct Pattern {
  std::string_view category;
  std::string_view clue;
  std::regex regex;
};

const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> patterns = [] {
    const auto pattern = [](std::string_view category, std::string_view clue, const char* regex) {
      return Pattern{category, clue, std::regex(regex, std::regex::optimize)};
    };
    return std::vector<Pattern>{
        pattern("text key", "Localisation::Text(", R"(Localisation::Text\(\s*"([^"]+)\")"),
        pattern("text key", "Localisation::TextIn(", R"(Localisation::TextIn\([^,()]+,\s*"([^"]+)\")"),
        pattern("sfx clip", "PlayInterfaceSound(", R"(PlayInterfaceSound\(\s*"([^"]+)\")"),
        pattern("sfx clip", "ACollectionType::SFX", R"(ACollectionType::SFX,\s*"([^"]+)\")"),
        pattern("popup", "Popup<", R"((?:Get|GetSelfClosing|Open)Popup<[^<>]*>\(\s*"([^"]+)\")"),
        pattern("popup", "OpenClosedOnlyByItsCross(", R"(OpenClosedOnlyByItsCross\(\s*"([^"]+)\")"),
        // A GUID first finds the variable by it, whatever the names say.
        pattern("variable", "PersistentVariable<",
                R"(PersistentVariable<[^;{}()]*>\s*\w*\s*[({]\s*"([0-9a-fA-F-]{36})\")"),
        pattern(
            "variable", "PersistentVariable<",
            R"(PersistentVariable<[^;{}()]*>\s*\w*\s*[({]\s*"((?![0-9a-fA-F-]{36}")[^"]+)\"\s*,\s*"([^"]+)\")"),
        pattern("variable", "etPersistentVariable",
                R"([GS]etPersistentVariable(?:Base)?(?:<[^<>]*>)?\(\s*"([^"]+)\"\s*,\s*"([^"]+)\")"),
        // An item's or an entry's own variable, whichever helper reads it.
        pattern("variable", "\"Items_", R"re("(?=(Items)_\d+_\w+")(\w+)")re"),
        pattern("variable", "\"Diary_", R"re("(?=(Diary)_\d+_\w+")(\w+)")re"),
        // An id the code keeps is named for what it is: kPartyActivity, kOutfitItem, kDayBeforeEntry. Zero is
        // none.
        pattern("activity id", "ctivity", R"(\bint\s+(?:\w*A|a)ctivity(?:Id|ID)?\s*=\s*([1-9]\d*)\s*;)"),
        pattern("item id", "Item", R"(\bint\s+k\w*Item\s*=\s*([1-9]\d*)\s*;)"),
        pattern("diary id", "Entry", R"(\bint\s+k\w*Entry\s*=\s*([1-9]\d*)\s*;)"),
        pattern("item id", "eInventoryType::Items", R"(eInventoryType::Items\)?\s*,\s*(\d+)\s*[,)}])"),
        pattern("diary id", "eInventoryType::Diary", R"(eInventoryType::Diary\)?\s*,\s*(\d+)\s*[,)}])"),
        // The calls that take an activity's id first, when they are given a number.
        pattern("activity id", "ActivityById(", R"(\bGetActivityById\(\s*(\d+)\s*\))"),
        pattern("activity id", "ActivityControllerById(",
                R"(\bGetGeneratedActivityControllerById\(\s*(\d+)\s*\))"),
        pattern("activity id", "RulesOf(", R"(\bRulesOf\(\s*(\d+)\s*\))"),
        pattern("activity id", "Appear", R"(\b(?:TrySetFirstAppearDate|SetAppearStart)\(\s*(\d+)\s*,)"),
    };
  }();
  return patterns;
}

// Blanks out comments, whose examples are not the code's, and keeps the lines where they were.
std::string WithoutComments(std::string text) {
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && quoted) {
      ++i;
    } else if (text[i] == '"') {
      quoted = !quoted;
    } else if (text[i] == '\n') {
      quoted = false;
    } else if (!quoted && text.compare(i, 2, "//") == 0) {
      for (; i < text.size() && text[i] != '\n'; ++i) text[i] = ' ';
      --i;
    }
  }
  return text;
}

int LineAt(const std::string& text, std::ptrdiff_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// A tutorial step holds activities it found by their ids, and runs their blocks: `RunBlock(dust, "Init")`
// after `dust = scene.GetGeneratedActivityControllerById(kDustActivity)`. Each must be in that one's script.
void ScanActivityBlocks(const fs::path& file, const std::string& text, Sources& sources) {
  if (text.find("RunBlock(") == std::string::npos) return;
  static const std::regex constant(R"(\bint\s+(\w+)\s*=\s*([1-9]\d*)\s*;)");
  static const std::regex holder(
      R"((\w+)\s*=\s*\w+(?:\.|->)GetGeneratedActivityControllerById\(\s*(\w+)\s*\))");
  static const std::regex call(R"re(\bRunBlock\(\s*(\w+)\s*,\s*"([^"]+)"\s*\))re");
  std::map<std::string, std::string> values, activities;
  for (std::sregex_iterator match(text.begin(), text.end(), constant), end; match != end; ++match)
    values[(*match)[1]] = (*match)[2];
  for (std::sregex_iterator match(text.begin(), text.end(), holder), end; match != end; ++match)
    if (const auto value = values.find((*match)[2]); value != values.end())
      activities[(*match)[1]] = value->second;
  for (std::sregex_iterator match(text.begin(), text.end(), call), end; match != end; ++match)
    if (const auto activity = activities.find((*match)[1]); activity != activities.end())
      sources.names.Expect(Origin(file.string(), LineAt(text, match->position())), "activity block",
                           activity->second + "/" + (*match)[2].str());
}

// A file that gets one script by its name runs that script's blocks through its own RunBlock("Init").
void ScanNamedScriptBlocks(const fs::path& file, const std::string& text, Sources& sources) {
  static const std::regex script(R"re(GetActiveFlowchart\(\s*"([^"]+)"\s*\))re");
  static const std::regex call(R"re(\bRunBlock\(\s*"([^"]+)"\s*\))re");
  if (text.find("GetActiveFlowchart(\"") == std::string::npos) return;
  std::set<std::string> names;
  for (std::sregex_iterator match(text.begin(), text.end(), script), end; match != end; ++match)
    names.insert((*match)[1]);
  if (names.size() != 1) return;
  for (std::sregex_iterator match(text.begin(), text.end(), call), end; match != end; ++match)
    sources.names.Expect(Origin(file.string(), LineAt(text, match->position())), "block",
                         *names.begin() + "/" + (*match)[1].str());
}

void Scan(const fs::path& file, Sources& sources) {
  const std::string text = WithoutComments(Files::Read(file).value_or(""));
  // Two forms may find the same name, as an item's variable read with its collection spelt out.
  std::set<std::tuple<std::ptrdiff_t, std::string_view, std::string>> found;
  for (const Pattern& pattern : Patterns()) {
    if (text.find(pattern.clue) == std::string::npos) continue;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern.regex), end; match != end; ++match) {
      std::string name = (*match)[1].str();
      if (match->size() > 2 && (*match)[2].matched) name += "/" + (*match)[2].str();
      if (match->size() == 2 && pattern.category == "variable") name = Utf8::ToLower(name);
      if (found.emplace(match->position(match->size() - 1), pattern.category, name).second)
        sources.names.Expect(Origin(file.string(), LineAt(text, match->position())), pattern.category, name);
    }
  }
  ScanActivityBlocks(file, text, sources);
  ScanNamedScriptBlocks(file, text, sources);
}

void DeclareActivityBlocks(Sources& sources) {
  for (const auto& [path, record] : sources.documents) {
    const SourceValue *id = record.Find("id"), *scriptName = record.Find("flowchartId");
    if (!id || !scriptName) continue;
    const auto script = sources.documents.find("SkeinFlowcharts/" + scriptName->Text());
    if (script == sources.documents.end()) continue;
    for (const SourceValue& component : script->second.items)
      if (const SourceValue* blocks = component.Find("blocks"))
        for (const SourceValue& block : blocks->items)
          sources.names.Declare("activity block", id->Text() + "/" + block.key);
  }
}

}  // namespace

void ExpectCodeNames(const fs::path& code, Sources& sources) {
  for (const auto& [path, document] : sources.documents)
    if (path.starts_with("Popups/") && std::ranges::count(path, '/') == 1)
      sources.names.Declare("popup", path.substr(path.find('/') + 1));
  DeclareActivityBlocks(sources);
  for (const auto& entry : fs::recursive_directory_iterator(code))
    if (entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
      Scan(entry.path(), sources);
}
