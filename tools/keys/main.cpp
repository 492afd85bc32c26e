// Writes the KeysFile classes from the cooked catalogue. The target `keys` runs it.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "command_line/command_line.h"
#include "engine/core/engine.h"
#include "framework/tools/var_checker_data.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"

namespace {

void WriteKeys(const std::filesystem::path& header) {
  // Declared first, so that the engine is there before the catalogue is asked for and outlives its
  // use.
  const Engine engine;
  const VarCheckerData* catalogue = VarCheckerData::Instance();
  if (!catalogue) throw std::runtime_error("there is no VarCheckerData among the resources");
  const std::string text = TextTools::Join(catalogue->GenerateVarsFile(), "\n");
  // A header that cannot be read differs from any text and is written. An equal one is not
  // touched, so its modification time stays and what includes it need not be rebuilt.
  if (Files::Read(header) != text && !Files::Write(header, text))
    throw std::runtime_error("cannot write " + header.string());
}

}  // namespace

int main(int count, char** arguments) {
  CLI::App line(
      "Writes the classes of stored keys, from the cooked catalogue of the game's variables, into a "
      "header; it leaves the file alone when nothing changed.",
      "zukiholm-keys");
  std::string header;
  line.add_option("HEADER", header, "The header to write")->required();
  // A status here means the program is to end at once, before any engine is started.
  if (const auto status = ReadCommandLine(line, count, arguments)) return *status;
  int status = 0;
  try {
    WriteKeys(header);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zukiholm-keys: {}\n", error.what());
    status = 1;
  }
  // Reached after success and failure alike, and only once the engine inside WriteKeys is gone.
  EndRunState();
  return status;
}
