#pragma once

#include "engine/text/text_block.h"

// What every component that shows text has in common, on a canvas or in the world. Hold a Handle<TextView> to
// work with either.
class TextView : public TextBlock {
 public:
  virtual Component& AsComponent() = 0;
  Node& TextNode() { return AsComponent().GetNode(); }

 protected:
  // For the component's own Describe.
  template <class T>
  static void DescribeText(Type<T>& type) {
    type.Field("text", &TextView::text).Field("font", &TextView::font).Field("fontSize", &TextView::fontSize);
    type.Field("minSize", &TextView::minSize).Field("color", &TextView::color);
    type.Field("align", &TextView::align).Field("verticalAlign", &TextView::verticalAlign);
    type.Field("wrap", &TextView::wrap).Field("lineSpacing", &TextView::lineSpacing);
    type.Field("direction", &TextView::direction).Field("rich", &TextView::rich);
    type.Field("style", &TextView::style).Field("styles", &TextView::styles).Shorthand("text");
    type.Operation("SetText", &TextView::SetText).Operation("SetStyle", &TextView::SetStyle);
  }
};
