#pragma once

#include <string>
#include <utility>

#include "app_core/logger/ILoggerActiveTag.hpp"

namespace BrannicGames {

// The switches of one of the game's own text tags.
class GameActiveTag : public ILoggerActiveTag {
 public:
  GameActiveTag() = default;
  explicit GameActiveTag(std::string tag) : Tag(std::move(tag)) {}

  void Deserialize(const Engine::FieldReader& fields);

  std::string Tag;
};

}  // namespace BrannicGames
