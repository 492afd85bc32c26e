/*
 * Walks the documents that have no `record` field, finds the flowcharts and characters in them,
 * and rewrites their strings in place. A string in several versions becomes a row of the text
 * table and leaves a {%key} marker behind; markers already written are checked, and saved
 * variables in them become ids. One translator serves all documents, so a row is defined once
 * however many scripts share its words.
 */
#include <fmt/format.h>

#include <set>

#include "cook/sources.h"
#include "cook/texts.h"
#include "engine/data/resource_check.h"
#include "platform/guid.h"
#include "platform/md5.h"
#include "platform/text_tools.h"

namespace {

constexpr std::string_view kSeparator = " | ";

// Moves the words of scripts and characters, written "English | Español", into the text table, and checks
// their markers.
class Translator {
 public:
  explicit Translator(Sources& sources) : sources(sources), languages(LanguageCodes(sources)) {}

  void VisitNode(SourceValue& node) {
    for (SourceValue& member : node.items) {
      if (member.key == "children")
        for (SourceValue& child : member.items) VisitNode(child);
      if (!member.key.ends_with("Flowchart") && !member.key.ends_with("Character")) continue;
      // Each flowchart or character sees only the variables it declares itself.
      variables.clear();
      if (const SourceValue* declared = member.Find("variables"))
        for (const SourceValue& variable : declared->items) variables.push_back(variable.key);
      Visit(member);
    }
  }

 private:
  void Visit(SourceValue& value) {
    // A menu option's words are a key.
    value.key = Translate(value.key, value.origin);
    for (SourceValue& item : value.items) Visit(item);
    if (!value.scalar.is_string()) return;
    const bool isExchange = value.key.ends_with("Conversation") || value.key.starts_with("conversation");
    value.scalar =
        isExchange ? TranslateExchange(value.Text(), value.origin) : Translate(value.Text(), value.origin);
  }

  // Up to the first colon a line stays as written, so "Ana: Hi | Hola" becomes "Ana:" and a
  // marker. A line without a colon passes through unchanged.
  std::string TranslateExchange(const std::string& text, const Origin& origin) {
    std::vector<std::string> lines = TextTools::Split(text, '\n');
    for (std::string& line : lines) {
      const size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      if (!TextTools::Contains(line, kSeparator) && !TextTools::Contains(line, "{%"))
        sources.problems.Add(origin, fmt::format("\"{}\" has no Spanish", line));
      line = line.substr(0, colon + 1) + Translate(line.substr(colon + 1), origin);
    }
    return TextTools::Join(lines, "\n");
  }

  // The key comes from the words alone, so it survives moving the line, and repeated lines share a row.
  std::string Translate(const std::string& written, const Origin& origin) {
    // Markers are resolved before the split, so the key is computed from the ids and not from the
    // names.
    std::string text = CheckMarkers(written, origin);
    const std::vector<std::string> versions = TextTools::Split(text, kSeparator);
    // Text with no separator isn't moved to the table, but its markers are resolved all the same.
    if (versions.size() == 1) return text;
    if (versions.size() > languages.size())
      sources.problems.Add(origin, "this has more versions than there are languages");
    TextCells cells;
    // The first version belongs to the first language code, and so on; surplus versions are
    // dropped after the report.
    for (size_t i = 0; i < std::min(versions.size(), languages.size()); ++i)
      cells[languages[i]] = TextTools::Trim(versions[i]);
    const std::string key = "Script_" + Md5::Hex(text).substr(0, 12);
    if (keys.insert(key).second) DefineText(sources, origin, key, cells);
    return "{%" + key + "}";
  }

  std::string CheckMarkers(std::string text, const Origin& origin) {
    // A name starts after the brace and its sign: in {$Coins} the brace closes at 7, which leaves
    // 7 - 0 - 2 = 5 characters. The search goes on from the opening brace, so a replacement of
    // another length doesn't upset it.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
      const size_t close = text.find('}', open);
      if (close == std::string::npos || close < open + 2) continue;
      const std::string name = text.substr(open + 2, close - open - 2);
      if (text[open + 1] == '%') sources.names.Expect(origin, "text key", TextTools::Trim(name, "%"));
      if (text[open + 1] == '$') text.replace(open + 2, name.size(), CheckVariable(name, origin));
    }
    return text;
  }

  // Gives what the marker should hold: a saved variable is known at run time by its GUID.
  std::string CheckVariable(const std::string& name, const Origin& origin) {
    // A slash marks a name as collection/variable; a name with neither slash nor GUID must be
    // declared in the flowchart at hand.
    if (TextTools::Contains(name, "/") || Guid::Parse(name)) {
      sources.names.Expect(origin, "variable", name);
      return SavedId(name).value_or(name);
    }
    if (std::ranges::count(variables, name) == 0)
      sources.problems.Add(origin, UnknownName("variable", name, variables));
    return name;
  }

  // Gives nothing for a GUID or an unlisted name, and the marker then keeps what was written.
  std::optional<std::string> SavedId(const std::string& name) const {
    const auto record = sources.documents.find("SaveManager/CollectionsNew");
    const SourceValue* list = record == sources.documents.end() ? nullptr : record->second.Find("Variables");
    if (!list) return std::nullopt;
    for (const SourceValue& variable : list->items)
      if (variable.Find("nameCollection")->Text() + "/" + variable.Find("nameVariable")->Text() == name)
        return variable.Find("idVariable")->Text();
    return std::nullopt;
  }

  Sources& sources;
  std::vector<std::string> languages;
  std::vector<std::string> variables;
  std::set<std::string> keys;
};

void TranslateScripts(Sources& sources) {
  Translator translator(sources);
  for (auto& [path, document] : sources.documents)
    if (!document.Find("record")) translator.VisitNode(document);
}
REGISTER_COOK_STEP(TranslateScripts);

}  // namespace
