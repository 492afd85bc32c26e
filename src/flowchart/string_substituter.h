#pragma once

#include <string>

class Flowchart;

// Fills in the markers of a text: {%key} from the text table, and {$name} from the flowchart given, the save,
// or the public and global variables of the scene's flowcharts. A marker that nothing answers is left as it
// is.
class StringSubstituter {
 public:
  // What is filled in may hold markers of its own, down to that depth.
  explicit StringSubstituter(int depth = 5) : depth(depth) {}

  // True when anything changed.
  bool Substitute(std::string& text, const Flowchart* flowchart = nullptr) const;

 private:
  int depth;
};
