// How a script declares its variables, and refers to them, to blocks and to characters.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "flowchart/character.h"
#include "flowchart/script/script_reader.h"
#include "flowchart/variables/variable_data.h"
#include "platform/text_tools.h"

namespace {

// Guesses the type from how the value is written: 3 gives "Integer", 3.0 gives "Float", and
// whatever is neither a boolean nor a number, null included, gives "String". A float variable that
// starts at 3 therefore needs the decimal point or an explicit type.
std::string TypeNameFor(const Json& value) {
  if (value.is_boolean()) return "Boolean";
  if (value.is_number()) return value.is_number_integer() ? "Integer" : "Float";
  return "String";
}

std::string TextOf(const Json& json, Reader& reader) {
  std::string text;
  reader.Read(json, text);
  return text;
}

// Makes a new variable of the other's actual class; its key and value are not copied.
std::unique_ptr<Variable> MakeLike(const Variable& other) {
  return std::unique_ptr<Variable>(static_cast<Variable*>(other.FindType()->create()));
}

class BlockReferenceKind : public HandleKind {
 public:
  BlockReferenceKind() : HandleKind(Wanted::Of<Block>()) {}
  void Read(const Json& json, void* value, Reader& reader) const override {
    // Null leaves the handle as it was, and so does reading outside a script, which Current
    // reports. An unknown name is reported by FindBlock and stores null.
    if (ScriptReader* script = json.is_null() ? nullptr : ScriptReader::Current(json, reader))
      *static_cast<Handle<Block>*>(value) = script->FindBlock(TextOf(json, reader), json);
  }
};

class CharacterReferenceKind : public HandleKind {
 public:
  CharacterReferenceKind() : HandleKind(Wanted::Of<Character>()) {}
  void Read(const Json& json, void* value, Reader& reader) const override {
    const std::string name = TextOf(json, reader);
    Character* found = Character::Find(name, reader.node);
    // An empty name that finds nobody just stores null; only a name that was really written is
    // reported.
    if (!found && !name.empty()) reader.Unknown(json, "character", name, {});
    *static_cast<Handle<Character>*>(value) = found;
  }
};

}  // namespace

// The pointer only selects the overload and is never read, so a null one will do. Every call
// returns the same object, made on first use.
const ValueKind& KindFor(Handle<Block>*) {
  static const BlockReferenceKind kind;
  return kind;
}

const ValueKind& KindFor(Handle<Character>*) {
  static const CharacterReferenceKind kind;
  return kind;
}

void VariableReferenceKind::Read(const Json& json, void* value, Reader& reader) const {
  ScriptReader* script = json.is_null() ? nullptr : ScriptReader::Current(json, reader);
  Variable* found = script ? script->FindVariable(TextOf(json, reader), json) : nullptr;
  // A variable of the wrong type is reported and the old value stays, whereas a null or unknown
  // name falls through and stores null.
  if (found && !wanted.accepts(found))
    return reader.Problem(json, fmt::format("{} is no {}", found->GetSMName(), Types::NameOf(*wanted.id)));
  *static_cast<ObjectRef*>(value) = found;
}

bool ScriptReader::NamesVariable(const Json& json) {
  // "$score" names a variable; "score" and 5 are plain values.
  return json.is_string() && json.get_ref<const std::string&>().starts_with('$');
}

void ScriptReader::ReadVariables(const Json& json) {
  if (!json.is_object() && !json.is_null()) return reader.Problem(json, "expected the variables by name");
  for (auto member = json.begin(); member != json.end(); ++member) {
    const Json& declared = *member;
    // Both forms end up here: `lives: 3` is its own start value, while an object with a "value"
    // member starts from that member. Without a "type", either one is typed by its start value, so
    // `lives` becomes an IntegerVariable.
    const Json& start = declared.contains("value") ? declared["value"] : declared;
    const std::string type =
        declared.contains("type") ? TextOf(declared["type"], reader) : TypeNameFor(start);
    std::unique_ptr<Variable> variable(
        static_cast<Variable*>(CreateObject(declared, type + "Variable", Wanted::Of<Variable>(), reader)));
    if (!variable) continue;
    variable->SetKey(member.key());
    if (declared.is_object())
      reader.ReadFields(declared, *variable->FindType(), dynamic_cast<void*>(variable.get()),
                        [](std::string_view key) { return key == "type"; });
    else
      variable->ReadValue(declared, reader);
    flowchart.variables.items.push_back(std::move(variable));
  }
}

