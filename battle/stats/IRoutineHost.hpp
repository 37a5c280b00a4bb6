#pragma once

#include "battle/stats/Routine.hpp"

namespace Mirefield::RolePlay::Attributes {

// Whatever runs routines on the frame loop for a while (a scene component): it starts each
// routine it is given and stops them all when it stops running routines.
class IRoutineHost {
 public:
  virtual ~IRoutineHost() = default;
  virtual void StartRoutine(Routine routine) = 0;
};

}  // namespace Mirefield::RolePlay::Attributes
