#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cook/documents.h"
#include "cook/names.h"

// Everything in the resources folder as the cook and the check see it: parsed, expanded, and worked on by
// every cook step. Art is left to the atlas.
class Sources {
 public:
  explicit Sources(std::filesystem::path folder);

  // The files under a folder ("sound/", or "" for all) that end so, as paths from the resources folder.
  std::vector<std::string> FilesIn(std::string_view under, std::string_view ending) const;
  const std::filesystem::path& Folder() const { return folder; }
  std::string Read(const std::string& file) const;
  Origin OriginOf(const std::string& file, int line = 1) const;
  // The paths of the documents under a folder ("Items/"), sorted.
  std::vector<std::string> DocumentsIn(std::string_view under) const;

  // What the game will load. A step may add, change and erase.
  Documents documents;
  // Plain JSON for platform/settings.h.
  Documents settings;
  // Only there to be extended.
  Documents bases;
  Names names;
  Problems problems;

 private:
  void ReadDocuments();

  std::filesystem::path folder;
  std::vector<std::string> files;
};

// A cook step derives documents or declares names. It is one file in cook/steps/:
//
//   void DeclareSongs(Sources& sources) { ... }
//   REGISTER_COOK_STEP(DeclareSongs);
//
// Steps run after `extends` has been expanded, in the order of their names.
using CookStep = void (*)(Sources&);
bool RegisterCookStep(std::string name, CookStep step);
#define REGISTER_COOK_STEP(Step) \
  [[maybe_unused]] static const bool registered##Step = RegisterCookStep(#Step, &(Step))
