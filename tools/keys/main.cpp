// Writes the KeysFile classes from the cooked catalogue. The target `keys` runs it.

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "framework/tools/var_checker_data.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"

namespace {

void WriteKeys(const std::filesystem::path& header) {
  const Engine engine;
  const VarCheckerData* catalogue = VarCheckerData::Instance();
  if (!catalogue) throw std::runtime_error("there is no VarCheckerData among the resources");
  const std::string text = TextTools::Join(catalogue->GenerateVarsFile(), "\n");
  if (Files::Read(header) != text && !Files::Write(header, text))
    throw std::runtime_error("cannot write " + header.string());
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2) {
    fmt::print(stderr, "usage: zukiholm-keys HEADER\n");
    return 2;
  }
  int status = 0;
  try {
    WriteKeys(arguments[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zukiholm-keys: {}\n", error.what());
    status = 1;
  }
  EndRunState();
  return status;
}
