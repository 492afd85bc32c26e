/*
 * Turns a format into placed glyphs in two stages. The constructor parses the text, picks a face
 * for each character, splits paragraphs and sums up each character's advance, none of which
 * depends on a box. Arrange then finds the shrinkage, breaks lines by those advances and shapes
 * each line again to place its glyphs and caret edges. Lines are broken at full size in a box
 * enlarged by the shrinkage, and the result is scaled down afterwards. Caret and extent queries
 * read what the last Arrange left, so it must have run first.
 */
#include "engine/text/text_layout.h"

#include <limits>
#include <numeric>

namespace {

constexpr float kAnyWidth = std::numeric_limits<float>::infinity();
// A box made from the preferred size must hold the text in spite of rounding.
constexpr float kSlack = 0.05f;
// A share of the text size, added to the advance of bold glyphs.
constexpr float kBoldSpacing = 0.035f;
// Each step halves the range, so eight leave 1/256 of it.
constexpr int kShrinkSteps = 8;
constexpr size_t kRememberedWidths = 4;

bool IsBlank(char32_t c) { return c == ' ' || c == 0x200B || c == 0x3000; }
bool IsIdeograph(char32_t c) { return (c >= 0x3040 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF); }
bool IsMark(char32_t c) { return (c >= 0x300 && c <= 0x36F) || (c >= 0x64B && c <= 0x65F); }

// The first character with a direction of its own decides, and digits or ASCII punctuation before
// it are passed over. The right-to-left ranges must be tested first, since 0x590 to 0x8FF also
// lies within the broad range below. Text without such a character counts as left to right.
bool StartsRightToLeft(std::u32string_view paragraph) {
  for (char32_t c : paragraph) {
    if ((c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC))
      return true;
    const bool latin = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (latin || (c >= 0xC0 && c < 0x2000) || IsIdeograph(c)) return false;
  }
  return false;
}

// 0, a half or 1: how much of the spare room goes before the text.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Relies on the order of the enumerators: Left or Top is 0, Center or Middle 1, Right or Bottom
  // 2.
  return static_cast<int>(alignment) / 2.f;
}

}  // namespace

TextLayout::TextLayout(const TextFormat& format)
    : format(format), content(RichText::Parse(format.text, format.fontSize, format.rich)) {
  const Font& font = format.font ? *format.font : Font::Main();
  const std::u32string_view text = content.characters;
  mainFace = font.Faces().front();
  for (char32_t character : text) {
    // An accent keeps the face of the character before it where that face has it, so that the two
    // can be shaped together.
    const bool staysWithLast = !faces.empty() && IsMark(character) && faces.back()->Has(character);
    faces.push_back(staysWithLast ? faces.back() : &font.FaceFor(character));
  }

  advances.resize(text.size());
  // The comparison includes the text's size, so an empty text still gets one paragraph and a final
  // line break opens an empty one: "a\n" gives 0 to 1 and 2 to 2.
  for (int first = 0; first <= std::ssize(text);) {
    const int end = static_cast<int>(std::min(text.find('\n', first), text.size()));
    const bool rightToLeft = format.direction == TextDirection::Auto
                                 ? StartsRightToLeft(text.substr(first, end - first))
                                 : format.direction == TextDirection::RightToLeft;
    paragraphs.push_back({.first = first, .end = end, .rightToLeft = rightToLeft});
    // Adds up, because several glyphs may belong to one character; a character without a glyph of
    // its own keeps 0.
    for (const ShapedGlyph& glyph : Shape(first, end, rightToLeft))
      advances[glyph.character] += AdvanceOf(glyph);
    first = end + 1;
  }
}

std::vector<ShapedGlyph> TextLayout::Shape(int first, int end, bool rightToLeft) const {
  const auto line = std::u32string_view(content.characters).substr(first, end - first);
  auto shaped = FontFace::Shape(line, std::span(faces).subspan(first, end - first), rightToLeft);
  // Shaping counts from the start of the line; the rest of the class counts from the start of the
  // text.
  for (ShapedGlyph& glyph : shaped) glyph.character += first;
  return shaped;
}

float TextLayout::AdvanceOf(const ShapedGlyph& glyph) const {
  const Emphasis& emphasis = content.emphasis[glyph.character];
  // Glyphs without an advance get no bold spacing, or accents would push the text apart.
  return (glyph.advance + (emphasis.bold && glyph.advance > 0 ? kBoldSpacing : 0)) * emphasis.size;
}

