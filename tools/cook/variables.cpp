/*
 * Adds persistent variables to the `Variables` list of one record, which must already be among the
 * documents. DefineVariable takes the GUID it is given or derives one from the collection and the
 * name, claims both name and GUID in `sources.names`, and then appends the definition. A refused
 * variable is reported and yields the text of a default Guid instead of an exception.
 */
#include "cook/variables.h"

#include <fmt/format.h>

#include <algorithm>

#include "cook/sources.h"
#include "platform/date_time.h"
#include "platform/guid.h"
#include "platform/md5.h"

namespace {

constexpr char kDefinitions[] = "SaveManager/CollectionsNew";

// A type that is not named here, such as Int or Float, gets "0", and so does a misspelt one.
std::string ZeroText(std::string_view type) {
  if (type == "Bool") return "False";
  if (type == "DateTime") return DateTime::Min().ToString();
  return type == "String" || type == "Null" ? "" : "0";
}

// Null when the record itself is absent. A record without the list gets an empty one, so that the
// caller can append to it.
SourceValue* DefinedVariables(Sources& sources) {
  const auto record = sources.documents.find(kDefinitions);
  if (record == sources.documents.end()) return nullptr;
  if (SourceValue* list = record->second.Find("Variables")) return list;
  return &record->second.Set("Variables", SourceValue::From(Json::array(), record->second.origin));
}

}  // namespace

std::string VariableGuid(const std::string& collection, const std::string& name) {
  Guid guid;
  std::ranges::copy(Md5::Digest(collection + "/" + name), guid.bytes.begin());
  // The version and variant bits of a GUID that is made from a name.
  guid.bytes[6] = (guid.bytes[6] & 0x0f) | 0x30;
  // Keeps the low six bits and sets the top two to 10, so 0x12 becomes 0x92 and 0xff becomes 0xbf.
  guid.bytes[8] = (guid.bytes[8] & 0x3f) | 0x80;
  return guid.ToString();
}

std::string DefineVariable(Sources& sources, const Origin& origin, const VariableDefinition& variable) {
  const auto refuse = [&](const std::string& why) {
    sources.problems.Add(origin,
                         fmt::format("the variable {}/{} {}", variable.collection, variable.name, why));
    return Guid().ToString();
  };
  const std::optional<Guid> parsed =
      Guid::Parse(variable.guid.empty() ? VariableGuid(variable.collection, variable.name) : variable.guid);
  SourceValue* list = DefinedVariables(sources);
  if (!list) return refuse(fmt::format("needs the record {}", kDefinitions));
  if (variable.name.empty()) return refuse("has no name");
  if (!parsed) return refuse("has no valid GUID");
  // From here on the GUID is in the spelling of ToString, whichever way the definition wrote it,
  // so that equal ones are found equal.
  std::string guid = parsed->ToString();
  // Claimed only after the checks above, so a variable refused by them does not occupy its name.
  if (!sources.names.Declare("variable", variable.collection + "/" + variable.name))
    return refuse("is defined twice");
  if (!sources.names.Declare("variable", guid)) return refuse("has the GUID of another");

  const Json definition = {{"idVariable", guid},
                           {"nameVariable", variable.name},
                           {"description", variable.description},
                           {"nameCollection", variable.collection},
                           {"owner", variable.owner},
                           {"idType", variable.type},
                           {"defaultValue", variable.defaultValue.value_or(ZeroText(variable.type))}};
  list->items.push_back(SourceValue::From(definition, origin));
  return guid;
}
