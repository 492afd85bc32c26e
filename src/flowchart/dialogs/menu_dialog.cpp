/*
 * Builds a menu option by option and carries out the choice. The public overloads that take a
 * block or a callback first create a button from a template, then pass an action to the overload
 * that sets up the next unused button. nextOptionIndex counts the buttons set up so far and must
 * not pass the size of cachedButtons. A tap on an option or the end of the countdown closes the
 * menu, which clears it, before the block or callback runs.
 */
#include "flowchart/dialogs/menu_dialog.h"

#include "engine/core/frame_time.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/input/event_system.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "flowchart/dialogs/say_dialog.h"
#include "flowchart/flowchart.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"

REGISTER_TYPE(MenuDialog);

namespace {

struct Menus {
  Handle<MenuDialog> active;
  Event<MenuDialog&> started;
  Event<MenuDialog&> ended;
};

// Takes "Take the [[red/blue]] key" as open 9 and close 19, so 8 characters are split into choices
// and 12 are replaced. The search resumes at the start of the picked text, and an unclosed [[
// leaves the rest as it is.
std::string ChooseVariations(std::string text) {
  for (size_t open = text.find("[["); open != std::string::npos; open = text.find("[[", open)) {
    const size_t close = text.find("]]", open);
    if (close == std::string::npos) break;
    const auto choices = TextTools::Split(text.substr(open + 2, close - open - 2), '/');
    text.replace(open, close + 2 - open, Random::Pick(choices));
  }
  return text;
}

// Cuts the price off the label, whether or not there is a badge to show it on.
void ShowPrice(Node* badge, TextView* label, const std::string& text) {
  constexpr std::string_view kOpen = "<price>";
  const std::string clean = TextTools::Replace(TextTools::Replace(text, "\n", ""), "\r", "");
  const size_t open = clean.find(kOpen);
  // When there is no opening tag, open is npos and this search fails too, so a lone closing tag
  // does not count as a price. Whatever follows the price is dropped from the label as well.
  const size_t close = clean.find("</price>", open);
  const bool tagged = close != std::string::npos;
  if (tagged && label) label->SetText(clean.substr(0, open));
  if (!badge) return;

  // An option without a price counts as "0", which makes the badge invisible and lets taps
  // through.
  const std::string price = tagged ? clean.substr(open + kOpen.size(), close - open - kOpen.size()) : "0";
  auto& group = badge->GetOrAdd<CanvasGroup>();
  group.interactable = group.blocksRaycasts = price != "0";
  group.alpha = price != "0" ? 1 : 0;
  for (const char* name : {"price", "priceShadow"})
    if (const Node* child = badge->FindChild(name)) child->Get<TextView>()->SetText(price);
}

void SelectUnlessOneIs(Button& button, const Node& group) {
  EventSystem* events = EventSystem::Current();
  // A selection inside the group is kept, so later options do not take it from the first. One
  // elsewhere is replaced.
  if (events && !(events->Selected() && events->Selected()->IsInside(group)))
    events->Select(&button.GetNode());
}

Routine ExecuteAtEndOfFrame(Handle<Block> block) {
  // The block may be destroyed during the wait, hence the handle and the check after it.
  co_await EndOfFrame();
  if (block) block->Execute();
}

}  // namespace

void MenuDialog::Describe(Type<MenuDialog>& type) {
  type.Field("autoSelectFirstButton", &MenuDialog::autoSelectFirstButton)
      .Field("titleText", &MenuDialog::titleText);
  type.Field("OptionButtons", &MenuDialog::OptionButtons).Field("ButtonGroup", &MenuDialog::ButtonGroup);
}

Handle<MenuDialog>& MenuDialog::ActiveMenuDialog() { return RunState<Menus>().active; }
Event<MenuDialog&>& MenuDialog::OnMenuStart() { return RunState<Menus>().started; }
Event<MenuDialog&>& MenuDialog::OnMenuEnd() { return RunState<Menus>().ended; }

MenuDialog* MenuDialog::GetMenuDialog() {
  // A reference, so whatever is found or created below is remembered for the next call. The result
  // is null when neither template can be loaded.
  Handle<MenuDialog>& active = ActiveMenuDialog();
  if (!active) active = World::Find<MenuDialog>();
  if (active) return active.Get();
  const MenuDialog* original = Resources::Load<MenuDialog>("SkeinMenuDialog/VeskMenuDialog");
  if (!original) original = Resources::Load<MenuDialog>("Prefabs/SkeinMenuDialog");
  if (!original) return nullptr;
  active = Instantiate(*original);
  active->SetActive(false);
  active->GetNode().SetName("MenuDialog");
  return active.Get();
}

void MenuDialog::OnWake() {
  cachedSlider = GetNode().GetInChildren<Slider>(Search::All);
  if (cachedSlider) cachedSlider->GetNode().SetActive(false);
  // Applies a title that was set before waking, and hides the title's node if there is none.
  SetTitle(titleString);
}

