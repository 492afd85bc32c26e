/*
 * Joins three sources: the language list, the text table and the player's stored choice. The
 * selected index is worked out on first need and kept in run state, and text lookups and fonts go
 * through it. A lookup tries the selected language's column, then the fallback's, then gives the
 * key, and only then are the arguments filled in. Selecting a language updates the index and the
 * stored code before listeners are told.
 */
#include "services/localisation/localisation.h"

#include <charconv>

#include "engine/text/text_block.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "services/localisation/languages.h"
#include "services/localisation/text_table.h"

namespace {

constexpr std::string_view kChoiceKey = "SELECTED_LANGUAGE";
constexpr const char* kLanguagesPath = "Texts/Languages";
constexpr const char* kTablePath = "Texts/Table";

// Lives in run state. An empty index means that the language has not been worked out yet, not that
// there is none.
struct Selection {
  std::optional<int> index;
  Event<> changed;
};

// Throws instead of returning an empty list, so callers may rely on index 0 being there.
const Languages& Spoken() {
  const Languages* spoken = Resources::Load<Languages>(kLanguagesPath);
  if (!spoken || spoken->languages.empty()) throw std::runtime_error("Texts/Languages lists no language");
  return *spoken;
}

const TextTable* Table() { return Resources::Load<TextTable>(kTablePath); }

const std::string* Cell(std::string_view key, std::string_view column) {
  const TextTable* table = Table();
  return table ? table->Cell(key, column) : nullptr;
}

// The argument that the inside of a pair of braces names, if it names one.
const std::string* ArgumentFor(std::string_view number, const std::vector<std::string>& arguments) {
  size_t index = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, index);
  // The whole inside must be a number below the count. With two arguments "1" gives the second,
  // while "2", "1x" and an empty pair of braces give null.
  return error == std::errc() && stop == end && index < arguments.size() ? &arguments[index] : nullptr;
}

// One pass, so that braces in an argument (a name that the player typed, say) stay as they are.
std::string FillIn(std::string text, const std::vector<std::string>& arguments) {
  size_t open = text.find('{');
  while (open != std::string::npos) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    const std::string* argument = ArgumentFor(text.substr(open + 1, close - open - 1), arguments);
    if (argument) text.replace(open, close - open + 1, *argument);
    // Goes on behind the inserted argument, or one past a brace that stays. With the arguments
    // "{1}" and "b", "{0}{1}" becomes "{1}b".
    open = text.find('{', open + (argument ? argument->size() : 1));
  }
  return text;
}

}  // namespace

bool Localisation::IsLoaded() { return Table() != nullptr; }

void Localisation::Prefetch() {
  for (const char* path : {kLanguagesPath, kTablePath}) Resources::Prefetch(path);
}

void Localisation::Load() {
  // Also settles which language is selected, so the stored choice is read here too.
  Selected();
  Table();
}

bool Localisation::KeyExist(std::string_view key) { return IsLoaded() && Table()->HasKey(key); }

std::string Localisation::Text(std::string_view key, const std::vector<std::string>& arguments) {
  return FillIn(TextIn(Selected().code, key), arguments);
}

std::string Localisation::TextIn(std::string_view code, std::string_view key) {
  // The code must be a listed language before it serves as a column; otherwise a command column
  // such as "POSE" would be read as a translation.
  const std::string* text = IndexOf(code) ? Cell(key, code) : nullptr;
  if (!text) text = Cell(key, Spoken().fallback);
  return text ? *text : std::string(key);
}

std::optional<std::string> Localisation::GetCommand(std::string_view key, std::string_view column) {
  // No fallback language here, unlike TextIn.
  if (const std::string* command = Cell(key, column)) return *command;
  return std::nullopt;
}

std::optional<int> Localisation::IndexOf(std::string_view code) { return Spoken().IndexOf(code); }

int Localisation::SelectedIndex() {
  // A reference into run state: what is assigned below is kept, and later calls return it at once.
  std::optional<int>& index = RunState<Selection>().index;
  if (!index) index = IndexOf(StoredCode());
  if (!index && !StoredCode().empty())
    Log::Error("The stored language \"{}\" is none that the game speaks; it counts as unchosen",
               StoredCode());
  // The detected language is not written to the preferences, so without a valid choice the next
  // run asks the device again.
  if (!index) index = IndexOf(DetectedCode()).value_or(0);
  return *index;
}

const Language& Localisation::Selected() { return Spoken().languages[SelectedIndex()]; }

std::string Localisation::DetectedCode() {
  const std::string code = Device::LanguageCode();
  return IndexOf(code) ? code : Spoken().fallback;
}

std::string Localisation::StoredCode() { return Preferences::GetString(kChoiceKey); }

void Localisation::Select(std::string_view code) {
  if (const std::optional<int> index = IndexOf(code))
    SelectIndex(*index);
  else
    Log::Warning("The game does not speak \"{}\"", code);
}

void Localisation::SelectIndex(int index) {
  const std::vector<Language>& languages = Spoken().languages;
  if (index < 0 || index >= std::ssize(languages))
    return Log::Warning("There is no language number {}", index);
  // Must be read before the assignment below, or the comparison would never see a change.
  const int before = SelectedIndex();
  RunState<Selection>().index = index;
  // Stored even when the index stays the same, so picking the language that was detected turns it
  // into a choice.
  Preferences::SetString(kChoiceKey, languages[index].code);
  // Comes last, so that listeners already get the new language from Selected.
  if (index != before) Changed().Raise();
}

Event<>& Localisation::Changed() { return RunState<Selection>().changed; }

void Localisation::ApplyFont(TextBlock& text, int materialId) {
  const Language& language = Selected();
  text.SetFont(language.font);
  text.SetDirection(language.direction);
  // A language without a pack leaves the text's styles as they are.
  if (language.materialPack) language.materialPack->Apply(materialId, text);
}