// Needs an index of at least 1. A break comes after a run of blanks, never inside it, and after a
// hyphen unless that hyphen starts a word, so " -5" stays whole.
bool TextLayout::MayBreakBefore(int index) const {
  const char32_t before = content.characters[index - 1], after = content.characters[index];
  if (IsBlank(after)) return false;
  const bool hyphen = before == '-' && index > 1 && !IsBlank(content.characters[index - 2]);
  return IsBlank(before) || hyphen || IsIdeograph(after);
}

// Takes characters until one overflows, then goes back to the last allowed break. With advances of
// 10 and a width of 35, "ab cd" overflows at 'd' or before: 'c' brings the pen to 40, the break
// before it is at 3, so the line is 0 to 3 with its ink ending at 2 and a width of 20.
TextLayout::Line TextLayout::TakeLine(int first, int paragraphEnd, float width, bool& splitsWord) const {
  Line line{.first = first, .end = paragraphEnd};
  int lastBreak = first;
  float pen = 0;
  for (int i = first; i < paragraphEnd; ++i) {
    if (i > first && MayBreakBefore(i)) lastBreak = i;
    pen += advances[i];
    // The first character is taken however wide it is, so every line of a paragraph with text
    // moves forward. Blanks may hang over the edge, and a character of no width stays with the one
    // before it.
    if (pen <= width + kSlack || i == first || advances[i] == 0 || IsBlank(content.characters[i])) continue;
    // Without a break since the line's start the word itself is cut. The flag is only ever set
    // here, so it covers all lines of a flow.
    splitsWord |= lastBreak == first;
    line.end = lastBreak == first ? i : lastBreak;
    break;
  }

  line.inkEnd = line.end;
  while (line.inkEnd > first && IsBlank(content.characters[line.inkEnd - 1])) --line.inkEnd;
  line.width = std::accumulate(advances.begin() + first, advances.begin() + line.inkEnd, 0.f);
  // A line without characters is as high as the format's size, any other as its largest character.
  float size = line.end == first ? format.fontSize : 0;
  for (int i = first; i < line.end; ++i) size = std::max(size, content.emphasis[i].size);
  line.ascent = mainFace->Ascent() * size;
  line.descent = mainFace->Descent() * size;
  return line;
}

TextLayout::Flow TextLayout::BreakLines(float width) const {
  // Without a limit, lines end only where paragraphs do.
  if (!format.wrap || width <= 0) width = kAnyWidth;
  Flow flow;
  for (const Line& paragraph : paragraphs) {
    int first = paragraph.first;
    // Runs at least once, so an empty paragraph gives a line too, and a flow never lacks one.
    // Extent and the caret methods rely on that.
    do {
      Line line = TakeLine(first, paragraph.end, width, flow.splitsWord);
      line.rightToLeft = paragraph.rightToLeft;
      line.baseline = -line.ascent;
      if (!flow.lines.empty()) {
        const Line& above = flow.lines.back();
        // Spacing stretches the distance between baselines, not the first line. With ascent 40,
        // descent 10 and spacing 1.2, the baselines are at -40 and -100 and the height is 110.
        line.baseline = above.baseline - (above.descent + line.ascent) * format.lineSpacing;
      }
      flow.size = {std::max(flow.size.x, line.width), line.descent - line.baseline};
      flow.lines.push_back(line);
      first = line.end;
    } while (first < paragraph.end);
  }
  return flow;
}

Vec2 TextLayout::PreferredSize(float width) const {
  for (const auto& [asked, size] : preferredSizes)
    if (asked == width) return size;
  // A fifth width empties the store, which keeps it small while sizes change.
  if (preferredSizes.size() == kRememberedWidths) preferredSizes.clear();
  return preferredSizes.emplace_back(width, BreakLines(width).size).second;
}

// Searches by halving between the smallest allowed scale and 1. For sizes 24 to 48 it starts with
// 0.5 and 1 and tries 0.75 first. The result is a scale that was found to fit, or the minimum,
// which is returned even if the text overflows at it.
float TextLayout::FindShrinkage(Vec2 boxSize) const {
  const auto fits = [&](float scale) {
    // Enlarging the box stands in for shrinking the text: at 0.5, a width of 100 offers room for
    // 200. An axis of 0 sets no limit.
    const Vec2 room = boxSize / scale;
    const Flow flow = BreakLines(room.x);
    const bool wideEnough = room.x <= 0 || flow.size.x <= room.x + kSlack;
    const bool highEnough = room.y <= 0 || flow.size.y <= room.y + kSlack;
    return wideEnough && highEnough && !flow.splitsWord;
  };
  if (format.minSize <= 0 || format.minSize >= format.fontSize || fits(1)) return 1;
  float small = format.minSize / format.fontSize, tooLarge = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (small + tooLarge) / 2;
    (fits(middle) ? small : tooLarge) = middle;
  }
  return small;
}

