#pragma once

#include <memory>

#include "engine/text/text_format.h"
#include "engine/text/text_style.h"

class Painter;
class TextLayout;

// A piece of text with its looks, which can be measured, laid out in a box and drawn. Lengths are reference
// pixels with y up; indices and counts are in characters of the plain text. Layout is kept until something
// changes.
class TextBlock : public TextFormat {
 public:
  static constexpr Color kInk = Color::FromBytes(0x5a, 0x36, 0x28);
  static constexpr int kAllVisible = -1;

  TextBlock();
  virtual ~TextBlock();

  // May hold <color=#f2766b>, <b>, <i> and <size=60> (or =120%, =+8), each with its closing tag, and <br>.
  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  // The text as it reads, without its tags.
  std::string PlainText() const;
  int CharacterCount() const;
  // Off, tags are shown as they are written: for whatever a player types.
  void SetRich(bool value) { rich = value; }

  Font& GetFont() const { return font ? *font : Font::Main(); }
  void SetFont(Handle<Font> value) { font = value; }
  float FontSize() const { return fontSize; }
  void SetFontSize(float value) { fontSize = value; }
  void SetMinSize(float value) { minSize = value; }
  void SetLineSpacing(float value) { lineSpacing = value; }
  void SetWrap(bool value) { wrap = value; }
  TextAlign Align() const { return align; }
  void SetAlign(TextAlign value) { align = value; }
  void SetVerticalAlign(VerticalAlign value) { verticalAlign = value; }
  TextDirection Direction() const { return direction; }
  void SetDirection(TextDirection value) { direction = value; }

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float value) { color.a = value; }
  // An index into the set of styles, which is Fonts/Styles unless another is given.
  int Style() const { return style; }
  void SetStyle(int index) { style = index; }
  void SetStyles(Handle<TextStyles> value) { styles = value; }
  // Only that many characters are drawn, each where it stands in the whole text.
  int VisibleCount() const { return visibleCount; }
  void SetVisibleCount(int count) { visibleCount = count; }

  // The room it takes at its full size when wrapped to that width; 0 means any width.
  Vec2 PreferredSize(float width = 0) const;
  // The size after shrinking, and the lines, in a box that large.
  float FittedSize(Vec2 boxSize) const;
  int LineCount(Vec2 boxSize) const;
  // What the lines cover, which may be more than the box.
  Rect Extent(const Rect& box) const;
  // The place before that character: as high as its line, and of no width.
  Rect CaretAt(int index, const Rect& box) const;
  int CaretNearest(Vec2 point, const Rect& box) const;

  // Under the painter's transform and tint. `scale` is its local units to a reference pixel.
  void Draw(Painter& painter, const Rect& box, float scale = 1) const;

 protected:
  Color color = kInk;
  int style = 0;
  Handle<TextStyles> styles;
  int visibleCount = kAllVisible;

 private:
  TextLayout& Measured() const;
  const TextLayout& Arranged(Vec2 boxSize) const;

  mutable std::unique_ptr<TextLayout> layout;
};
