/*
 * Gathers the parsed documents under their resource paths and then resolves their `extends`.
 * Adding comes first and makes relative base paths full, since the file's path is known only then.
 * Expanding goes depth first: a base among the documents is itself expanded before it is copied
 * and merged under the one that extends it. Problems are collected, and the work goes on without
 * the faulty part.
 */
#include "cook/documents.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "cook/merge.h"
#include "engine/data/resource_check.h"

namespace {

// In the file for Popups/Gift, "./Look" becomes Popups/Gift/Look; a path without "./" is already
// full.
std::string FullPath(const std::string& filePath, const std::string& written) {
  return written.starts_with("./") ? filePath + written.substr(1) : written;
}

bool IsResourcePath(const std::string& path) {
  return !path.empty() && !path.starts_with('/') && !path.ends_with('/') &&
         path.find("./") == std::string::npos && path.find("//") == std::string::npos &&
         path.find("..") == std::string::npos;
}

// Must run before any merging, as afterwards a nested value may sit in a document from another
// file, where "./" would mean something else.
void CompleteBasePaths(SourceValue& value, const std::string& filePath) {
  if (SourceValue* base = value.Find("extends"); base && base->scalar.is_string())
    base->scalar = FullPath(filePath, base->Text());
  for (SourceValue& item : value.items) CompleteBasePaths(item, filePath);
}

class Expander {
 public:
  Expander(Documents& documents, Problems& problems, const FindBase& elsewhere)
      : documents(documents), problems(problems), elsewhere(elsewhere) {}

  void ExpandDocument(const std::string& path, SourceValue& document) {
    // Each document is expanded once, whether the main loop or a document that extends it gets
    // there first.
    if (!begun.insert(path).second) return;
    const size_t problemsBefore = problems.Lines().size();
    chain.push_back(path);
    Expand(document);
    chain.pop_back();
    // With a base missing, everything meant to be removed from it would be reported as well.
    DropUnusedRemovals(document, problems.Lines().size() == problemsBefore ? &problems : nullptr);
  }

 private:
  // Inner values come first, so they are complete when they are merged over the base's. An inner
  // "~remove" that found nothing stays in place, as it may be meant for the base of an enclosing
  // value.
  void Expand(SourceValue& value) {
    const std::optional<SourceValue> link = value.Take("extends");
    for (SourceValue& item : value.items) Expand(item);
    std::optional<SourceValue> base = link ? Base(*link) : std::nullopt;
    if (!base) return;
    // A name belongs to the one document and is not inherited.
    base->Take("name");
    Merge(*base, std::move(value));
    value = std::move(*base);
  }

  std::optional<SourceValue> Base(const SourceValue& link) {
    const std::string path = link.Text();
    // This has to come before the lookup: a document still on the chain is only half expanded, and
    // ExpandDocument would return at once for it.
    if (const auto start = std::ranges::find(chain, path); start != chain.end()) {
      const std::string circle = fmt::to_string(fmt::join(start, chain.end(), " > "));
      problems.Add(link.origin, fmt::format("extends goes in a circle: {} > {}", circle, path));
      return std::nullopt;
    }
    if (const auto found = documents.find(path); found != documents.end()) {
      ExpandDocument(path, found->second);
      return found->second;
    }
    // A base from elsewhere is merged as it comes; it is not expanded here.
    if (auto found = elsewhere ? elsewhere(path) : std::nullopt) return found;
    std::vector<std::string> known;
    for (const auto& [other, document] : documents) known.push_back(other);
    problems.Add(link.origin, UnknownName("resource", path, known));
    return std::nullopt;
  }

  Documents& documents;
  Problems& problems;
  const FindBase& elsewhere;
  std::set<std::string> begun;
  std::vector<std::string> chain;
};

}  // namespace

void AddDocuments(Documents& documents, const std::string& path, std::vector<SourceValue> parsed,
                  Problems& problems) {
  for (SourceValue& document : parsed) {
    const std::optional<SourceValue> as = document.Take("as");
    if (!as && &document != &parsed.front()) {
      // An empty later document is passed over without a word.
      if (!document.IsNull())
        problems.Add(document.origin, "a later document needs a path, such as \"as: ./Look\"");
      continue;
    }
    const std::string own = as ? FullPath(path, as->Text()) : path;
    // Relative bases start from the file's path, even in a document that `as` puts elsewhere.
    CompleteBasePaths(document, path);
    if (!IsResourcePath(own))
      problems.Add(document.origin, fmt::format("\"{}\" is not a resource path", own));
    else if (const auto other = documents.find(own); other != documents.end())
      problems.Add(document.origin, fmt::format("\"{}\" is also at {}", own, other->second.origin.Text()));
    else
      documents.emplace(own, std::move(document));
  }
}

// True for _Frame, Popups/_Frame and Popups/_Parts/Frame, but not for Popups/My_Frame.
bool IsBaseOnly(std::string_view path) {
  return path.starts_with('_') || path.find("/_") != std::string_view::npos;
}

void ExpandDocuments(Documents& documents, Problems& problems, const FindBase& elsewhere) {
  Expander expander(documents, problems, elsewhere);
  for (auto& [path, document] : documents) expander.ExpandDocument(path, document);
}
