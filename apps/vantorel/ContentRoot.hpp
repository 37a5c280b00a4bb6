#pragma once

#include <filesystem>

#include "apps/vantorel/Options.hpp"

namespace Vantorel {

// The content folder the game reads: the one given with --content-dir; else the content/ folder
// beside the executable, where an installed game keeps it; else the source tree's, which the
// build was configured with (Engine::StoragePaths::DefaultStreamingAssetsPath()).
std::filesystem::path ResolveContentRoot(const Options& options, const std::filesystem::path& executableFolder);

// The folder of the running executable; empty when the system does not tell.
std::filesystem::path ExecutableFolder();

}  // namespace Vantorel