Block* ScriptReader::FindBlock(std::string_view name, const Json& where) {
  if (Block* found = flowchart.FindBlock(name)) return found;
  std::vector<std::string> known;
  for (const auto& block : flowchart.Blocks()) known.push_back(block->BlockName());
  reader.Unknown(where, "block", name, known);
  return nullptr;
}

Variable* ScriptReader::FindVariable(std::string_view name, const Json& where) {
  if (name.starts_with('$')) name.remove_prefix(1);
  if (Variable* own = flowchart.FindVariable(name)) return own;
  // The flowchart's own variables win over saved ones of the same name.
  if (auto saved = Variable::BindToSave(name)) {
    // The bound variable's key may differ from the name asked for, hence the second search: if it
    // is already in the list, the new copy is dropped, so one saved value doesn't get two
    // variables here.
    if (Variable* bound = flowchart.FindVariable(saved->Key())) return bound;
    // The list may move its pointers as it grows but not the variables themselves, so addresses
    // handed out earlier stay valid.
    return flowchart.variables.items.emplace_back(std::move(saved)).get();
  }
  std::vector<std::string> known;
  for (const auto& variable : flowchart.Variables()) known.push_back(variable->Key());
  reader.Unknown(where, "variable", name, known);
  return nullptr;
}

Expression ScriptReader::ReadExpression(std::string_view text, const Json& where) {
  const auto takeWord = [&text] {
    std::string word(text.substr(0, text.find(' ')));
    // Without another space the search gives npos, and the min then removes exactly what is left.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ', word.size())));
    return word;
  };
  // The order matters, as each takeWord shortens the text; braces guarantee left to right. "$place
  // == Old Mill" gives the variable, then "==", and leaves "Old Mill" whole.
  return {FindVariable(takeWord(), where), takeWord(), TextTools::Trim(text)};
}

void ScriptReader::ReadOperand(const Json& json, const Variable& like, Operand& operand) {
  // Only a "$" string takes the path below. Other values are read as the JSON they are, and the
  // script's reader reports what doesn't fit.
  if (NamesVariable(json)) return ReadOperand(json.get<std::string>(), json, like, operand);
  operand.constant = MakeLike(like);
  operand.constant->ReadValue(json, reader);
}

void ScriptReader::ReadOperand(const std::string& text, const Json& where, const Variable& like,
                               Operand& operand) {
  bool fits = true;
  if (text.starts_with('$')) {
    Variable* found = FindVariable(text, where);
    // An unknown variable counts as fitting because FindVariable has already reported it. A known
    // one must have exactly the same type: an integer variable doesn't suit a float.
    fits = !found || found->FindType() == like.FindType();
    if (fits) operand.variable = found;
  } else {
    // Parsing without exceptions lets "10" and "true" become a number and a boolean, while Old
    // Mill is no JSON and is taken as a string.
    const Json parsed = Json::parse(text, nullptr, false);
    // This separate reader collects the problems, so that the author gets the single message
    // below, with the text as written.
    Reader quiet(Reader::Mode::Stored);
    operand.constant = MakeLike(like);
    operand.constant->ReadValue(parsed.is_discarded() ? Json(text) : parsed, quiet);
    fits = !text.empty() && quiet.FirstProblem().empty();
  }
  if (!fits)
    reader.Problem(where,
                   fmt::format("\"{}\" does not suit a variable of the type {}", text, like.TypeName()));
}

void ScriptReader::ReadDate(const std::string& text, const Json& where, DateTimeData& date) {
  Operand operand;
  // The temporary variable only supplies the type to match.
  ReadOperand(text, where, DateTimeVariable(), operand);
  date.dateTimeRef = operand.variable.As<DateTimeVariable>();
  // For a "$" reference there is no constant, and dateTimeVal keeps what it had.
  if (operand.constant) date.dateTimeVal = operand.constant->ToString();
}
