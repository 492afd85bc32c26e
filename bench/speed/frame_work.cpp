/*
 * Records what the engine does in each frame as short notes, and turns the call stacks of
 * allocations into readable sites. Notes arrive through one pointer shared by the file, so one
 * record listens at a time; they are stored as numbers of interned texts and belong to a frame
 * only once EndFrame commits them. Stacks take a separate path: their addresses are named in
 * batches by addr2line, with the dynamic symbols as a fallback, and then library calls are skipped
 * and equal sites counted.
 */
#include "speed/frame_work.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/work_notes.h"
#include "flowchart/block.h"
#include "flowchart/flowchart.h"

namespace {

// The record whose frame began last. It is not owned, and that record's destructor clears it.
WorkRecord* listening = nullptr;

// The dots count towards the limit: with 60, a longer text keeps 57 characters. The limit must be
// at least 3, or the subtraction wraps round.
std::string Shortened(std::string text, size_t most) {
  if (text.size() > most) text = text.substr(0, most - 3) + "...";
  return text;
}

}  // namespace

struct WorkListener {
  static void Heard(std::string_view kind, std::string_view name, const Object* subject) {
    // Comes before the texts below are built, as they allocate.
    const Uncounted own;
    if (!listening) return;
    // Of a file, the name is enough.
    const std::string named =
        name.starts_with('/') ? std::filesystem::path(name).filename().string() : std::string(name);
    std::string text = fmt::format("{} {}", kind, named);
    // A null subject fails both casts, which leaves just the kind and the name.
    if (const auto* command = dynamic_cast<const Command*>(subject)) {
      text =
          fmt::format("{} {} in {}/{}", kind, command->TypeName(), command->GetFlowchart().GetName(), name);
      if (std::string summary = command->GetSummary(); !summary.empty())
        text += ": " + Shortened(std::move(summary), 60);
    } else if (const auto* component = dynamic_cast<const Component*>(subject)) {
      text += fmt::format(" of {} on {}", component->TypeName(), component->GetNode().Name());
    }
    listening->notes.push_back(listening->Intern(std::move(text)));
  }
};

WorkRecord::~WorkRecord() {
  // If another record has begun a frame since, the pointer is that record's and must stay.
  if (listening == this) listening = nullptr;
}

void WorkRecord::BeginFrame() {
  listening = this;
  WorkNotes::Listen(&WorkListener::Heard);
  notes.resize(committed);
}

void WorkRecord::EndFrame(const std::string& scriptLine) {
  // The count before this frame's notes is where they start; only then may it move to their end. A
  // start and a line are added together, so one frame number serves for both.
  starts.push_back(static_cast<uint32_t>(committed));
  lines.push_back(Intern(scriptLine));
  committed = notes.size();
}

std::vector<std::string> WorkRecord::Work(size_t frame) const {
  // With starts of 0, 3 and 3 and 5 notes committed, frame 1 has none and frame 2, being the last,
  // runs to 5.
  const size_t end = frame + 1 < starts.size() ? starts[frame + 1] : committed;
  std::vector<std::pair<uint32_t, int>> counted;
  for (size_t i = starts[frame]; i < end; ++i) {
    const auto found = std::ranges::find(counted, notes[i], &std::pair<uint32_t, int>::first);
    if (found == counted.end())
      counted.emplace_back(notes[i], 1);
    else
      ++found->second;
  }
  std::vector<std::string> work;
  for (const auto& [number, times] : counted)
    work.push_back(times == 1 ? texts[number] : fmt::format("{} (x{})", texts[number], times));
  return work;
}

uint32_t WorkRecord::Intern(std::string text) {
  // The key is a copy of the text, so the text can still be moved below. The new number is the
  // size before the push, which makes it the index in texts.
  const auto [found, added] = numbers.try_emplace(text, static_cast<uint32_t>(texts.size()));
  if (added) texts.push_back(std::move(text));
  return found->second;
}

namespace {

// A demangled name without its return type, arguments and template arguments.
std::string BareName(std::string name) {
  for (const std::string_view noise : {"(anonymous namespace)::", "Quenlow::", "ReroRarededed::"})
    for (size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
  // Follows the nesting of brackets letter by letter: "void Foo<int>::Bar(int)" drops "void " at
  // the space, writes <> for the template's arguments and stops at the parenthesis, giving
  // "Foo<>::Bar".
  std::string bare;
  int angles = 0, braces = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char letter = name[i];
    // The first parentheses of operator() are part of the name, so only the next one ends it.
    if (letter == '(' && angles == 0 && braces == 0 && !std::string_view(bare).ends_with("operator")) break;
    // Braces enclose names such as {lambda(int)#1}, whose parentheses and spaces are not the
    // function's own.
    if (letter == '{') ++braces;
    if (letter == '}') --braces;
    if (letter == '<' && braces == 0 && ++angles == 1) bare += "<>";
    if (angles == 0) bare += letter;
    // Whatever stood before a space outside the brackets was the return type.
    if (letter == ' ' && angles == 0 && braces == 0 && !std::string_view(bare).ends_with("operator "))
      bare.clear();
    // Lowered last, so that the closing bracket is not added a second time after <>.
    if (letter == '>' && braces == 0 && angles > 0) --angles;
  }
  return bare;
}

std::string Demangled(const char* symbol) {
  int status = 0;
  // The demangler returns memory from malloc, or null on failure, when the symbol is used as it
  // is.
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(symbol, nullptr, nullptr, &status), &std::free);
  return status == 0 ? plain.get() : symbol;
}

