#pragma once

#include <map>
#include <string>
#include <vector>

class Sources;
struct Origin;

// One row of the text table by column: the language codes ("en", "es"), and "ActorID", "POSE", "EMOTION".
using TextCells = std::map<std::string, std::string>;

// The codes of the game's languages, as Texts/Languages lists them.
std::vector<std::string> LanguageCodes(const Sources& sources);
// Those codes, then the command columns.
std::vector<std::string> TextColumns(const Sources& sources);

// Adds a row to the one cooked table and declares its "text key". Any cook step may call it, in any order. A
// key that is taken, or a language without its text, is reported at `origin`.
void DefineText(Sources& sources, const Origin& origin, const std::string& key, const TextCells& cells);
