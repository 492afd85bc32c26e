#pragma once

#include "engine/data/enum_info.h"
#include "engine/input/event_system.h"
#include "engine/ui/widget.h"

class Label;
class UiRect;
struct Keystroke;

enum class TextContent { Any, Integer, Decimal };
DESCRIBE_ENUM(TextContent, Any, Integer, Decimal);

// One line that the player types. A tap begins the editing; Return, Escape or a press elsewhere ends it.
class TextField : public Widget, public PointerClickHandler, public SelectionHandler {
 public:
  static void Describe(Type<TextField>& type);
  TextField() { pressedScale = 0.98f; }

  const std::string& Text() const { return text; }
  // Text from code is taken as it is; the content kind and the limit govern what is typed or pasted.
  void SetText(std::string value);
  void SetTextSilently(std::string value);
  void SetPlaceholder(std::string value);

  bool IsEditing() const { return editing; }
  void BeginEditing();
  void EndEditing();

  void OnWake() override { SetTextSilently(text); }
  void OnUpdate() override;
  void OnDisable() override;
  void OnPointerClick(PointerEvent& event) override;
  void OnSelectionChanged(bool selected) override;

  TextContent content = TextContent::Any;
  // In characters; 0 for none.
  int limit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 private:
  void Take(const Keystroke& stroke);
  void Insert(std::u32string& characters, std::string_view typed);
  bool Allows(std::u32string_view characters, char32_t typed) const;
  void Show();
  void ShowCaret();

  std::string text;
  // Slides inside its parent, which should clip it, to keep the caret in sight.
  Handle<Label> label;
  Handle<Label> placeholder;
  // A child of the label.
  Handle<UiRect> caret;
  size_t caretIndex = 0;
  bool editing = false;
  double lastTouched = 0;
};
