// The device preferences file: the bytes are written as preferences.json in a scratch data
// folder, loaded afresh, and every key the file names (and a few it may not) is read with each
// typed getter.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/Preferences.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

// The keys under "values", found without the store's own reading so that the store is asked
// about exactly what the file holds.
std::vector<std::string> KeysIn(std::string_view text) {
  std::vector<std::string> keys = {"", "missing", "values", "version"};
  nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (!root.is_object()) return keys;
  auto values = root.find("values");
  if (values == root.end() || !values->is_object()) return keys;
  for (auto it = values->begin(); it != values->end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantorel::Fuzz::SilenceLog();
  Engine::StoragePaths::SetPersistentDataPath(Vantorel::Fuzz::ScratchFolder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = Vantorel::Fuzz::AsText(data, size);
  {
    std::ofstream file(Vantorel::Fuzz::ScratchFolder() / Engine::Preferences::kFileName,
                       std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  Engine::Preferences::Reload();
  for (const std::string& key : KeysIn(text)) {
    Engine::Preferences::HasKey(key);
    Engine::Preferences::GetString(key, "default");
    Engine::Preferences::GetInt(key, -1);
    Engine::Preferences::GetFloat(key, -1.0f);
  }
  return 0;
}