void TextLayout::Arrange(Vec2 boxSize) {
  // The format is this object's own copy, so the box alone decides whether the arrangement still
  // holds.
  if (arrangedFor == boxSize) return;
  arrangedFor = boxSize;
  shrinkage = FindShrinkage(boxSize);
  Flow flow = BreakLines(boxSize.x / shrinkage);
  lines = std::move(flow.lines);
  glyphs.clear();
  edges.assign(advances.size(), {});

  // In a box 100 high, text 60 high and in the middle starts at -20. Text that is too high makes
  // the spare room negative and so sticks out on both sides.
  const float top = -(boxSize.y - flow.size.y * shrinkage) * ShareBefore(format.verticalAlign);
  for (Line& line : lines) {
    line.ascent *= shrinkage;
    line.descent *= shrinkage;
    line.width *= shrinkage;
    line.baseline = top + line.baseline * shrinkage;
    PlaceGlyphs(line, boxSize.x);
  }
}

// Each line is shaped again on its own, because mixed directions are ordered line by line.
void TextLayout::PlaceGlyphs(Line& line, float boxWidth) {
  line.left = (boxWidth - line.width) * ShareBefore(format.align);
  const auto shaped = Shape(line.first, line.end, line.rightToLeft);
  // In a right-to-left line the blanks at its end stand on its left, so the pen starts further
  // left by their width and the visible text begins at line.left.
  float pen = line.left;
  for (const ShapedGlyph& glyph : shaped)
    if (line.rightToLeft && glyph.character >= line.inkEnd) pen -= AdvanceOf(glyph) * shrinkage;

  std::vector<bool> placed(line.end - line.first);
  for (const ShapedGlyph& glyph : shaped) {
    const float size = content.emphasis[glyph.character].size * shrinkage;
    const float next = pen + AdvanceOf(glyph) * shrinkage;
    if (!IsBlank(content.characters[glyph.character]))
      glyphs.push_back({glyph.face, glyph.glyph, glyph.character,
                        Vec2(pen, line.baseline) + Vec2(glyph.offsetX, glyph.offsetY) * size, size});
    const std::u32string_view character(&content.characters[glyph.character], 1);
    // Digits count as letters here and so read left to right even in a right-to-left line.
    // Characters below '0' and those between '9' and 'A' follow the line.
    const bool isLetter = character[0] >= '0' && !(character[0] > '9' && character[0] < 'A');
    const bool backwards = isLetter ? StartsRightToLeft(character) : line.rightToLeft;
    if (next > pen) {
      edges[glyph.character] = backwards ? Edges{next, pen} : Edges{pen, next};
      placed[glyph.character - line.first] = true;
    }
    pen = next;
  }
  // What has no width of its own, such as an accent, sits at the end of what it joins.
  for (int i = line.first; i < line.end; ++i) {
    // Going forward lets several such characters in a row take the same joint.
    const float joint = i > line.first ? edges[i - 1].trailing : line.left;
    if (!placed[i - line.first]) edges[i] = {joint, joint};
  }
}

Rect TextLayout::Extent() const {
  const auto cover = [](const Line& line) {
    return Rect{{line.left, line.baseline - line.descent},
                {line.left + line.width, line.baseline + line.ascent}};
  };
  // Starts from a real line, since an empty rectangle would draw the origin into the union.
  Rect extent = cover(lines.front());
  for (const Line& line : lines) extent = extent.Union(cover(line));
  return extent;
}

// An index at the line's end means the place after its last character.
float TextLayout::CaretX(const Line& line, int index) const {
  if (line.first == line.end) return line.left;
  return index < line.end ? edges[index].leading : edges[line.end - 1].trailing;
}

Rect TextLayout::CaretAt(int index) const {
  // Keeps the search below from stepping before the first line, which starts at 0. An index past
  // the text ends up behind the last character of the last line.
  index = std::max(index, 0);
  const Line& line = *std::prev(std::ranges::upper_bound(lines, index, {}, &Line::first));
  const float x = CaretX(line, index);
  return {{x, line.baseline - line.descent}, {x, line.baseline + line.ascent}};
}

// A point above the text takes the first line and one below it the last. Of two equally near
// places the earlier one wins.
int TextLayout::CaretNearest(Vec2 point) const {
  auto line = lines.begin();
  while (line + 1 != lines.end() && point.y < line->baseline - line->descent) ++line;
  // The end of a wrapped line is the start of the next.
  const bool wrapped = line + 1 != lines.end() && (line + 1)->first == line->end;
  int nearest = line->first;
  for (int index = line->first; index <= line->end - wrapped; ++index)
    if (std::abs(CaretX(*line, index) - point.x) < std::abs(CaretX(*line, nearest) - point.x))
      nearest = index;
  return nearest;
}
