#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "app_core/service_locator/InstallerDeclaration.hpp"

namespace Vantorel::Testing {

using InstallerList = std::vector<const ServiceLocator::InstallerDeclaration*>;

// The C++ name of a type, readable in a failure message.
std::string ReadableTypeName(std::type_index type);

// What is wrong with a set of installers, one line each (none for a sound set): a type that more
// than one installer provides, a need no other installer provides, and needs that form a cycle.
std::vector<std::string> DeclarationProblems(const InstallerList& installers);

// What differs between the installers' declarations and the types the locator holds after
// start-up: a registered type no installer declares, and a declared type nothing registered
// (a type declared twice is DeclarationProblems' to report).
std::vector<std::string> RegistrationProblems(const InstallerList& installers, const std::vector<std::type_index>& registered);

}  // namespace Vantorel::Testing
