/*
 * Turns a script's JSON into blocks of commands. ReadBlocks creates the named blocks and then
 * fills each one through ReadCommands, which hands every entry, with the one after it, to
 * ReadEntry. From there an entry becomes a menu, a command or a spoken line, and Append puts the
 * result into the block. Nested branches come out as one flat list with indent levels, closed by
 * "End". While a ScriptReader exists it is the current one, which is how reference fields find the
 * script that they belong to.
 */
#include "flowchart/script/script_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "engine/data/resource_store.h"
#include "flowchart/commands/condition.h"
#include "flowchart/commands/menu.h"
#include "flowchart/commands/say.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"

namespace {

struct ReaderAtWork {
  ScriptReader* current = nullptr;
};

// Stands in for a missing body or next entry. Entry keeps references, so this has to outlive every
// one of them.
const Json kNothing;

bool IsCommand(std::string_view className) {
  const TypeInfo* type = Types::Find(className);
  if (!type || !type->create) return false;
  // The class is tested by making an object and throwing it away, so the constructor of a command
  // must be harmless to run at any time.
  return dynamic_cast<Command*>(std::unique_ptr<Object>(type->create()).get());
}

std::vector<std::string> CommandsAndCharacters(Node& near) {
  // "Set" is the script's word for SetVariable and no class name, so it is added by hand.
  std::vector<std::string> known{"Set"};
  std::ranges::copy_if(Types::Names(), std::back_inserter(known), IsCommand);
  for (const std::string& path : Resources::List(Character::kFolder))
    known.push_back(path.substr(Character::kFolder.size()));
  for (const Character* own : near.Top().GetAllInChildren<Character>(Search::All))
    known.push_back(own->GetNode().Name());
  return known;
}

}  // namespace

// One item of a list of commands: `- Head: body`, perhaps with more members under it.
struct ScriptReader::Entry {
  explicit Entry(const Json& json)
      : json(json), body(json.is_object() && !json.empty() ? json.front() : kNothing) {
    if (json.is_string()) head = json.get<std::string>();
    if (json.is_object() && !json.empty()) head = json.begin().key();
  }

  const Json* Member(const char* name) const { return json.contains(name) ? &json[name] : nullptr; }
  // Only a "Menu" with a list is the short form; with any other body it is treated like the other
  // heads.
  bool IsMenu() const { return head == "Menu" && body.is_array(); }
  bool IsAlternative() const { return head == "Else" || head == "ElseIf"; }

  const Json& json;
  const Json& body;
  std::string head;
};

// Remembers the reader that was current, so that one script can be read in the middle of another.
// Readers must end in the reverse order of their creation, or the wrong one is restored.
ScriptReader::ScriptReader(Flowchart& flowchart, Reader& reader)
    : flowchart(flowchart), reader(reader), outer(std::exchange(RunState<ReaderAtWork>().current, this)) {}

ScriptReader::~ScriptReader() { RunState<ReaderAtWork>().current = outer; }

ScriptReader* ScriptReader::Current(const Json& where, Reader& reader) {
  ScriptReader* current = RunState<ReaderAtWork>().current;
  if (!current) reader.Problem(where, "only a script's commands can name its blocks and variables");
  return current;
}

void ScriptReader::ReadBlocks(const Json& json) {
  if (!json.is_object()) return reader.Problem(json, "expected the blocks by name");
  // All names are added before any command is read, so a command can refer to a block further
  // down, or to its own.
  for (auto member = json.begin(); member != json.end(); ++member) AddBlock(member.key());
  for (auto member = json.begin(); member != json.end(); ++member)
    ReadCommands(*member, *flowchart.FindBlock(member.key()), 0);
}

Block& ScriptReader::AddBlock(std::string name) {
  Block& block = *flowchart.blocks.items.emplace_back(std::make_unique<Block>());
  block.blockName = std::move(name);
  block.flowchart = &flowchart;
  return block;
}

