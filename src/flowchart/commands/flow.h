#pragma once

#include "engine/core/event.h"
#include "flowchart/block.h"
#include "flowchart/variables/variable_data.h"

// Runs another block, and goes on when that has ended; with `wait: false`, at once.
class Call : public Command {
 public:
  static void Describe(Type<Call>& type);
  void OnEnter() override;
  void OnStopExecuting() override;
  std::vector<Block*> GetConnectedBlocks() const override { return {block.Get()}; }

 private:
  Handle<Block> block;
  bool wait = true;
};

// Leaves this block for another, or for its own start.
class Goto : public Command {
 public:
  static void Describe(Type<Goto>& type);
  void OnEnter() override;
  std::vector<Block*> GetConnectedBlocks() const override { return {block.Get()}; }

 private:
  Handle<Block> block;
};

// Stops the block named, even in mid-line. Without a name it ends its own, as reaching the end would.
class Stop : public Command {
 public:
  static void Describe(Type<Stop>& type);
  void OnEnter() override;

 private:
  Handle<Block> block;
};

class Wait : public Command {
 public:
  static void Describe(Type<Wait>& type);
  void OnEnter() override { Start(Pass()); }

 private:
  Routine Pass();

  FloatData seconds = 1.0f;
};

// Calls operations on the nodes of the script's own template, as a button does: `Invoke: {Door.SetActive:
// true}`.
class Invoke : public Command {
 public:
  static void Describe(Type<Invoke>& type);
  void OnEnter() override;

 private:
  Event<> calls;
};
