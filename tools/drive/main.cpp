/*
 * Reads the command line, plays one script and turns the outcome into an exit status. The options
 * are gathered in one structure, from which the driver is built before the script runs. Failures
 * while playing are reported together with a picture of the screen; other errors, such as those
 * from building the driver, are caught in main and only printed.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "command_line/command_line.h"
#include "drive/driver.h"
#include "drive/vocabulary.h"
#include "engine/render/screen.h"
#include "platform/log.h"
#include "platform/picture.h"

namespace {

constexpr int kFailed = 1;

// The clock and the seed have fixed defaults, so runs without options start alike.
struct Arguments {
  PlatformOptions options{.viewSize = PixelSize{540, 960},
                          .virtualStart = DateTime::Parse("2030-03-10 13:00:00"),
                          .seed = 1,
                          .vsync = false};
  std::string scene;
  std::string script;
  std::optional<int64_t> killAtFrame;
  bool verbose = false;
};

// The callbacks and options keep references into arguments and fill it when main parses the line,
// after this function has returned. So arguments must outlive the parsing.
void Declare(CLI::App& line, Arguments& arguments) {
  PlatformOptions& options = arguments.options;
  const auto setNow = [&](const std::string& text) {
    options.virtualStart = DateTime::Parse(text);
    if (!options.virtualStart) throw CLI::ValidationError("--now", "expected \"2030-03-10 13:00:00\"");
  };
  const auto setSize = [&](const std::string& text) {
    PixelSize& size = *options.viewSize;
    char extra = 0;
    // Exactly two fields must be read: "540x960px" also fills the extra character and gives 3,
    // while "540" gives 1. At most five digits are read for each side, which keeps the numbers
    // within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2 || size.width < 1 ||
        size.height < 1)
      throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT");
  };
  const auto setValues = [&](const std::vector<std::string>& pairs) {
    for (const std::string& pair : pairs) {
      // Only the first equals sign splits, so "a=b=c" sets a to "b=c", and "a=" sets an empty
      // value.
      const size_t equals = pair.find('=');
      if (equals == std::string::npos) throw CLI::ValidationError("--set", "expected KEY=VALUE");
      options.settings.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
  };
  // A test may play a script again with other values, given after those of its "# args:" line.
  constexpr auto kLastWins = CLI::MultiOptionPolicy::TakeLast;
  line.add_option("--data-dir", options.dataFolder, "Data folder; a fresh temporary one otherwise")
      ->multi_option_policy(kLastWins);
  line.add_option_function<std::string>("--now", setNow, "Device time at the start")
      ->multi_option_policy(kLastWins);
  line.add_option("--seed", options.seed, "Seed of the random numbers")->multi_option_policy(kLastWins);
  line.add_option_function<std::string>("--size", setSize, "Window size, 540x960 otherwise")
      ->multi_option_policy(kLastWins);
  line.add_option("--scene", arguments.scene, "Start in a developer scene")->multi_option_policy(kLastWins);
  // Each --set takes one pair, or the script's name after it would be swallowed as another. It may
  // be repeated, and the pairs add up.
  line.add_option_function<std::vector<std::string>>("--set", setValues, "Override a setting: KEY=VALUE")
      ->allow_extra_args(false);
  line.add_option("--kill-at-frame", arguments.killAtFrame, "End with SIGKILL after that many frames")
      ->multi_option_policy(kLastWins);
  line.add_flag("--verbose", arguments.verbose, "Print the whole log, not only its errors");
  line.add_option("SCRIPT", arguments.script, "Script file, or - for standard input")
      ->required()
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
  line.footer(DescribeVocabulary());
}

void SaveEvidence(const std::string& script) {
  // Only the stem goes into the name, so scripts with the same stem in different folders share one
  // picture file.
  const std::string name = script == "-" ? "script" : std::filesystem::path(script).stem().string();
  const auto file = std::filesystem::temp_directory_path() / ("zukiholm-" + name + "-failure.png");
  if (Screen::Capture().Save(file)) std::cerr << "The screen at that moment: " << file.string() << "\n";
}

int Play(const Arguments& arguments) {
  // This stands outside the try, since the handler below needs the driver to still exist.
  Driver driver(arguments.options, arguments.scene);
  if (arguments.killAtFrame) driver.KillAtFrame(*arguments.killAtFrame);
  try {
    if (arguments.script == "-")
      RunScript(driver, std::cin, "stdin");
    else
      RunScriptFile(driver, arguments.script);
    // Errors are checked before quitting and again after it, so that those raised on the way out
    // also fail the run.
    driver.FailOnErrors();
    driver.Quit();
    driver.FailOnErrors();
    return 0;
  } catch (const std::runtime_error& failure) {
    // Other errors do not come as a ScriptFailure, so the script's name is put in front of them
    // here.
    if (!dynamic_cast<const ScriptFailure*>(&failure)) std::cerr << arguments.script << ", at its end: ";
    std::cerr << failure.what() << "\n";
    if (driver.IsOpen()) SaveEvidence(arguments.script);
    return kFailed;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Arguments arguments;
    CLI::App line("Plays Zukiholm from a script, without a display and on virtual time.", "zukiholm-drive");
    Declare(line, arguments);
    if (const auto status = ReadCommandLine(line, argc, argv)) return *status;

    // A watcher, such as the kill soak, sees each printed line as it comes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Log::SetPrintLevel(arguments.verbose ? LogLevel::Debug : LogLevel::Error);
    return Play(arguments);
  } catch (const std::exception& error) {
    std::cerr << "zukiholm-drive: " << error.what() << "\n";
    return kFailed;
  }
}
