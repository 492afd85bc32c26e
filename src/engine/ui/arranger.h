#pragma once

#include "engine/core/node.h"
#include "engine/data/enum_info.h"

// Which sides of a rectangle follow what is in it.
enum class Fit { None, Width, Height, Both };
DESCRIBE_ENUM(Fit, None, Width, Height, Both);

inline bool Fits(Fit fit, int axis) {
  return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

// A component that sizes or places rectangles. It works only after it has been marked stale, which a change
// of its own rectangle does, so an interface at rest costs nothing.
class Arranger {
 public:
  virtual ~Arranger() = default;

  void MarkStale();
  // Brings the arrangers of this one node up to date.
  static void Settle(const Node& node);

 protected:
  virtual void Arrange() = 0;

 private:
  friend class Ui;
  void Settle();

  bool stale = false;
};

// The interface's part of a frame.
class Ui {
 public:
  // Fits the canvases and settles every stale layout. It runs before each frame is drawn; call it to read the
  // outcome sooner.
  static void LayOut();

 private:
  friend class Arranger;
  std::vector<Handle<Arranger>> stale;
};
