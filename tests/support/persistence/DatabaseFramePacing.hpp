#pragma once

#include "persistence/database/SQLDatabase.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

// While a host lives, a frame that hands a database request to its writer thread waits for it
// (SQLDatabase::FramesWaitForTheWriter), so the frame a request completes in can be counted as
// the frames are stepped; tests of the writer's own timing turn that off. Every program whose
// layer has the database holds it from its RegisterLayerTypes.
inline bool SetFramesWaitForTheWriter(bool on) {
  return BrannicGames::Database::SQLDatabase::FramesWaitForTheWriter.exchange(on);
}
inline void HoldDatabaseFramePacing() { EngineHost::HoldWhileAlive(&SetFramesWaitForTheWriter); }

}  // namespace Vantorel::Testing