void ScriptReader::ReadCommands(const Json& list, Block& block, int indent) {
  if (!list.is_array() && !list.is_null()) return reader.Problem(list, "expected a list of commands");
  // True while an "Else" or "ElseIf" may follow: after an entry with "then" but no "else". An
  // "Else" closes it, so a second one in a row is reported and skipped.
  bool conditionIsOpen = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const Entry entry(list[i]);
    if (entry.IsAlternative() && !conditionIsOpen) {
      reader.Problem(entry.json, entry.head + " must follow a condition");
      continue;
    }
    ReadEntry(entry, Entry(i + 1 < list.size() ? list[i + 1] : kNothing), block, indent);
    conditionIsOpen = entry.Member("then") && !entry.Member("else");
  }
}

void ScriptReader::ReadEntry(const Entry& entry, const Entry& next, Block& block, int indent) {
  if (entry.IsMenu()) return ReadMenu(entry, block, indent);
  if (entry.head == "Else") {
    Append("Else", entry.json, block, indent);
    ReadCommands(entry.body, block, indent + 1);
    Append("End", entry.json, block, indent);
    return;
  }
  const std::string className = entry.head == "Set" ? "SetVariable" : entry.head;
  // A head that is no command is taken for a speaker, so a misspelt command is only noticed in
  // ReadLine.
  if (!IsCommand(className)) return ReadLine(entry, next, block, indent);

  Command& command = *Append(className, entry.json, block, indent);
  reader.ReadValue(entry.body, *command.FindType(), dynamic_cast<void*>(&command));
  ReadExtraFields(entry, command);
  // The hooks need all the fields, so they come after both reads. The branches follow last, since
  // their commands must stand behind the condition in the block.
  RunHooks(command, entry.json);
  if (dynamic_cast<Condition*>(&command)) ReadBranches(entry, next, block, indent);
}

void ScriptReader::ReadBranches(const Entry& entry, const Entry& next, Block& block, int indent) {
  if (const Json* then = entry.Member("then"))
    ReadCommands(*then, block, indent + 1);
  else
    reader.Problem(entry.json, entry.head + " needs its commands under \"then\"");
  if (const Json* otherwise = entry.Member("else")) {
    Append("Else", entry.json, block, indent);
    ReadCommands(*otherwise, block, indent + 1);
  }
  // A chain shares one "End", written by its last part. If with [a], ElseIf with [b] and Else with
  // [c] give If, a, ElseIf, b, Else, c, End, where a, b and c are one level deeper.
  if (!next.IsAlternative()) Append("End", entry.json, block, indent);
}

// `- Zuki (wave, happy): Hello.`
void ScriptReader::ReadLine(const Entry& entry, const Entry& next, Block& block, int indent) {
  // For "Zuki (wave, happy)" the bracket is at 5: the speaker is "Zuki", and the rest loses its
  // brackets and splits into "wave" and "happy". Without a bracket the whole head is the speaker.
  const size_t bracket = entry.head.find('(');
  const std::string speaker = TextTools::Trim(entry.head.substr(0, bracket));
  std::vector<std::string> directions;
  if (bracket != std::string::npos)
    for (const std::string& word : TextTools::Split(TextTools::Trim(entry.head.substr(bracket), "() "), ','))
      directions.push_back(TextTools::Trim(word));

  auto* say = dynamic_cast<Say*>(Append(flowchart.SayClassFor(speaker), entry.json, block, indent));
  if (!say) return;
  // By now the command is already in the block and stays there. The message speaks of commands as
  // well as characters, since either may have been meant.
  if (entry.body.is_null() || !say->ReadSpeaker(speaker, reader))
    return reader.Unknown(entry.json, "command or character", speaker, CommandsAndCharacters(*reader.node));
  for (const std::string& direction : directions)
    if (!say->ReadDirection(direction)) reader.Unknown(entry.json, "direction", direction, {});
  // Any head that ends in "Menu" counts, not just the short form. The call comes before the fields
  // are read, so what the author wrote there has the last word.
  if (next.head.ends_with("Menu")) say->LeadIntoMenu();
  reader.ReadValue(entry.body, *say->FindType(), dynamic_cast<void*>(say));
  ReadExtraFields(entry, *say);
  RunHooks(*say, entry.json);
}

