/*
 * Keeps a catalogue of named keys, compares it with a built-in template and prints it as a C++
 * header. Collections and Vars hold the template, Namespace and Class the catalogue, and each pair
 * is matched by position. The two may be ordered differently, so lookups go from a place in the
 * catalogue to a name, and from that name to a place in the template. UpdateJSON adds what another
 * catalogue lacks, and GenerateVarsFile writes the source lines.
 */
#include "framework/tools/var_checker_data.h"

#include <fmt/format.h>

#include "engine/data/record_json.h"

namespace {

using Names = std::vector<std::string>;

// Gives a place that is certain to exist in the list, or -1. An index is only checked against the
// range, which lets callers test a place found in one list against its partner. Of equal names the
// first wins.
int Find(const Names& names, const VarCheckerData::IndexOrName& wanted) {
  if (const int* index = std::get_if<int>(&wanted))
    return *index >= 0 && *index < std::ssize(names) ? *index : -1;
  const auto found = std::ranges::find(names, std::get<std::string>(wanted));
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

template <class T>
void InsertAt(std::vector<T>& list, size_t place, T item) {
  // A place past the end appends: place 5 in a list of two makes the item the third.
  list.insert(list.begin() + std::min(place, list.size()), std::move(item));
}

VarCheckerDataMember::Table TableOf(std::initializer_list<std::pair<const char*, const char*>> keys) {
  VarCheckerDataMember::Table table;
  for (const auto& [name, value] : keys) {
    table[0].push_back(name);
    table[1].push_back(value);
  }
  return table;
}

// Each name yields two keys, such as Level_Android and Level_IOS, with a run of x as placeholder:
// 12 for Token, 6 for the others.
VarCheckerDataMember::Table AttributionTable() {
  VarCheckerDataMember::Table table;
  for (const std::string name : {"Token", "ItemPurchase", "AdPlacement", "Level", "Offerwall_AD",
                                 "Rewarded_AD", "FTUE", "Tutorial_Completed", "Interstitial", "Ad_Revenue"}) {
    for (const char* system : {"_Android", "_IOS"}) {
      table[0].push_back(name + system);
      table[1].emplace_back(name == "Token" ? 12 : 6, 'x');
    }
  }
  return table;
}

// As a C++ literal. Octal escapes, unlike hexadecimal ones, cannot swallow the character after them.
std::string Quoted(std::string_view text) {
  std::string literal = "\"";
  // Read as unsigned, so that UTF-8 bytes above 127 do not count as lower than a space and pass
  // through unchanged.
  for (const unsigned char byte : text) {
    // The question mark is escaped too, so that two in a row cannot begin a trigraph.
    if (byte == '"' || byte == '\\' || byte == '?') literal += '\\';
    literal += byte < ' ' ? fmt::format("\\{:03o}", byte) : std::string(1, static_cast<char>(byte));
  }
  return literal + '"';
}

// Names go into the source as they stand.
const std::string& Identifier(const std::string& name) {
  const auto fits = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
  // The empty test must come first: all_of accepts an empty name, and the digit test reads its
  // first character.
  if (name.empty() || !std::ranges::all_of(name, fits) || std::isdigit(name[0]))
    throw std::invalid_argument(Quoted(name) + " cannot be the name of a key or a namespace");
  return name;
}

}  // namespace

void VarCheckerDataMember::Describe(Type<VarCheckerDataMember>& type) {
  type.Field("Variable", &VarCheckerDataMember::Variable).Field("Value", &VarCheckerDataMember::Value);
}

void VarCheckerDataMember::AddVariable(const std::string& name, const std::string& value) {
  if (name.empty() || Find(Variable, name) >= 0) return;
  Variable.push_back(name);
  Value.push_back(value);
}

void VarCheckerDataMember::RemoveVariable(const std::string& name) {
  // An unknown name becomes -1, which the other overload ignores.
  if (!name.empty()) RemoveVariable(Find(Variable, name));
}

void VarCheckerDataMember::RemoveVariable(int index) {
  // The place must exist in both lists, or neither is touched; erasing from one alone would pair
  // later names with the wrong values.
  if (Find(Variable, index) < 0 || Find(Value, index) < 0) return;
  Variable.erase(Variable.begin() + index);
  Value.erase(Value.begin() + index);
}

REGISTER_TYPE(VarCheckerData);

void VarCheckerData::Describe(Type<VarCheckerData>& type) {
  // Vars is not described, so it keeps what the constructor puts there.
  type.Field("comment", &VarCheckerData::comment)
      .Field("Collections", &VarCheckerData::Collections)
      .Field("Class", &VarCheckerData::Class)
      .Field("Namespace", &VarCheckerData::Namespace);
}

VarCheckerData* VarCheckerData::Instance() { return Resources::Load<VarCheckerData>("VarCheckerData"); }

// Namespace can copy Collections because members are initialised in the order of their
// declaration, and Collections is declared earlier.
VarCheckerData::VarCheckerData()
    : comment(
          "// Warning: This script is generated automatically.\n"
          "// Any manual modifications will be overwritten.\n"),
      Collections{"", "ReroRarededed", "Analytics", "AttributionKeys"},
      Namespace(Collections) {
  // One table for each name in Collections, in the same order; the first belongs to the empty
  // namespace. Adding a collection means adding to both.
  Vars = {TableOf({{"RateURL_IOS", "https://ios.store.example/app/id0000000000"},
                   {"RateURL_Android", "https://android.store.example/app/rerorarededed"}}),
          TableOf({{"ProjectName", "ReroRarededed"},
                   {"DefaultShareText", "#ReroRarededed @Quenlow https://quenlow.example/install"},
                   {"Mediation_IOSNormal", "0000000a"},
                   {"Mediation_AndroidNormal", "0000000b"},
                   {"Mediation_IOSCoppa", "0000000a"},
                   {"Mediation_AndroidCoppa", "0000000b"},
                   {"NetworkC_IOS", "networkc-id0000000000000000~0000000000"},
                   {"NetworkC_Android", "networkc-id0000000000000000~0000000000"},
                   {"Project_ID", "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"},
                   {"ShareURL", "https://quenlow.example"}}),
          TableOf({{"CloudDatabaseURL", "https://database.quenlow.example"}}), AttributionTable()};
  // A new catalogue begins as a copy of the template, and later edits to Class leave Vars alone.
  for (const auto& table : Vars) Class.emplace_back(table);
}

// Null when the namespace is unknown or has no entry in Class. The pointer goes into Class, so
// adding or removing members there can invalidate it.
const VarCheckerDataMember* VarCheckerData::FindMember(const IndexOrName& collection) const {
  const int index = Find(Namespace, collection);
  return index >= 0 && index < std::ssize(Class) ? &Class[index] : nullptr;
}

// If a catalogue has "Analytics" as its first namespace, index 0 gives a ColIndex of 2, its place
// in the template.
bool VarCheckerData::IsSystemCollection(const IndexOrName& collection, int& ColIndex) const {
  const int index = Find(Namespace, collection);
  ColIndex = index < 0 ? -1 : Find(Collections, Namespace[index]);
  return ColIndex >= 0;
}

std::optional<std::string> VarCheckerData::TemplateValue(const IndexOrName& collection,
                                                         const IndexOrName& variable) const {
  const VarCheckerDataMember* member = FindMember(collection);
  const int index = member ? Find(member->Variable, variable) : -1;
  int table = -1;
  // IsSystemCollection also fills in the table that the next line uses.
  if (index < 0 || !IsSystemCollection(collection, table)) return {};
  const auto& [names, values] = Vars.at(table);
  // Searched by name, since a key's place in the catalogue need not be its place in the template.
  const int column = Find(names, member->Variable[index]);
  return column < 0 ? std::nullopt : std::optional(values[column]);
}

bool VarCheckerData::IsSystemVar(const IndexOrName& collection, const IndexOrName& variable) const {
  return TemplateValue(collection, variable).has_value();
}

std::optional<std::string> VarCheckerData::DefaultValue(int collection, int variable) const {
  return TemplateValue(collection, variable);
}

std::optional<std::string> VarCheckerData::GetStativVar(const std::string& collection,
                                                        const std::string& variable) const {
  const VarCheckerDataMember* member = FindMember(collection);
  // The inner search gives the name's place, and the outer one checks that a value exists there. A
  // -1 from the first passes through the second.
  const int index = member ? Find(member->Value, Find(member->Variable, variable)) : -1;
  return index < 0 ? std::nullopt : std::optional(member->Value[index]);
}

// Changes toCompare itself and returns it as JSON. Names and values it already has are kept, even
// where they differ from the template.
std::string VarCheckerData::UpdateJSON(VarCheckerData& toCompare) const {
  // Going in template order lets each missing piece land in its place: with only "" and
  // "AttributionKeys" present, "ReroRarededed" goes in at 1 and then "Analytics" at 2.
  for (size_t table = 0; table < Collections.size(); ++table) {
    const int index = Find(toCompare.Namespace, Collections[table]);
    if (index < 0) {
      InsertAt(toCompare.Namespace, table, Collections[table]);
      InsertAt(toCompare.Class, table, VarCheckerDataMember(Vars.at(table)));
      continue;
    }
    VarCheckerDataMember& member = toCompare.Class.at(index);
    const auto& [names, values] = Vars.at(table);
    for (size_t column = 0; column < names.size(); ++column) {
      if (Find(member.Variable, names[column]) >= 0) continue;
      // Name and value go in at the same place, which keeps the lists paired as long as they were
      // of equal length.
      InsertAt(member.Variable, column, names[column]);
      InsertAt(member.Value, column, values[column]);
    }
  }
  return ToJson(toCompare);
}

std::vector<std::string> VarCheckerData::GenerateVarsFile() const {
  // The first entry is the whole comment, so it can hold several lines of its own.
  Names lines = {comment, "// clang-format off", "#pragma once", "", "#include \"platform/setting_text.h\"",
                 ""};
  for (size_t index = 0; index < Namespace.size(); ++index) {
    const std::string& space = Namespace[index];
    const VarCheckerDataMember& member = Class.at(index);
    // A namespace without keys leaves no trace in the header.
    if (member.Variable.empty()) continue;
    const std::string indent = space.empty() ? "" : "\t";
    // ProjectName in ReroRarededed becomes "keys.ReroRarededed.ProjectName", while a key of the
    // empty namespace is just "keys." and its name.
    const std::string settings = space.empty() ? "keys." : "keys." + space + ".";

    if (!space.empty()) lines.push_back("namespace " + Identifier(space) + " {");
    lines.push_back(indent + "struct KeysFile {");
    for (size_t key = 0; key < member.Variable.size(); ++key) {
      // A name that cannot be an identifier throws, so the caller gets no lines at all rather than
      // a header that does not compile.
      const std::string& name = Identifier(member.Variable[key]);
      // Doubled braces print as single ones, which gives SettingText
      // ProjectName{"keys.ReroRarededed.ProjectName", "ReroRarededed"}; for that key.
      lines.push_back(fmt::format("{}\tstatic constexpr SettingText {}{{{}, {}}};", indent, name,
                                  Quoted(settings + name), Quoted(member.Value.at(key))));
    }
    lines.push_back(indent + "};");
    if (!space.empty()) lines.emplace_back("}");
    lines.emplace_back();
  }
  return lines;
}
