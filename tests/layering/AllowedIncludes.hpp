#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Testing::Layering {

// The top-level folders whose sources are held to the layers: the engine layer and the game
// subsystems. Other folders (apps, tests, bench, tools) may include anything.
const std::vector<std::string>& LayeredFolders();

// The battle's sub-folders as layers of their own ("battle/units"), lowest first: each may
// include only those before it, so none of them include each other in a ring.
const std::vector<std::string>& BattleFolders();

// The battle screen's sub-folders ("battle_view/hud") the same way, lowest first.
const std::vector<std::string>& BattleViewFolders();

// The engine layer's sub-folders as layers of their own ("platform/render"), lowest first, in
// the same way. A file directly in platform/ (the build's feature switches) sits below them all.
const std::vector<std::string>& PlatformFolders();

// The layer of a file or an included header, from its path below the root: its top-level
// folder, or within the battle, the battle screen or the engine layer its sub-folder
// ("battle/units/ai/IAI.hpp" is "battle/units", "platform/drivers/sdl/SdlAudio.cpp" is
// "platform/drivers"). A file directly in battle/ is "battle": the battle's own registration,
// above its sub-folders (battle_view/ likewise); one directly in platform/ is "platform", below
// its sub-folders.
std::string LayerOf(std::string_view path);

// Whether a source in the layer `from` may include a header in the layer `to` (both as
// LayerOf names them; a bare top-level folder stands for any of its files). A name that is none
// of the tree's top-level folders (a system or package header) is never a crossing.
bool MayInclude(std::string_view from, std::string_view to);

}  // namespace Vantorel::Testing::Layering
