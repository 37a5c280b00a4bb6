#pragma once

#include <map>
#include <string>

namespace BrannicGames::Firebase {

// The built-in defaults of the remote configuration, key -> text, from every resource in the
// folder "RemoteConfig" (RemoteConfigJsonResource), taken in the order the resources are
// listed. Each resource holds one JSON object whose members are keys; a value that is an object
// or an array is kept as its JSON text, any other value as its plain text (a string without its
// quotes). A key already taken is kept: the later value is dropped with an info line. Built at
// the first call and shared for the life of the process: the facade reads it and the back-end
// registers it with the outside service.
class ConfigDefaults {
 public:
  ConfigDefaults() = delete;

  // Throws Engine::ContentException when a resource cannot be loaded or is not a JSON object;
  // nothing is kept then, and the next call tries again.
  static const std::map<std::string, std::string>& GetDefaultValues();
  // Forgets the map (a new app run in tests).
  static void ResetForTests();
};

}  // namespace BrannicGames::Firebase
