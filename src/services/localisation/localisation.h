#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

class TextBlock;
struct Language;

// The game's texts in the player's language: the one they chose, else the device's, else the fallback. It
// starts by itself on first use. See docs/texts.md.
namespace Localisation {

// False only if the resources hold no text table.
bool IsLoaded();
// For a screen that will soon show text: Prefetch starts reading the languages and the table on other
// threads, and Load, at a quiet moment after it, takes them in, so that the frame that first shows text need
// not. Either way they are the same as on first use.
void Prefetch();
void Load();

bool KeyExist(std::string_view key);
// {0}, {1} and so on become the arguments. A text that the language lacks comes from the fallback language,
// and an unknown key gives the key itself.
std::string Text(std::string_view key, const std::vector<std::string>& arguments = {});
// A code that the game does not know means the fallback language.
std::string TextIn(std::string_view code, std::string_view key);
// The key's "ActorID", "POSE" or "EMOTION"; none when it has no such entry.
std::optional<std::string> GetCommand(std::string_view key, std::string_view column);

// Languages have an index, their place in Texts/Languages, and a code such as "es".
std::optional<int> IndexOf(std::string_view code);
int SelectedIndex();
// With its code, direction, font and material pack (languages.h).
const Language& Selected();
// The game's language that best fits the device.
std::string DetectedCode();
// The player's choice; empty until they make one.
std::string StoredCode();

// Stores the choice. A language that the game does not speak is refused with a warning.
void Select(std::string_view code);
void SelectIndex(int index);
// Raised after another language has been selected.
Event<>& Changed();

// Gives a text the selected language's font, its direction, and that material of its pack.
void ApplyFont(TextBlock& text, int materialId);

}  // namespace Localisation
