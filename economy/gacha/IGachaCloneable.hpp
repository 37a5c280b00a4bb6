#pragma once

#include <memory>

namespace BrannicGames::Gacha {

// Something a tool can copy into a new in-memory object.
template <class T>
class IGachaCloneable {
 public:
  virtual ~IGachaCloneable() = default;
  virtual std::shared_ptr<T> Clone() = 0;
};

}  // namespace BrannicGames::Gacha
