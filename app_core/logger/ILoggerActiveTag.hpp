#pragma once

namespace Engine {
class FieldReader;
}

namespace BrannicGames {

// The four level switches of one tag; each is on when made.
class ILoggerActiveTag {
 public:
  // Switches absent from the content file stay on.
  void Deserialize(const Engine::FieldReader& fields);

  bool IsLogActive = true;
  bool IsWarningLogActive = true;
  bool IsErrorLogActive = true;
  bool IsExceptionLogActive = true;
};

}  // namespace BrannicGames
