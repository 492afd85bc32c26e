/*
 * Loads a script's variables and blocks, runs its blocks by name and gives other code typed access
 * to its variables. Loading has two stages: the fields only note their JSON, and FinishLoading
 * reads it with a ScriptReader, links the blocks and claims the children. After that, calls by
 * name go through FindBlock or FindVariable, which search in list order and return the first
 * match. Stopping all blocks reaches down into the children, while resetting stays within this
 * flowchart.
 */
#include "flowchart/flowchart.h"

#include "engine/data/describe.h"
#include "engine/data/resource_check.h"
#include "flowchart/script/script_reader.h"
#include "flowchart/string_substituter.h"
#include "platform/log.h"

REGISTER_TYPE(Flowchart);

namespace {

template <class V>
typename V::ValueType ValueOf(const Flowchart& flowchart, std::string_view key) {
  const V* variable = flowchart.GetVariable<V>(key);
  return variable ? variable->Value() : typename V::ValueType();
}

template <class V>
void Assign(Flowchart& flowchart, std::string_view key, const typename V::ValueType& value) {
  // Nothing is converted: SetFloatVariable on an integer variable finds no FloatVariable, so
  // GetVariable logs its warning and the value is dropped.
  if (V* variable = flowchart.GetVariable<V>(key)) variable->SetValue(value);
}

}  // namespace

template <class T>
void ScriptPart<T>::Describe(Type<ScriptPart>& type) {
  type.Field("items", &ScriptPart::items).Reads([](ScriptPart& part, const Json& json, Reader& from) {
    // Only the address of the JSON is kept, so the document must stay in memory until
    // FinishLoading. The reader is copied, since the one passed in belongs to the caller.
    part.unread = &json;
    part.reader = std::make_shared<Reader>(from);
  });
}

void Flowchart::Describe(Type<Flowchart>& type) {
  type.Field("variables", &Flowchart::variables).Field("blocks", &Flowchart::blocks);
  type.Field("childFlowcharts", &Flowchart::childFlowcharts);
  type.Field("parentFlowchart", &Flowchart::parentFlowchart);
  type.Field("localizationId", &Flowchart::localizationId).Field("startBlock", &Flowchart::startBlock);
  type.Operation("ExecuteBlock", &Flowchart::ExecuteBlock).Operation("StopBlock", &Flowchart::StopBlock);
  type.Operation("StopAllBlocks", &Flowchart::StopAllBlocks);
  type.Operation("ExecuteFlowchartById", &Flowchart::ExecuteFlowchartById);
  type.AfterLoad(&Flowchart::FinishLoading).Check([](Flowchart& flowchart, Checker& check) {
    if (!flowchart.startBlock.empty() && !flowchart.HasBlock(flowchart.startBlock))
      check.Problem(UnknownName("block", flowchart.startBlock, {}));
    // Code that finds a flowchart by its node's name may ask for its blocks: "VeskFlowchartCheats/ResetOtto".
    for (const auto& block : flowchart.Blocks())
      check.Declare("block", flowchart.GetNode().Name() + "/" + block->BlockName());
  });
}

void Flowchart::FinishLoading() {
  // Variables come before blocks because commands look them up by name while they are being read.
  // The exchanges leave null behind, so a second call doesn't read the same JSON again.
  if (const auto reader = std::exchange(variables.reader, nullptr))
    ScriptReader(*this, *reader).ReadVariables(*std::exchange(variables.unread, nullptr));
  if (const auto reader = std::exchange(blocks.reader, nullptr))
    ScriptReader(*this, *reader).ReadBlocks(*std::exchange(blocks.unread, nullptr));
  // Linking waits until the list of blocks is complete, including those that ReadBlocks adds for
  // menu options.
  int lastItemId = 0;
  for (const auto& block : Blocks()) block->Link(*this, lastItemId);
  // A parent that is already set stays; of several flowcharts that list the same child, the first
  // to get here becomes its parent.
  for (const Handle<Flowchart>& child : childFlowcharts)
    if (child && !child->parentFlowchart) child->parentFlowchart = this;
}

void Flowchart::OnWake() { NoteStartValues(); }

