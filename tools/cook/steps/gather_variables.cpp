/*
 * Turns the files of variables into definitions, one for each line under `variables`. What a file
 * states for all its lines, its collection and owner, is read first and copied into every line,
 * which then fills in its own fields over it. Unknown fields are reported but don't stop the rest.
 */
#include "cook/sources.h"
#include "cook/variables.h"
#include "engine/data/resource_check.h"
#include "platform/number_text.h"

namespace {

constexpr std::string_view kFolder = "SaveManager/Variables/";

void CheckMembers(const SourceValue& map, const std::vector<std::string>& known, Problems& problems) {
  for (const SourceValue& member : map.items)
    if (std::ranges::find(known, member.key) == known.end())
      problems.Add(member.origin, UnknownName("field", member.key, known));
}

// `variable` comes with what the whole file has in common.
VariableDefinition ReadLine(const SourceValue& line, VariableDefinition variable) {
  if (const SourceValue* name = line.Find("name")) variable.name = name->Text();
  // To YAML, a bare Null is no word at all.
  if (const SourceValue* type = line.Find("type")) variable.type = type->IsNull() ? "Null" : type->Text();
  if (const SourceValue* id = line.Find("id")) variable.guid = id->Text();
  // A line's own owner wins over the file's.
  if (const SourceValue* owner = line.Find("owner")) variable.owner = owner->Text();
  if (const SourceValue* description = line.Find("description")) variable.description = description->Text();
  if (const SourceValue* given = line.Find("default")) {
    const Json value = given->ToJson();
    // A list or map is kept as its JSON, so [1, 2] becomes the text [1,2]; numbers and words keep
    // their own text.
    if (value.is_boolean())
      variable.defaultValue = NumberText::Format(value.get<bool>());
    else
      variable.defaultValue = value.is_structured() ? value.dump() : given->Text();
  }
  return variable;
}

// SaveManager/Variables/Dates.yaml lists variables of the collection "Dates", one a line.
void GatherVariables(Sources& sources) {
  for (const std::string& path : sources.DocumentsIn(kFolder)) {
    // Extracting takes the file out of the documents, so it no longer counts as one of them; only
    // its variables remain.
    const SourceValue file = std::move(sources.documents.extract(path).mapped());
    CheckMembers(file, {"owner", "variables"}, sources.problems);
    VariableDefinition common{.collection = path.substr(kFolder.size())};
    if (const SourceValue* owner = file.Find("owner")) common.owner = owner->Text();
    const SourceValue* lines = file.Find("variables");
    if (!lines) continue;
    for (const SourceValue& line : lines->items) {
      CheckMembers(line, {"name", "type", "default", "id", "owner", "description"}, sources.problems);
      DefineVariable(sources, line.origin, ReadLine(line, common));
    }
  }
}
REGISTER_COOK_STEP(GatherVariables);

}  // namespace
