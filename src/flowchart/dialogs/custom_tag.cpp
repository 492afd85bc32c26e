/*
 * Keeps a shared list of the enabled tags, which OnEnable and OnDisable maintain, and rewrites
 * text with it in ReplaceAll.
 */
#include "flowchart/dialogs/custom_tag.h"

#include "engine/data/describe.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"

REGISTER_TYPE(CustomTag);

namespace {

struct ActiveTags {
  std::vector<Handle<CustomTag>> tags;
};

}  // namespace

void CustomTag::Describe(Type<CustomTag>& type) {
  type.Field("tagStartSymbol", &CustomTag::tagStartSymbol).Field("tagEndSymbol", &CustomTag::tagEndSymbol);
  type.Field("replaceTagStartWith", &CustomTag::replaceTagStartWith);
  type.Field("replaceTagEndWith", &CustomTag::replaceTagEndWith);
}

const std::vector<Handle<CustomTag>>& CustomTag::ActiveCustomTags() { return RunState<ActiveTags>().tags; }

void CustomTag::OnEnable() { RunState<ActiveTags>().tags.emplace_back(this); }

void CustomTag::OnDisable() { std::erase(RunState<ActiveTags>().tags, Handle<CustomTag>(this)); }

// Every tag works on the result of the one before, so a replacement that contains a later tag's
// symbol is expanded in turn. With [k] replaced by KEY and no end replacement, "[k]A[/k]" becomes
// "KEYA[/k]".
std::string CustomTag::ReplaceAll(std::string text) {
  for (const Handle<CustomTag>& tag : ActiveCustomTags()) {
    // An empty start replacement is allowed and simply removes the symbol.
    if (!tag->tagStartSymbol.empty())
      text = TextTools::Replace(text, tag->tagStartSymbol, tag->replaceTagStartWith);
    if (!tag->tagEndSymbol.empty() && !tag->replaceTagEndWith.empty())
      text = TextTools::Replace(text, tag->tagEndSymbol, tag->replaceTagEndWith);
  }
  return text;
}