void Flowchart::NoteStartValues() {
  // The flag is set before the loop, and later calls do nothing. Otherwise a value that a block
  // wrote before OnWake would be taken for the start value.
  if (std::exchange(startValuesNoted, true)) return;
  for (const auto& variable : Variables()) variable->NoteStartValue();
}

void Flowchart::OnFirstFrame() {
  if (!startBlock.empty()) ExecuteBlock(startBlock);
}

void Flowchart::OnDisable() {
  // Stops this flowchart's own blocks only; StopAllBlocks is the one that goes on to the children.
  for (const auto& block : Blocks()) block->Stop();
}

const std::string& Flowchart::GetName() const { return GetNode().Name(); }

Block* Flowchart::FindBlock(std::string_view name) const {
  for (const auto& block : Blocks())
    if (block->BlockName() == name) return block.get();
  return nullptr;
}

bool Flowchart::ExecuteBlock(std::string_view name) {
  Block* block = FindBlock(name);
  if (block)
    block->Execute();
  else
    Log::Warning("The flowchart {} has no block {}", GetName(), name);
  // True means that the block exists, not that it has run to its end.
  return block;
}

void Flowchart::StopBlock(std::string_view name) {
  // Unlike ExecuteBlock, this passes over an unknown name without a warning.
  if (Block* block = FindBlock(name)) block->Stop();
}

// Blocks that run in child flowcharts don't count.
bool Flowchart::HasExecutingBlocks() const { return std::ranges::any_of(Blocks(), &Block::IsExecuting); }

void Flowchart::StopAllBlocks() {
  for (const auto& block : Blocks()) block->Stop();
  // Each child stops its own children in turn, so the lists of children must not form a loop.
  for (const Handle<Flowchart>& child : childFlowcharts)
    if (child) child->StopAllBlocks();
}

void Flowchart::Reset(bool resetCommands, bool resetVariables) {
  if (resetCommands)
    for (const auto& block : Blocks())
      for (const auto& command : block->Commands()) command->OnReset();
  if (resetVariables)
    for (const auto& variable : Variables()) variable->OnReset();
}

Flowchart* Flowchart::ExecuteFlowchartById(int id) {
  const std::string name = fmt::format("Flowchart_{}", id);
  for (const Handle<Flowchart>& child : childFlowcharts) {
    if (!child || child->GetName() != name) continue;
    // Uses FindBlock rather than ExecuteBlock, because a child without "Init" is no reason for a
    // warning. That child is still returned; null means that no child has the name.
    if (Block* init = child->FindBlock("Init")) init->Execute();
    return child.Get();
  }
  return nullptr;
}

Variable* Flowchart::FindVariable(std::string_view key) const {
  // Keys are compared exactly and without a leading "$", which ScriptReader strips before it asks.
  for (const auto& variable : Variables())
    if (variable->Key() == key) return variable.get();
  return nullptr;
}

void Flowchart::WarnOfMissing(std::string_view key) const {
  // One message serves both cases, since the cast in GetVariable gives null for a missing variable
  // and for one of another type.
  Log::Warning("The flowchart {} has no variable {} of the type asked for", GetName(), key);
}

bool Flowchart::GetBooleanVariable(std::string_view key) const {
  return ValueOf<BooleanVariable>(*this, key);
}
int Flowchart::GetIntegerVariable(std::string_view key) const { return ValueOf<IntegerVariable>(*this, key); }
DateTime Flowchart::GetDateTimeVariable(std::string_view key) const {
  return ValueOf<DateTimeVariable>(*this, key);
}

void Flowchart::SetBooleanVariable(std::string_view key, bool value) {
  Assign<BooleanVariable>(*this, key, value);
}
void Flowchart::SetIntegerVariable(std::string_view key, int value) {
  Assign<IntegerVariable>(*this, key, value);
}
void Flowchart::SetFloatVariable(std::string_view key, float value) {
  Assign<FloatVariable>(*this, key, value);
}
void Flowchart::SetStringVariable(std::string_view key, const std::string& value) {
  Assign<StringVariable>(*this, key, value);
}
void Flowchart::SetDateTimeVariable(std::string_view key, DateTime value) {
  Assign<DateTimeVariable>(*this, key, value);
}

std::string Flowchart::SubstituteVariables(std::string text) const {
  // The text was taken by value, so it can be changed in place without touching the caller's
  // string.
  StringSubstituter().Substitute(text, this);
  return text;
}
