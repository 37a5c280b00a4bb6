#pragma once

#include <string_view>

#include "platform/events/Event.hpp"

namespace Mirefield::RolePlay::Attributes {

// The names a change notification carries. Listeners compare against these shared texts.
struct PropertyNames {
  static constexpr std::string_view Value = "value";
  static constexpr std::string_view Initial = "initial";
  static constexpr std::string_view Modifiers = "modifiers";
  static constexpr std::string_view Enabled = "enabled";
  static constexpr std::string_view Context = "context";
};

// Every value and modifier of the library announces its changes through one event. Listeners
// get the sender and the name of what changed; they are removed by the handle or the owner and
// member function they were added with, so removing one never removes another.
class INotifyPropertyChanged {
 public:
  using PropertyChangedEvent = Engine::Event<INotifyPropertyChanged*, std::string_view>;

  virtual ~INotifyPropertyChanged() = default;
  virtual PropertyChangedEvent& PropertyChanged() = 0;
};

}  // namespace Mirefield::RolePlay::Attributes
