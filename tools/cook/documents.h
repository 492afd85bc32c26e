#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cook/source_value.h"

// Authored documents by resource path.
using Documents = std::map<std::string, SourceValue>;

// Adds the documents of the file for `path`: the first under that path, the later ones where their `as` says.
void AddDocuments(Documents& documents, const std::string& path, std::vector<SourceValue> parsed,
                  Problems& problems);

// Only there to be extended: its name, or that of the file or a folder it is in, starts with an underscore.
bool IsBaseOnly(std::string_view path);

// Replaces every `extends` by what it stands for. A base that is not among the documents is asked of
// `elsewhere`.
using FindBase = std::function<std::optional<SourceValue>(const std::string& path)>;
void ExpandDocuments(Documents& documents, Problems& problems, const FindBase& elsewhere = nullptr);
