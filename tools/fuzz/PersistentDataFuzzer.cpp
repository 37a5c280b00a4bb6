// Stored values of the persistent data: the bytes are the JSON text of one stored value, read
// back with every type the game reads (and the integer widths and kinds next to them). An
// unreadable value gives false and the type's default, with one error line.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "persistence/database/IPersistentData.hpp"
#include "platform/async/Task.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

enum class StoredEnum : std::uint8_t { First, Second };

// One stored value in memory: the typed reads are those of the database-backed store, which
// looks its texts up in the same way.
class OneStoredValue final : public BrannicGames::IPersistentData {
 public:
  static inline const std::string Key = "fuzzed";

  explicit OneStoredValue(std::string text) : text_(std::move(text)) {}

  bool HasValue(const std::string& valueKey) const override { return valueKey == Key; }
  void DeleteValue(const std::string&) override {}
  void Clear() override {}
  Engine::Task<void> Reset() override { return Engine::Tasks::CompletedTask(); }

 protected:
  const std::string* FindSerialization(const std::string& valueKey) const override {
    return valueKey == Key ? &text_ : nullptr;
  }
  void SetSerialization(const std::string&, std::string) override {}

 private:
  std::string text_;
};

template <class... T>
void ReadAs(const OneStoredValue& store) {
  (store.GetValue<T>(OneStoredValue::Key, T{}), ...);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantorel::Fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const OneStoredValue store{std::string(Vantorel::Fuzz::AsText(data, size))};
  ReadAs<bool, int, std::int64_t, std::uint8_t, std::int16_t, std::uint32_t, std::uint64_t, float, double,
         std::string, StoredEnum, std::vector<std::string>, std::vector<int>, std::map<std::string, std::int64_t>>(store);
  return 0;
}
