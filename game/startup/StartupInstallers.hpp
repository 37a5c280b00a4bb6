#pragma once

#include <vector>

#include "app_core/service_locator/InstallerDeclaration.hpp"

namespace ServicesInitializer {

// The installers the start-up sequence calls, one per subsystem, lowest layer first: every
// service the sequence registers comes from exactly one of them.
std::vector<const ServiceLocator::InstallerDeclaration*> StartupInstallers();

}  // namespace ServicesInitializer
