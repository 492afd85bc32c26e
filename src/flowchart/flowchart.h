#pragma once

#include "engine/data/json.h"
#include "flowchart/block.h"
#include "flowchart/variables/variables.h"

class Reader;

// The variables or the blocks of a flowchart. What an author wrote is only noted while loading, and read once
// everything that it may refer to is there.
template <class T>
struct ScriptPart {
  static void Describe(Type<ScriptPart>& type);

  std::vector<std::unique_ptr<T>> items;
  const Json* unread = nullptr;
  std::shared_ptr<Reader> reader;
};

// A script: named blocks of commands, and the variables that they share. See docs/scripts.md. Deactivating it
// stops its blocks; nothing but Reset ever resets a variable.
class Flowchart : public Component {
 public:
  static void Describe(Type<Flowchart>& type);

  const std::string& GetName() const;
  // The authored one, or else the name.
  const std::string& LocalizationId() const { return localizationId.empty() ? GetName() : localizationId; }

  const std::vector<std::unique_ptr<Block>>& Blocks() const { return blocks.items; }
  Block* FindBlock(std::string_view name) const;
  bool HasBlock(std::string_view name) const { return FindBlock(name); }
  // False, with a warning, for an unknown name.
  bool ExecuteBlock(std::string_view name);
  void StopBlock(std::string_view name);
  bool HasExecutingBlocks() const;
  // Its children's as well.
  virtual void StopAllBlocks();
  // Resetting a saved variable writes its start value into the save.
  void Reset(bool resetCommands, bool resetVariables);
  // Once, when it wakes or when a block starts before that: a wake step may run a block in mid-load.
  void NoteStartValues();

  const std::vector<Handle<Flowchart>>& ChildFlowcharts() const { return childFlowcharts; }
  void SetChildFlowcharts(std::vector<Handle<Flowchart>> value) { childFlowcharts = std::move(value); }
  // Finds the first child named "Flowchart_<id>" and runs its block "Init", if it has one.
  Flowchart* ExecuteFlowchartById(int id);

  const std::vector<std::unique_ptr<Variable>>& Variables() const { return variables.items; }
  Variable* FindVariable(std::string_view key) const;
  // Null, with a warning, when it has no such variable of that type.
  template <class V>
  V* GetVariable(std::string_view key) const {
    V* found = dynamic_cast<V*>(FindVariable(key));
    if (!found) WarnOfMissing(key);
    return found;
  }
  // A missing variable reads as its type's zero, and ignores writes.
  bool GetBooleanVariable(std::string_view key) const;
  int GetIntegerVariable(std::string_view key) const;
  virtual DateTime GetDateTimeVariable(std::string_view key) const;
  void SetBooleanVariable(std::string_view key, bool value);
  void SetIntegerVariable(std::string_view key, int value);
  void SetFloatVariable(std::string_view key, float value);
  void SetStringVariable(std::string_view key, const std::string& value);
  virtual void SetDateTimeVariable(std::string_view key, DateTime value);

  // Fills in {$variable}, {$Collection/Name} and {%key}. What it does not know stays as written.
  std::string SubstituteVariables(std::string text) const;

  // The classes that a script's short forms make. They derive from Say and from Menu.
  virtual std::string_view SayClassFor(std::string_view /*speaker*/) const { return "Say"; }
  virtual std::string_view MenuClass() const { return "Menu"; }

  void OnWake() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  // The flowchart that lists this one among its children.
  Handle<Flowchart> parentFlowchart;

 private:
  friend class ScriptReader;

  void FinishLoading();
  void WarnOfMissing(std::string_view key) const;

  ScriptPart<Variable> variables;
  ScriptPart<Block> blocks;
  std::vector<Handle<Flowchart>> childFlowcharts;
  std::string localizationId;
  // Runs on its first frame, for a script that nothing else starts.
  std::string startBlock;
  bool startValuesNoted = false;
};
