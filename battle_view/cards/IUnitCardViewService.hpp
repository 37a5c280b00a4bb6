#pragma once

#include <memory>
#include <string>

#include "battle/cards/Factions.hpp"
#include "battle/stage_link/UnitRoles.hpp"
#include "platform/async/Task.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/Sprite.hpp"

namespace Vantorel {

// The pictures and colours of a card face: its portrait by card id, its role's icon and its
// faction's icon, portrait background and colour. Pictures load on request; a null picture
// means the card has none to show (the service has logged why).
class IUnitCardViewService {
 public:
  virtual ~IUnitCardViewService() = default;

  virtual Engine::Task<std::shared_ptr<Engine::Sprite>> GetUnitPortraitSprite(std::string unitId) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::Sprite>> GetRoleSprite(UnitRoles role) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::Sprite>> GetFactionSprite(Factions faction) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::Sprite>> GetFactionPortraitBackgroundSprite(Factions faction) = 0;
  // Magenta for a faction without metadata, so a missing entry shows on screen.
  virtual Engine::Color GetFactionBackgroundColor(Factions faction) = 0;
};

}  // namespace Vantorel
