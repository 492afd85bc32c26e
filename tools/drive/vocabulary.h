#pragma once

#include <functional>

#include "drive/script.h"

// The words that scripts can use. Each source file adds its own with a constant of one of the classes below.
//
// A form is the line as a person would write it: lower-case words and "=" stand for themselves, upper-case
// ones for an argument, and a last one ending in "..." for all the rest. The handler is given the arguments.

struct Finding {
  bool holds;
  // What is there instead, for the failure message.
  std::string found;
};

struct DriveCommand {
  // The note follows the form in the help.
  DriveCommand(std::string_view form, std::function<void(Driver&, Words)> run, std::string_view note = "");
};

struct DriveCondition {
  DriveCondition(std::string_view form, std::function<Finding(Driver&, Words)> test);
};

void RunCommand(Driver& driver, Words line);
// The words may start with "not".
Finding TestCondition(Driver& driver, Words condition);
std::string DescribeVocabulary();
