/*
 * Appends each call to a file as a line of JSON, trims the file once it passes its limit, and
 * finds calls again by parsing the whole file.
 */
#include "platform/standins/service_log.h"

#include "platform/files.h"
#include "platform/text_tools.h"

namespace {

constexpr std::string_view kFile = "services.jsonl";

// Halving, rather than just making room, keeps rewrites rare.
void DropOlderHalf() {
  const std::string text = Files::ReadData(kFile).value_or("");
  // Cuts at the first line break in the last half, so the first line kept is whole: with 1,048,600
  // bytes the search starts at 524,312. The min keeps a short text from wrapping below zero.
  const size_t cut = text.find('\n', text.size() - std::min(text.size(), ServiceLog::kMaxBytes / 2));
  Files::WriteData(kFile, cut == std::string::npos ? "" : text.substr(cut + 1));
}

}  // namespace

void ServiceLog::Record(std::string_view service, std::string_view call, const Args& args) {
  const Args entry = {{"service", service}, {"call", call}, {"args", args}};
  // Invalid UTF-8 is replaced, since dump would otherwise throw on it.
  Files::AppendData(kFile, entry.dump(-1, ' ', false, Args::error_handler_t::replace) + '\n');
  std::error_code error;
  if (std::filesystem::file_size(Files::DataFolder() / kFile, error) > kMaxBytes && !error) DropOlderHalf();
}

std::vector<ServiceLog::Args> ServiceLog::Calls(std::string_view service, std::string_view call) {
  std::vector<Args> calls;
  for (const std::string& line : TextTools::Split(Files::ReadData(kFile).value_or(""), '\n')) {
    // Parses without exceptions: a broken or empty line gives a discarded value, which is_object
    // turns away.
    Args entry = Args::parse(line, nullptr, false);
    if (entry.is_object() && entry["service"] == service && entry["call"] == call)
      calls.push_back(entry["args"]);
  }
  return calls;
}
