#pragma once

#include <filesystem>
#include <string>

class OutputFolder;
class Sources;

// Writes the documents and settings as JSON, and copies the text tables, sound and film. Bases go to the
// cache, where tests find them; the game does not need them.
void CookDocuments(const Sources& sources, OutputFolder& output, OutputFolder& cache);
// The window's icons, in the form the game reads without the PNG library.
void CookIcons(Sources& sources, OutputFolder& output);

// Changes whenever a file under that folder, or the file itself, is added, removed or written.
std::string Fingerprint(const std::filesystem::path& path);
