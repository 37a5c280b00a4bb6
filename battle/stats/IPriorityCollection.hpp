#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Mirefield::RolePlay::Attributes {

// A collection whose items are kept in order of a priority given when they are added (and,
// within one priority, in the order they were added).
template <class T>
class IPriorityCollection {
 public:
  using Item = std::shared_ptr<T>;

  virtual ~IPriorityCollection() = default;

  virtual void Add(int32_t priority, Item item) = 0;
  virtual void Add(Item item) = 0;
  virtual void Clear() = 0;
  // By identity of the object.
  virtual bool Contains(const T* item) const = 0;
  // Copies the items in order into array from arrayIndex on; throws std::out_of_range when
  // they do not fit.
  virtual void CopyTo(std::span<Item> array, int arrayIndex) const = 0;
  // Takes out the first occurrence in order; false when there is none.
  virtual bool Remove(const T* item) = 0;
  virtual int Count() const = 0;
  virtual bool IsReadOnly() const = 0;
  // The items in order. The view is invalidated by any change of the collection.
  virtual std::span<const Item> Items() const = 0;

  bool Contains(const Item& item) const { return Contains(item.get()); }
  bool Remove(const Item& item) { return Remove(item.get()); }
  auto begin() const { return Items().begin(); }
  auto end() const { return Items().end(); }
};

}  // namespace Mirefield::RolePlay::Attributes
