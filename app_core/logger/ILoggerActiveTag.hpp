#pragma once

namespace BrannicGames {

// The four level switches of one tag; each is on when made.
class ILoggerActiveTag {
 public:
  bool IsLogActive = true;
  bool IsWarningLogActive = true;
  bool IsErrorLogActive = true;
  bool IsExceptionLogActive = true;
};

}  // namespace BrannicGames
