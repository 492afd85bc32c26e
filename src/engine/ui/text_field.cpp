/*
 * Edits one line of text from polled keystrokes and keeps its label, placeholder and caret in
 * step. While editing, OnUpdate hands each stroke to Take, which changes a decoded copy and stores
 * it through SetText, so listeners hear of typing as they do of changes from code. The caret index
 * counts code points, not bytes, and must stay within the text. Losing the selection, being
 * disabled or becoming unusable ends the editing through EndEditing.
 */
#include "engine/ui/text_field.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "platform/desktop.h"
#include "platform/utf8.h"

REGISTER_TYPE(TextField);

namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::Describe(Type<TextField>& type) {
  type.Base<Widget>().Field("text", &TextField::text).Field("content", &TextField::content);
  type.Field("limit", &TextField::limit).Field("label", &TextField::label);
  type.Field("placeholder", &TextField::placeholder).Field("caret", &TextField::caret);
  type.Field("onValueChanged", &TextField::onValueChanged).Field("onEndEdit", &TextField::onEndEdit);
  type.Operation("SetText", &TextField::SetText).Operation("BeginEditing", &TextField::BeginEditing);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, kept for listeners as one may edit it.
void TextField::SetText(std::string value) {
  if (value == text) return;
  SetTextSilently(value);
  onValueChanged.Raise(value);
}

void TextField::SetTextSilently(std::string value) {
  text = std::move(value);
  // A shorter text may end before the old caret.
  caretIndex = std::min(caretIndex, Utf8::Length(text));
  Show();
}

void TextField::SetPlaceholder(std::string value) {
  if (placeholder) placeholder->SetText(std::move(value));
}

void TextField::BeginEditing() {
  if (editing || !IsUsable()) return;
  // Editing is still false here, so a deselection that reaches this field during the call has
  // nothing to end.
  if (EventSystem* system = EventSystem::Current()) system->Select(&GetNode());
  editing = true;
  caretIndex = Utf8::Length(text);
  lastTouched = FrameTime::Real();
  Show();
}

void TextField::EndEditing() {
  // Cleared first, so a call that comes back through OnSelectionChanged returns at once and
  // onEndEdit is raised once.
  if (!std::exchange(editing, false)) return;
  EventSystem* system = EventSystem::Current();
  // Only its own selection is cleared, so a field that was just selected keeps it.
  if (system && system->Selected() == &GetNode()) system->Select(nullptr);
  Show();
  // Passes a copy, as a listener may set the text.
  onEndEdit.Raise(std::string(text));
}

void TextField::OnUpdate() {
  if (!editing) return;
  if (!IsUsable()) return EndEditing();
  // Editing is checked for each stroke, because a Return ends it and the strokes after it must be
  // dropped.
  for (const Keystroke& stroke : Input::Keystrokes())
    if (editing) Take(stroke);
  ShowCaret();
}

void TextField::OnDisable() {
  Widget::OnDisable();
  EndEditing();
}

void TextField::OnPointerClick(PointerEvent& event) {
  if (!Accepts(event)) return;
  // The first click starts with the caret at the end; later ones move it to the place clicked.
  if (!editing || !label) return BeginEditing();
  const UiRect& line = *label->GetNode().Get<UiRect>();
  caretIndex = label->CaretNearest(line.ScreenToLocal(event.position), line.LocalRect());
  lastTouched = FrameTime::Real();
}

void TextField::OnSelectionChanged(bool selected) {
  if (!selected) EndEditing();
}

void TextField::Take(const Keystroke& stroke) {
  if (stroke.key == Key::Return || stroke.key == Key::Escape) return EndEditing();
  // Decoded so that one step or one erase covers a whole code point, however many bytes it takes.
  std::u32string characters = Utf8::Decode(text);
  if (stroke.key == Key::Left && caretIndex > 0) --caretIndex;
  if (stroke.key == Key::Right && caretIndex < characters.size()) ++caretIndex;
  if (stroke.key == Key::Home) caretIndex = 0;
  if (stroke.key == Key::End) caretIndex = characters.size();
  // Steps back first, then erases there: in "abc" with the caret at 2, "b" goes and the caret is
  // at 1.
  if (stroke.key == Key::Backspace && caretIndex > 0) characters.erase(--caretIndex, 1);
  // At the end of the text this erases nothing.
  if (stroke.key == Key::Delete) characters.erase(caretIndex, 1);
  if (stroke.key == Key::V && stroke.control) Insert(characters, Desktop::Clipboard());
  Insert(characters, stroke.text);
  // Restarts the blink, so the caret is visible right after a key.
  lastTouched = FrameTime::Real();
  SetText(Utf8::Encode(characters));
}

void TextField::Insert(std::u32string& characters, std::string_view typed) {
  // Each character is checked against the result so far: "1.2.3" pasted into an empty decimal
  // field becomes "1.23".
  for (const char32_t character : Utf8::Decode(typed))
    if (Allows(characters, character)) characters.insert(caretIndex++, 1, character);
}

bool TextField::Allows(std::u32string_view characters, char32_t typed) const {
  // This also keeps line breaks and tabs out of the single line.
  const bool isControl = typed < U' ' || typed == U'\x7f';
  if (isControl || (limit > 0 && std::ssize(characters) >= limit)) return false;
  if (content == TextContent::Any) return true;
  // Nothing may go in front of a minus sign, not even a second one.
  if (caretIndex == 0 && characters.starts_with(U'-')) return false;
  if (typed == U'-') return caretIndex == 0;
  if (typed == U'.') return content == TextContent::Decimal && characters.find(U'.') == characters.npos;
  return typed >= U'0' && typed <= U'9';
}

void TextField::Show() {
  if (placeholder) placeholder->GetNode().SetActive(text.empty());
  if (!label) return;
  label->SetRich(false);
  label->SetWrap(false);
  label->SetText(text);
  ShowCaret();
}

void TextField::ShowCaret() {
  UiRect* line = label ? label->GetNode().Get<UiRect>() : nullptr;
  if (!line || !caret) return;
  // Shown for the first half of each period: at 0.3 seconds it is visible, at 0.7 it is not.
  caret->GetNode().SetActive(editing &&
                             std::fmod(FrameTime::Real() - lastTouched, kBlinkSeconds) < kBlinkSeconds / 2);
  if (!editing) return line->SetAnimatedOffset(Vec2(0));

  const Rect box = line->LocalRect();
  const Rect place = label->CaretAt(static_cast<int>(caretIndex), box);
  caret->SetLength(1, place.Height());
  caret->MoveCornerTo(place.min);

  // The furthest right the caret's left edge may be with the whole caret still in the box.
  const float right = box.max.x - caret->Size().x;
  // Keeps the current shift unless the text has become too short to fill the box, then pulls the
  // text back to the right, but never past its unshifted place.
  float shift = std::max(line->AnimatedOffset().x, std::min(0.f, right - label->Extent(box).max.x));
  // Moves just enough to show the caret: in a box from 0 to 100 with a caret 2 wide at 150, an
  // unshifted line moves by -52.
  shift = std::min(std::max(shift, box.min.x - place.min.x), right - place.min.x);
  line->SetAnimatedOffset({shift, 0});
}
