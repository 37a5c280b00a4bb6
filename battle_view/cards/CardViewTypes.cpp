/*
 * Binds the type names that content uses to the C++ classes of the card faces and their metadata.
 * A single function does all the registering, into the registry it is given.
 */
#include "battle_view/cards/CardViewTypes.hpp"

#include "battle_view/cards/CardViewMetadata.hpp"
#include "battle_view/cards/FactionView.hpp"
#include "battle_view/cards/RarityView.hpp"
#include "battle_view/cards/UnitCardAttributeDiffView.hpp"
#include "battle_view/cards/UnitCardAttributeView.hpp"
#include "battle_view/cards/UnitCardLevelView.hpp"
#include "battle_view/cards/UnitCardPortraitView.hpp"
#include "battle_view/cards/UnitCardRankView.hpp"
#include "battle_view/cards/UnitCardRarityView.hpp"
#include "battle_view/cards/UnitCardStatsView.hpp"
#include "battle_view/cards/UnitCardView.hpp"
#include "battle_view/cards/UnitGachaCardView.hpp"
#include "battle_view/cards/UnitRoleView.hpp"

namespace Vantorel {

// Call this before loading content that names these types. Each string is what an asset writes
// under "$type", as in "FactionView", so it must stay the same even if the class is renamed. A new
// card view needs both its include above and a line here.
void RegisterCardViewTypes(Engine::TypeRegistry& registry) {
  registry.Register<UnitCardViewMetadata>("UnitCardViewMetadata");
  registry.Register<RoleViewMetadata>("RoleViewMetadata");
  registry.Register<FactionViewMetadata>("FactionViewMetadata");
  registry.Register<FactionView>("FactionView");
  registry.Register<RarityView>("RarityView");
  registry.Register<UnitRoleView>("UnitRoleView");
  registry.Register<UnitCardPortraitView>("UnitCardPortraitView");
  registry.Register<UnitCardLevelView>("UnitCardLevelView");
  registry.Register<UnitCardRankView>("UnitCardRankView");
  registry.Register<UnitCardAttributeView>("UnitCardAttributeView");
  registry.Register<UnitCardAttributeDiffView>("UnitCardAttributeDiffView");
  registry.Register<UnitCardStatsView>("UnitCardStatsView");
  registry.Register<UnitCardRarityView>("UnitCardRarityView");
  registry.Register<UnitCardView>("UnitCardView");
  registry.Register<UnitGachaCardView>("UnitGachaCardView");
}

}  // namespace Vantorel