// The program's own functions are named from its full symbol table, which also has the local ones.
class Names {
 public:
  const std::string& Of(void* address) {
    // The reference returned stays valid as more names are added, since a std::map does not move
    // its elements.
    if (const auto found = names.find(address); found != names.end()) return found->second;
    return names[address] = Look(address);
  }

  // Asks for all of the program's own at once: one call of addr2line rather than one a name.
  void Prepare(std::vector<void*> addresses) {
    std::ranges::sort(addresses);
    addresses.erase(std::ranges::unique(addresses).begin(), addresses.end());
    Dl_info self{};
    // The load base of a function known to be in the program tells its own addresses from those of
    // shared libraries.
    dladdr(reinterpret_cast<void*>(&AllocationSites), &self);
    std::vector<void*> own;
    for (void* address : addresses) {
      Dl_info info{};
      if (!names.contains(address) && dladdr(address, &info) && info.dli_fbase == self.dli_fbase)
        own.push_back(address);
    }
    constexpr size_t kBatch = 400;
    // Through the process's own link, which holds even if the build has replaced the file meanwhile.
    const std::string program = fmt::format("/proc/{}/exe", getpid());
    for (size_t first = 0; first < own.size(); first += kBatch) {
      std::string command = fmt::format("addr2line -f -C -e '{}'", program);
      const size_t end = std::min(own.size(), first + kBatch);
      for (size_t i = first; i < end; ++i)
        // The address before the return's, which is inside the call.
        command += fmt::format(
            " {:#x}", reinterpret_cast<uintptr_t>(own[i]) - reinterpret_cast<uintptr_t>(self.dli_fbase) - 1);
      FILE* output = popen(command.c_str(), "r");
      // Addresses left without a name here are looked up one by one when Of is asked for them.
      if (!output) return;
      char* line = nullptr;
      size_t size = 0;
      // Each address yields two lines, in the order asked, so both must be read to stay in step.
      for (size_t i = first; i < end && getline(&line, &size, output) > 0; ++i) {
        std::string name(line);
        if (name.ends_with('\n')) name.pop_back();
        names[own[i]] = name == "??" ? "?" : BareName(name);
        // The file and line, which the build does not have.
        if (getline(&line, &size, output) <= 0) break;
      }
      std::free(line);
      pclose(output);
    }
  }

 private:
  static std::string Look(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return "?";
    // With no symbol, the file's name stands in, such as libc.so.6, which IsLibrary knows by its
    // ".so".
    if (info.dli_sname) return BareName(Demangled(info.dli_sname));
    return info.dli_fname ? std::filesystem::path(info.dli_fname).filename().string() : "?";
  }

  std::map<void*, std::string> names;
};

// The standard library, the formatting and the JSON library are how, not why.
bool IsLibrary(const std::string& name) {
  for (const std::string_view prefix : {"std::", "__gnu_cxx::", "fmt::", "nlohmann::", "operator new", "?"})
    if (name.starts_with(prefix)) return true;
  return name.find(".so") != std::string::npos;
}

}  // namespace

std::vector<std::pair<int, std::string>> AllocationSites(const std::vector<AllocationStack>& stacks,
                                                         size_t most) {
  const Uncounted own;
  Names names;
  std::vector<void*> addresses;
  for (const AllocationStack& stack : stacks)
    addresses.insert(addresses.end(), stack.calls.begin(), stack.calls.begin() + stack.depth);
  names.Prepare(std::move(addresses));
  constexpr int kCalls = 3;
  std::map<std::string, int> counts;
  for (const AllocationStack& stack : stacks) {
    // What led to operator new, past the gathering itself.
    int call = 0;
    while (call < stack.depth && !names.Of(stack.calls[call]).starts_with("operator new")) ++call;
    std::string site;
    // Starts past operator new itself, and only kept names use up the three places: operator new,
    // std::vector, A, B, C, D gives "A < B < C". A stack without operator new has nothing left to
    // read and counts as "?".
    for (int kept = 0; ++call < stack.depth && kept < kCalls;) {
      const std::string& name = names.Of(stack.calls[call]);
      if (IsLibrary(name)) continue;
      site += (kept++ == 0 ? "" : " < ") + name;
    }
    ++counts[site.empty() ? "?" : site];
  }
  std::vector<std::pair<int, std::string>> sites;
  for (const auto& [site, count] : counts) sites.emplace_back(count, site);
  // Equal counts are ordered by site, so the same counts give the same list.
  std::ranges::sort(sites, std::greater{});
  if (sites.size() > most) sites.resize(most);
  return sites;
}
