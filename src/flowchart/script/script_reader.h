#pragma once

#include "engine/data/reader.h"
#include "flowchart/flowchart.h"

struct DateTimeData;
struct Operand;

// "$visits += 1" taken apart.
struct Expression {
  Variable* variable = nullptr;
  std::string symbol;
  std::string operand;
};

// Turns a script as it is written (docs/scripts.md) into a flowchart's variables, blocks and commands.
// Nesting becomes a flat list with indent levels, and a menu option's commands become a block of their own.
class ScriptReader {
 public:
  ScriptReader(Flowchart& flowchart, Reader& reader);
  ScriptReader(const ScriptReader&) = delete;
  ~ScriptReader();

  // The one at work, for the fields of commands. Outside a script it reports that and gives null.
  static ScriptReader* Current(const Json& where, Reader& reader);
  static bool NamesVariable(const Json& json);

  void ReadVariables(const Json& json);
  void ReadBlocks(const Json& json);

  // These report what they cannot find at `where`.
  Block* FindBlock(std::string_view name, const Json& where);
  Variable* FindVariable(std::string_view name, const Json& where);
  Expression ReadExpression(std::string_view text, const Json& where);
  // A `$variable` or a constant, of the same type as `like`.
  void ReadOperand(const Json& json, const Variable& like, Operand& operand);
  void ReadOperand(const std::string& text, const Json& where, const Variable& like, Operand& operand);
  void ReadDate(const std::string& text, const Json& where, DateTimeData& date);

 private:
  struct Entry;

  Block& AddBlock(std::string name);
  void ReadCommands(const Json& list, Block& block, int indent);
  void ReadEntry(const Entry& entry, const Entry& next, Block& block, int indent);
  void ReadBranches(const Entry& entry, const Entry& next, Block& block, int indent);
  void ReadLine(const Entry& entry, const Entry& next, Block& block, int indent);
  void ReadMenu(const Entry& entry, Block& block, int indent);
  Command* Append(std::string_view className, const Json& where, Block& block, int indent);
  void ReadExtraFields(const Entry& entry, Command& command);
  void RunHooks(Command& command, const Json& where);

  Flowchart& flowchart;
  Reader& reader;
  ScriptReader* outer;
};