// Each option is `- Its words: [commands]` or `- Its words: BlockName`.
void ScriptReader::ReadMenu(const Entry& entry, Block& block, int indent) {
  for (const Json& json : entry.body) {
    const Entry option(json);
    auto* menu = dynamic_cast<Menu*>(Append(flowchart.MenuClass(), json, block, indent));
    // Every option uses the same class, so if one can't be made there is no point in trying the
    // rest.
    if (!menu) return;
    ScriptText::ExpectTranslated(option.head, json, reader);
    menu->text = option.head;
    if (option.body.is_string()) {
      reader.Read(option.body, menu->targetBlock);
    } else {
      // The size already counts this option's own command, which keeps the names apart: if it is
      // the fifth command of "Start", its block is "Start/5", and a menu that opens that block
      // begins with "Start/5/1".
      Block& target = AddBlock(fmt::format("{}/{}", block.BlockName(), block.Commands().size()));
      menu->targetBlock = target;
      ReadCommands(option.body, target, 0);
    }
    // Members beside the menu's list apply to every option. The option's own are read second and
    // so override them.
    ReadExtraFields(entry, *menu);
    ReadExtraFields(option, *menu);
    RunHooks(*menu, json);
  }
}

Command* ScriptReader::Append(std::string_view className, const Json& where, Block& block, int indent) {
  // Null leaves the block unchanged, and callers that can't be sure of the class must test for it.
  // Otherwise the block takes ownership.
  auto* command = static_cast<Command*>(CreateObject(where, className, Wanted::Of<Command>(), reader));
  if (!command) return nullptr;
  command->parentBlock = &block;
  // The indent levels and the commands are parallel lists, so one must never grow without the
  // other.
  block.indentLevels.push_back(indent);
  block.commands.emplace_back(command);
  return command;
}

void ScriptReader::ReadExtraFields(const Entry& entry, Command& command) {
  // The first member is the head, which has been dealt with. A plain string has size 1 and null
  // size 0, so both end here.
  if (entry.json.size() < 2) return;
  const bool branches = dynamic_cast<Condition*>(&command);
  for (auto member = std::next(entry.json.begin()); member != entry.json.end(); ++member) {
    // ReadBranches reads these two; for a command that is no condition they are unknown fields
    // like any other.
    if (branches && (member.key() == "then" || member.key() == "else")) continue;
    std::vector<std::string> known;
    command.FindType()->ForEachField(dynamic_cast<void*>(&command),
                                     [&](const FieldInfo& field, void* address) {
                                       known.emplace_back(field.name);
                                       if (field.name != member.key()) return;
                                       field.kind().Read(*member, address, reader);
                                       if (!field.category.empty() && member->is_string())
                                         reader.Expect(*member, field.category, member->get<std::string>());
                                     });
    // The visit above collected every field name of the command, so a misspelt member can be
    // reported together with the valid ones.
    if (std::ranges::count(known, member.key()) == 0)
      reader.Unknown(*member, fmt::format("{} field", command.TypeName()), member.key(), known);
  }
}

void ScriptReader::RunHooks(Command& command, const Json& where) {
  // Runs before the blocks are linked and before a condition's branches are read, so a hook can't
  // count on the commands that come after its own.
  command.FindType()->RunAfterLoad(dynamic_cast<void*>(&command));
  // The checks run only when resources are being checked, and after the load hook, so that they
  // see the finished fields.
  if (ResourceCheck* check = RunState<ResourceStore>().check) {
    Checker checker(*check, {reader.Document(), &where});
    command.FindType()->RunChecks(dynamic_cast<void*>(&command), checker);
  }
}
