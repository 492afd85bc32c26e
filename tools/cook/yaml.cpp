/*
 * Turns YAML text into SourceValues that remember the line they came from. yaml-cpp parses the
 * text into nodes, and Converter walks each document depth first, settling the type of scalars,
 * the duplicate keys and the merge keys on the way. Mistakes in a map are added to `problems` and
 * the walk goes on, whereas a syntax error or too deep a nesting throws a YAML::Exception, which
 * ParseYaml catches and reports. The overload that returns Json throws on the first problem
 * instead.
 */
#include "cook/yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <stdexcept>

namespace {

// An alias inside its own anchor would otherwise never end.
constexpr int kDeepest = 200;

// Unquoted, a text is a flag or a number when JSON would take it for one; ".5" is a number too.
Json PlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  // Keeps words that other YAML readers might convert, such as "yes" or "null", as text.
  if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return text;
  std::string digits = text;
  // JSON wants a digit before the point: ".5" becomes "0.5" and "-.5" becomes "-0.5".
  if (text.starts_with('.') || text.starts_with("-.")) digits.insert(text.find('.'), "0");
  // Without exceptions, a failed parse gives a discarded value, which is no number. So "007", "+5"
  // and "1.2.3" stay text.
  Json number = Json::parse(digits, nullptr, false);
  return number.is_number() ? number : Json(text);
}

class Converter {
 public:
  explicit Converter(Problems& problems) : problems(problems) {}

  SourceValue Convert(const YAML::Node& node, const Origin& origin, int depth = 0) {
    if (depth > kDeepest) throw YAML::Exception(node.Mark(), "this contains itself");
    SourceValue value{.origin = origin};
    if (node.IsScalar()) {
      // yaml-cpp tags a scalar that is not plain with "!", so "5" in quotes remains a text. A null
      // node enters none of these branches and keeps just its origin.
      const bool quoted = node.Tag() == "!";
      value.scalar = quoted ? Json(node.Scalar()) : PlainScalar(node.Scalar());
    } else if (node.IsSequence()) {
      value.kind = SourceValue::Kind::List;
      for (const YAML::Node& element : node)
        value.items.push_back(Convert(element, At(origin, element), depth + 1));
    } else if (node.IsMap()) {
      value.kind = SourceValue::Kind::Map;
      for (const auto& member : node)
        AddMember(value, member.first, Convert(member.second, At(origin, member.first), depth + 1));
      SpreadMergeKey(value);
    }
    return value;
  }

  static Origin At(const Origin& around, const YAML::Node& node) {
    // The marks of yaml-cpp count lines from zero. A null node takes the place of what surrounds
    // it.
    return node.IsNull() ? around : around.AtLine(node.Mark().line + 1);
  }

 private:
  // The first of two equal names stays, and the later one is reported and dropped.
  void AddMember(SourceValue& map, const YAML::Node& key, SourceValue member) {
    member.key = key.Scalar();
    if (!key.IsScalar())
      problems.Add(member.origin, "expected a name before the colon");
    else if (map.Find(member.key))
      problems.Add(member.origin, fmt::format("\"{}\" is given twice", member.key));
    else
      map.items.push_back(std::move(member));
  }

  // `<<: *anchor` supplies the members that the map does not give itself.
  void SpreadMergeKey(SourceValue& map) {
    std::optional<SourceValue> shared = map.Take("<<");
    if (!shared) return;
    if (!shared->IsMap()) return problems.Add(shared->origin, "expected one map after <<");
    // The map's own members win: with a: 1 and b: 2 in the anchor and b: 3 in the map, the result
    // has a: 1 and b: 3. The anchor's own "<<" is already spread, since members are converted
    // before this runs.
    for (const SourceValue& own : map.items) shared->Set(own.key, own);
    map.items = std::move(shared->items);
  }

  Problems& problems;
};

}  // namespace

std::vector<SourceValue> ParseYaml(const std::string& text, const Origin& file, Problems& problems) {
  std::vector<SourceValue> documents;
  try {
    for (const YAML::Node& node : YAML::LoadAll(text))
      documents.push_back(Converter(problems).Convert(node, Converter::At(file, node)));
    if (documents.empty()) documents.push_back({.origin = file});
  } catch (const YAML::Exception& error) {
    problems.Add(file.AtLine(error.mark.line + 1), error.msg);
  }
  return documents;
}

Json ParseYaml(const std::string& text) {
  Problems problems;
  const std::vector<SourceValue> documents = ParseYaml(text, Origin("text"), problems);
  if (problems.Any()) throw std::runtime_error(problems.Lines().front());
  // There is a first document here, because a list left empty comes with a problem and has thrown
  // above. Further documents are ignored.
  return documents.front().ToJson();
}