void MenuDialog::OnPointerClick(PointerEvent&) {
  const auto usable = [](const Handle<Button>& button) { return button && button->IsUsable(); };
  // This also holds when there are no buttons at all.
  if (std::ranges::none_of(cachedButtons, usable)) Close();
}

void MenuDialog::SetTitle(std::string title) {
  titleString = std::move(title);
  if (!titleText) return;
  titleText->SetText(titleString);
  titleText->TextNode().SetActive(!titleString.empty());
}

// An index out of range falls back to the first template, so there has to be at least one: at()
// throws on an empty list.
void MenuDialog::CreateButton(int templateIndex) {
  if (templateIndex < 0 || templateIndex >= std::ssize(OptionButtons)) {
    Log::Warning("{} has no option template {}", GetNode().Name(), templateIndex);
    templateIndex = 0;
  }
  cachedButtons.emplace_back(Instantiate(*OptionButtons.at(templateIndex), ButtonGroup.Get()));
}

// Unlike the overload with a callback, this one does not activate the dialog.
bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hideOption, Block* targetBlock,
                           int OptionTemplate, Block*) {
  CreateButton(OptionTemplate);
  const Action choose{this, [this, target = Handle<Block>(targetBlock)] { Choose(target); }};
  return AddOption(text, interactable, hideOption, choose, nullptr);
}

bool MenuDialog::AddOption(const std::string& text, bool interactable, Action callback, int OptionTemplate) {
  SetActive(true);
  CreateButton(OptionTemplate);
  const Action choose{this, [this, callback = std::move(callback)] {
                        Close();
                        callback();
                      }};
  return AddOption(text, interactable, false, choose, nullptr);
}

bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hideOption, Action action,
                           Block*) {
  if (nextOptionIndex >= std::ssize(cachedButtons)) return false;
  // Raised before the index moves on, so it happens once per menu, even if the first option is
  // hidden.
  if (nextOptionIndex == 0) OnMenuStart().Raise(*this);
  Button& button = *cachedButtons[nextOptionIndex++];
  // A hidden option still uses up its button, which keeps CachedButtons in step with the options.
  // The button stays inactive like its template.
  if (hideOption) return true;

  button.GetNode().SetActive(true);
  button.SetInteractable(interactable);
  if (interactable && autoSelectFirstButton) SelectUnlessOneIs(button, *ButtonGroup);
  TextView* label = button.GetNode().GetInChildren<TextView>();
  // Picked once, so that the label and the price come from the same variation.
  const std::string chosen = label ? ChooseVariations(text) : text;
  if (label) label->SetText(chosen);
  ShowPrice(button.GetNode().FindChild("Ammount"), label, chosen);
  button.onClick.Add(std::move(action));
  return true;
}

void MenuDialog::Clear() {
  StopAllRoutines();
  // The index is reset before the event, so a listener that clears the menu again does not raise
  // it twice. The buttons are still in CachedButtons at that point. A menu without options raises
  // nothing.
  if (std::exchange(nextOptionIndex, 0) > 0) OnMenuEnd().Raise(*this);
  for (const Handle<Button>& button : std::exchange(cachedButtons, {}))
    if (button) button->GetNode().Destroy();
  if (cachedSlider) cachedSlider->GetNode().SetActive(false);
  SetTitle("");
}

void MenuDialog::Close() {
  // Deselects first, since Clear destroys the button that may be selected.
  if (EventSystem* events = EventSystem::Current()) events->Select(nullptr);
  Clear();
  for (SayDialog* dialog : World::FindAll<SayDialog>()) dialog->FadeWhenDone();
  SetActive(false);
}

void MenuDialog::Choose(Handle<Block> targetBlock) {
  Close();
  // Started on the flowchart because Close has just deactivated this dialog, and a later Clear
  // stops the dialog's own routines.
  if (targetBlock) targetBlock->GetFlowchart().Start(ExecuteAtEndOfFrame(targetBlock));
}

// Changes the order among siblings and not cachedButtons, whose order AddOption relies on to find
// the next button.
void MenuDialog::Shuffle() {
  std::vector<Handle<Button>> order = cachedButtons;
  Random::Shuffle(order);
  for (const Handle<Button>& button : order) button->GetNode().MoveToLastSibling();
}

void MenuDialog::ShowTimer(float seconds, Block* targetBlock) {
  StopAllRoutines();
  Start(CountDown(seconds, targetBlock));
}

Routine MenuDialog::CountDown(float seconds, Handle<Block> targetBlock) {
  if (cachedSlider) cachedSlider->GetNode().SetActive(true);
  // With 1 of 4 seconds left the slider shows 0.25. A time of zero or less skips the loop, and
  // with it the division, and chooses at once.
  for (float left = seconds; left > 0; left -= FrameTime::Delta()) {
    if (cachedSlider) cachedSlider->SetShare(left / seconds);
    co_await NextFrame();
  }
  Choose(targetBlock);
}
