#pragma once

namespace Vantorel {

// Makes the game's navigation-graph nodes known to the graph reader by their stored names.
void RegisterNavigationNodeTypes();

}  // namespace Vantorel
