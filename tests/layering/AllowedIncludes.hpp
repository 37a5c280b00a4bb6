#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Testing::Layering {

// The top-level folders whose sources are held to the layers: the engine layer and the game
// subsystems. Other folders (apps, tests, bench, tools) may include anything.
const std::vector<std::string>& LayeredFolders();

// Whether a source under the top-level folder `from` may include a header under the top-level
// folder `to`. A name that is none of the tree's top-level folders (a system or package
// header) is never a crossing.
bool MayInclude(std::string_view from, std::string_view to);

}  // namespace Vantorel::Testing::Layering
