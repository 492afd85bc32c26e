/*
 * Fills one list, methodsContent, with a button for each cheat class, the cheats of one class, or
 * the cheats that match a filter. OnWake collects the cheats and class names, so it must run
 * before the list is first filled. OnClass holds the index of the open class, or kNone; it decides
 * both what a filter searches and which list comes back once the filter is emptied.
 */
#include "cheats/method_panel/god_mode_methods_cheats_ui_section.h"

#include <algorithm>

#include "cheats/method_panel/method_ui_element.h"
#include "cheats/panel/list_tools.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "platform/text_tools.h"
#include "platform/utf8.h"

using namespace ReroRarededed::Cheats;

REGISTER_TYPE(GodModeMethodsCheatsUISection);

void GodModeMethodsCheatsUISection::Describe(Type<GodModeMethodsCheatsUISection>& type) {
  using Self = GodModeMethodsCheatsUISection;
  type.Base<CheatsUISection>();
  type.Field("classContent", &Self::classContent).Field("classTemplate", &Self::classTemplate);
  type.Field("filterText", &Self::filterText).Field("filterClear", &Self::filterClear);
  type.Field("methodsContent", &Self::methodsContent).Field("methodTemplate", &Self::methodTemplate);
  type.Field("returnFromClass", &Self::returnFromClass);
}

void GodModeMethodsCheatsUISection::OnWake() {
  using Self = GodModeMethodsCheatsUISection;
  filterText->onValueChanged.Add(this, &Self::OnChangeFilter);
  filterClear->onClick.Add(this, &Self::OnClearFilter);
  returnFromClass->onClick.Add(this, &Self::OnReturnButtonClick);
  methods = CheatMethodInvoker::GetAllCheatMethods();
  // A class name is added once, where it is first met. Button handlers and OnClass refer to
  // classes by their index in this vector, so its order must not change afterwards.
  for (const CheatMethodInfo& cheat : methods)
    if (std::ranges::find(Class, cheat.ClassName()) == Class.end()) Class.push_back(cheat.ClassName());
}

void GodModeMethodsCheatsUISection::AddAllClasses() {
  ListTools::Empty(*methodsContent);
  for (int index = 0; index < std::ssize(Class); ++index) {
    Button& button = ListTools::AddGroupButton(*classTemplate, *methodsContent, Class[index]);
    button.onClick.Add(this, [this, index] { OnOpenClass(index); });
  }
}

void GodModeMethodsCheatsUISection::OnOpenClass(int index) {
  OnClass = index;
  // The checked at() throws on an index out of range, so the plain Class[index] below can rely on
  // it.
  ListTools::ShowReturn(*returnFromClass, Class.at(index));
  ListTools::Empty(*methodsContent);
  for (const CheatMethodInfo& cheat : methods)
    if (cheat.ClassName() == Class[index]) AddRow(cheat);
}

void GodModeMethodsCheatsUISection::AddRow(const CheatMethodInfo& cheat) {
  MethodUIElement& row = Instantiate(*methodTemplate, methodsContent.Get());
  row.GetNode().SetName(cheat.MethodName());
  row.Initialize(cheat);
}

void GodModeMethodsCheatsUISection::OnReturnButtonClick() {
  // This comes before the filter is cleared, so that an OnChangeFilter with empty text picks the
  // class list and does not reopen the old class.
  OnClass = kNone;
  ListTools::ShowReturn(*returnFromClass);
  AddAllClasses();
  OnClearFilter();
}

void GodModeMethodsCheatsUISection::OnClearFilter() {
  filterText->SetText("");
  filterClear->GetNode().SetActive(false);
}

void GodModeMethodsCheatsUISection::OnChangeFilter(const std::string& text) {
  filterClear->GetNode().SetActive(!text.empty());
  if (text.empty()) return OnClass == kNone ? AddAllClasses() : OnOpenClass(OnClass);

  ListTools::Empty(*methodsContent);
  const std::string wanted = Utf8::ToLower(text);
  size_t found = 0;
  for (const CheatMethodInfo& cheat : methods) {
    // The kNone test must come first, because Class[-1] would read outside the vector.
    if (OnClass != kNone && cheat.ClassName() != Class[OnClass]) continue;
    // Name and description are searched as one lowercased text, so "entry unlock" finds
    // UnlockEntry, described as "Unlock specific diary entry".
    if (!TextTools::Contains(Utf8::ToLower(cheat.MethodName() + " " + cheat.MethodDescription()), wanted))
      continue;
    AddRow(cheat);
    // Counting after the row is added lets exactly kMostMatches rows through before the search
    // stops.
    if (++found == ListTools::kMostMatches) break;
  }
}
