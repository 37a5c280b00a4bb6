#pragma once

namespace QATools::ClickUp {

// How reports name the engine under the game: our own engine layer.
struct EngineIdentity {
  static constexpr const char* Name = "Engine";
  static constexpr const char* Version = "1.0";
};

}  // namespace QATools::ClickUp
