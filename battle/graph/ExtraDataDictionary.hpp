#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace Vantorel {

// What the builder of a graph hands to every task: the only way a task sees the game. Owned by
// the builder and only read while the graph is built; a task keeps what it needs. Store each
// value as exactly the type the tasks read it as (an IAI*, not the implementing class's pointer):
// std::any finds a value by its exact type.
using ExtraDataDictionary = std::unordered_map<std::string, std::any>;

class ExtraDataTypeMismatchException : public std::bad_cast {
 public:
  explicit ExtraDataTypeMismatchException(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The entry `key` as a T. A missing key raises std::out_of_range, a value of another type
// ExtraDataTypeMismatchException (a std::bad_cast); both name the key. A null pointer stored as
// T stays null.
template <class T>
T ReadExtraData(const ExtraDataDictionary& extraData, const std::string& key) {
  auto it = extraData.find(key);
  if (it == extraData.end()) {
    throw std::out_of_range("The graph's extra data has no entry '" + key + "'");
  }
  if (const T* value = std::any_cast<T>(&it->second)) return *value;
  throw ExtraDataTypeMismatchException("The graph's extra data entry '" + key + "' holds a " +
                                       it->second.type().name() + ", not the type the task reads");
}

}  // namespace Vantorel
