#pragma once

#include <string>

#include "platform/async/Task.hpp"

namespace Engine {
class Transform;
}

namespace Vantorel::View::Units {

class BoardUnitEventEmitter;
class BoardUnitSkeleton;

// Makes a unit card's skeleton and event emitter from its view metadata's templates.
class IUnitsViewService {
 public:
  virtual ~IUnitsViewService() = default;
  virtual Engine::Task<BoardUnitSkeleton*> InstantiateBoardUnitSkeletonAsync(std::string unitCardId,
                                                                             Engine::Transform* parent) = 0;
  virtual Engine::Task<BoardUnitEventEmitter*> InstantiateBoardUnitEventEmitterAsync(std::string unitCardId,
                                                                                     Engine::Transform* parent) = 0;
};

}  // namespace Vantorel::View::Units
