#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Testing::Layering {

// Each top-level source folder and the namespaces its files may declare: the roots (Engine for
// the engine layer, Vantorel for the game), the namespaces the game's types there are named with,
// and the few sub-namespaces of our own that follow their folder. A name ending in
// "::*" allows every namespace below it (the tests' helpers).
const std::map<std::string, std::vector<std::string>, std::less<>>& AllowedNamespaces();

// The files that may define a type outside every namespace (kGlobalNamespace), each with why.
const std::map<std::string, std::string, std::less<>>& FilesWithGlobalTypes();

// Whether a file under the top-level folder `folder` may declare the namespace `name` (in full).
bool MayDeclare(std::string_view folder, std::string_view name);

}  // namespace Vantorel::Testing::Layering
