// One content file, as the content database reads it: the JSON within the file limits, the
// entry's "$type", then the registered type's typed field reads. References to other assets
// ({"$ref": address}) resolve against the game's real content folder, so a fuzzed card can pull
// in real abilities and templates as it does in the game.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "platform/content/Asset.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/JsonReader.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

constexpr const char* kFuzzedPath = "Fuzzed.json";

class RealContentContext final : public Engine::IFieldContext {
 public:
  Engine::Object* FindLocal(std::int64_t) const override { return nullptr; }
  std::shared_ptr<Engine::Asset> LoadReferencedAsset(const std::string& address) override {
    return database_.LoadByAddress(address);
  }

 private:
  Engine::ContentDatabase database_{Engine::StoragePaths::DefaultStreamingAssetsPath()};
};

// Kept until the process ends and never destroyed: a database must go before the thread's
// list of live databases does, and a static one would outlive it.
RealContentContext& Context() {
  static RealContentContext* const context = new RealContentContext();
  return *context;
}

void LoadAsset(std::string_view text) {
  nlohmann::json json = Engine::JsonReader::Parse(text);
  if (!json.is_object()) return;
  auto type = json.find("$type");
  if (type == json.end() || !type->is_string()) return;
  std::shared_ptr<Engine::Asset> asset = Engine::TypeRegistry::Instance().CreateShared<Engine::Asset>(type->get<std::string>());
  if (!asset) return;
  Engine::FieldReader fields(json, &Context(), kFuzzedPath);
  asset->Deserialize(fields);
  fields.ReportUnreadFields({"address", "labels", "name"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantorel::Fuzz::SilenceLog();
  Vantorel::Fuzz::RegisterGameContentTypes();
  Context();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    LoadAsset(Vantorel::Fuzz::AsText(data, size));
  } catch (const std::exception&) {
    // The database turns every failure of a file into one error line naming it.
  }
  return 0;
}
