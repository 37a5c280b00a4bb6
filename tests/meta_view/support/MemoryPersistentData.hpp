/*
 * Holds serialized values by key in a map that lasts as long as the object, with nothing written
 * to disk.
 */
#pragma once

#include <map>
#include <string>

#include "persistence/database/IPersistentData.hpp"

namespace Vantorel::Testing::MetaView {

// Named values in memory only.
class MemoryPersistentData final : public BrannicGames::IPersistentData {
 public:
  bool HasValue(const std::string& valueKey) const override { return values_.count(valueKey) > 0; }
  void DeleteValue(const std::string& valueKey) override { values_.erase(valueKey); }
  void Clear() override { values_.clear(); }
  // Leaves the stored values in place; Clear is the call that empties them.
  Engine::Task<void> Reset() override { return Engine::Tasks::CompletedTask(); }

 protected:
  // Null means the key is absent, while an empty string is a stored value. The pointer refers into
  // the map and dangles once its key is deleted or the map is cleared.
  const std::string* FindSerialization(const std::string& valueKey) const override {
    auto found = values_.find(valueKey);
    return found == values_.end() ? nullptr : &found->second;
  }
  void SetSerialization(const std::string& valueKey, std::string serialization) override {
    values_[valueKey] = std::move(serialization);
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace Vantorel::Testing::MetaView
