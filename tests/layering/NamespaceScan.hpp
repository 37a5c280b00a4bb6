#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Testing::Layering {

// Stands for a class, struct, union or enumeration defined outside every namespace.
inline constexpr std::string_view kGlobalNamespace = "(global)";

// The namespaces in which a source declares something, each named in full ("namespace A {
// namespace B {" and "namespace A::B {" are both "A::B"), and kGlobalNamespace when it defines a
// type outside every namespace. Left out: a namespace that holds only forward declarations (of
// another folder's types) or only other namespaces, an explicit specialisation (template <>) of
// another namespace's template, namespace aliases and using-directives, and what the anonymous
// namespace holds outside every named one. Comments, string and character literals (raw ones
// too) and preprocessor lines are not read.
std::set<std::string> DeclaredNamespaces(std::string_view source);

// A namespace declared in a folder whose row does not list it.
struct StrayNamespace {
  std::string file;    // relative to the source root, with '/'
  std::string folder;  // its top-level folder
  std::string name;    // the namespace in full, or kGlobalNamespace

  // meta_view/hub/HubView.hpp: meta_view may not declare the namespace Vantorel::Board
  std::string Describe() const;
};

struct NamespaceScanResult {
  int filesScanned = 0;
  std::vector<StrayNamespace> strays;
  // Every namespace declared under each top-level folder, whether allowed or not.
  std::map<std::string, std::set<std::string>> declared;
  // The files that define a type outside every namespace, whether allowed or not.
  std::set<std::string> filesWithGlobalTypes;
};

// Reads every source and header under the top-level folders of `root` that AllowedNamespaces()
// has a row for and that exist, and checks each namespace they declare against the folder's row
// (a type outside every namespace against FilesWithGlobalTypes()).
NamespaceScanResult ScanNamespaces(const std::filesystem::path& root);

}  // namespace Vantorel::Testing::Layering
