#pragma once

// The battle owns this type, so that it depends on nothing of the stage; the stage names it
// by its usual path.
#include "battle/stage_link/GridController.hpp"
