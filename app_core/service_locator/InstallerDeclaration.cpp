/*
 * Checks types against an installer's own declaration with a linear search, and turns an
 * undeclared registration into an exception before the locator is touched.
 */
#include "app_core/service_locator/InstallerDeclaration.hpp"

#include <algorithm>
#include <stdexcept>

namespace ServiceLocator {

InstallerDeclaration::InstallerDeclaration(std::string subsystem, std::vector<std::type_index> provides,
                                           std::vector<std::type_index> needs)
    : subsystem_(std::move(subsystem)), provides_(std::move(provides)), needs_(std::move(needs)) {}

bool InstallerDeclaration::DeclaresProvided(std::type_index type) const {
  return std::find(provides_.begin(), provides_.end(), type) != provides_.end();
}

void InstallerDeclaration::RequireProvided(std::type_index type) const {
  if (DeclaresProvided(type)) return;
  // type.name() is the implementation's own spelling, often mangled, so the type in the message
  // need not read as it does in the source.
  throw std::logic_error("The " + subsystem_ + " installer registers a service it does not declare: " + type.name());
}

}  // namespace ServiceLocator
