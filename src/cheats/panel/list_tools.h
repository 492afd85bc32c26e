#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/data/resources.h"
#include "platform/run_state.h"

class Button;
class Label;

// What the panel's two lists, of cheats and of variables, share.
namespace ListTools {

constexpr size_t kMostMatches = 15;

// The text in a button's first child.
Label& CaptionOf(const Node& button);
// Also scrolls back to the top.
void Empty(Node& list);
Button& AddGroupButton(const Node& pattern, Node& list, const std::string& caption);
// With no group open, there is nothing to return from.
void ShowReturn(Button& button, const std::string& openGroup = "");

// Of one kind of row, one at most has its panel unfolded: unfolding a row folds the other.
template <class Row>
class OpenRow {
 public:
  static bool Is(const Row& row) { return Open().Get() == &row; }

  static void Unfold(Row& row, Handle<Node> Row::*panel) {
    Handle<Row>& open = Open();
    if (open) ((*open).*panel)->SetActive(false);
    (row.*panel)->SetActive(true);
    open = &row;
  }

  static void Fold(Row& row, Handle<Node> Row::*panel) {
    Open() = nullptr;
    (row.*panel)->SetActive(false);
  }

 private:
  static Handle<Row>& Open() { return RunState<OpenRow>().open; }

  Handle<Row> open;
};

}  // namespace ListTools
