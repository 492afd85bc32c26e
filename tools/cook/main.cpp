/*
 * Runs the whole cook from the command line. A stamp in the cache tells whether anything has
 * changed since the last full run; if not, nothing is loaded. Otherwise the sources are loaded,
 * the art is cooked, and only if no problem has come up are the documents and extras written and
 * the stamp renewed. Problems and exceptions both end in exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <span>

#include "atlas/atlas.h"
#include "command_line/command_line.h"
#include "cook/art_reach.h"
#include "cook/cook.h"
#include "cook/document_reach.h"
#include "cook/output_folder.h"
#include "cook/sources.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// Each extra is "NAME=FILE": a file from outside the project to copy under that name.
bool Cook(const fs::path& sourceFolder, const fs::path& buildFolder, std::span<const std::string> extras) {
  OutputFolder output(buildFolder / "resources");
  OutputFolder cache(buildFolder / "cook-cache");
  if (fs::weakly_canonical(output.Path()) == fs::weakly_canonical(sourceFolder))
    throw std::runtime_error("Cooking here would overwrite the sources; use a separate build folder.");

  // The tool's own executable counts as an input, so a rebuilt cook does its work again.
  std::string inputs = Fingerprint(sourceFolder) + Fingerprint(fs::read_symlink("/proc/self/exe"));
  for (const std::string& extra : extras) inputs += extra;
  // The output's state is part of the stamp too, so a file changed or deleted there also leads to
  // a new cook.
  if (Files::Read(cache.Path() / "stamp") == inputs + Fingerprint(output.Path())) return true;

  Sources sources(sourceFolder);
  // Cooking art can add problems of its own, so each step asks again, and printing waits until
  // both are done.
  if (!sources.problems.Any()) CookAtlas(sources, output, cache);
  if (!sources.problems.Any()) CookIcons(sources, output);
  sources.problems.Print();
  if (sources.problems.Any()) return false;
  CookDocuments(sources, output, cache);
  CookArtReach(sources, output);
  CookDocumentReach(sources, output);
  for (const std::string& extra : extras) {
    // The first equals sign splits the two, so the file's path may hold more of them. The command
    // line has already refused an extra without one.
    const size_t equals = extra.find('=');
    output.Copy(extra.substr(0, equals), extra.substr(equals + 1));
  }
  output.RemoveStale();
  // The output must be in its final state here, as the next run compares the folder with this. A
  // run that fails earlier leaves no new stamp and is tried again.
  cache.Write("stamp", inputs + Fingerprint(output.Path()));
  cache.RemoveStale();
  return true;
}

}  // namespace

int main(int count, char** arguments) {
  CLI::App line(
      "Cooks the authored resources into the build folder's resources/: the art into atlas pages and the "
      "documents into the game's own form. It redoes nothing that has not changed.",
      "zukiholm-cook");
  std::string sources, build;
  std::vector<std::string> extras;
  line.add_option("SOURCES", sources, "The authored resources")->required()->check(CLI::ExistingDirectory);
  line.add_option("BUILD_FOLDER", build, "Where resources/ and the cook's cache go")->required();
  line.add_option("NAME=FILE", extras, "A file from outside the project, copied as resources/NAME")
      ->check([](const std::string& extra) {
        // CLI11 takes an empty answer as valid and any other as the error to show.
        return extra.find('=') == std::string::npos ? std::string("expected NAME=FILE") : std::string();
      });
  if (const auto status = ReadCommandLine(line, count, arguments)) return *status;
  try {
    return Cook(sources, build, extras) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
