// One content file, read as the content database reads a file: the JSON within the file limits,
// the entry's "$type", then the registered type's typed field reads. References to other assets
// ({"$ref": address}) resolve against the game's real content folder, so a fuzzed card can pull
// in real abilities and templates as it does in the game. The objects of a template or a scene
// are also built (the typed reads of their components), awakened, and destroyed at the end of
// a frame.
//
// A fresh database per input would index the whole content folder every time (a hundredth of
// the speed), so the file is read here with the database's own steps instead.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/JsonReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/content/ObjectTreeBuilder.hpp"
#include "platform/content/SceneAsset.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

constexpr const char* kFuzzedPath = "Fuzzed.json";

// The real content, with a frame loop and a scene to build objects in. Made once and never
// destroyed: a static database would outlive the thread's list of live databases it leaves on
// destruction.
struct Game {
  static constexpr double kStep = 1.0 / 60.0;
  Engine::ManualClock clock;
  Engine::FrameLoop loop{clock};
  Engine::ContentDatabase content{Engine::StoragePaths::DefaultStreamingAssetsPath()};
  Engine::SceneManager scenes{loop};

  void Step() {
    clock.Advance(kStep);
    loop.Step(kStep);
  }
};

Game& TheGame() {
  static Game* const game = new Game();
  return *game;
}

class RealContentContext final : public Engine::IFieldContext {
 public:
  Engine::Object* FindLocal(std::int64_t) const override { return nullptr; }
  std::shared_ptr<Engine::Asset> LoadReferencedAsset(const std::string& address) override {
    return TheGame().content.LoadByAddress(address);
  }
};

void BuildAwakenAndDestroy(const nlohmann::json& objects) {
  Game& game = TheGame();
  Engine::ObjectTreeBuilder builder(&game.content, kFuzzedPath);
  std::vector<Engine::GameObject*> roots;
  try {
    roots = builder.Build(game.scenes, objects, game.scenes.GetActiveScene());
  } catch (const Engine::ContentException&) {
    // Refused with the object, component and field named; nothing built is left behind.
  }
  for (Engine::GameObject* root : roots) {
    game.scenes.Awaken(*root);
    Engine::Object::Destroy(root);
  }
  game.Step();
}

void LoadAsset(std::string_view text) {
  nlohmann::json json = Engine::JsonReader::Parse(text);
  if (!json.is_object()) return;
  auto type = json.find("$type");
  if (type == json.end() || !type->is_string()) return;
  std::shared_ptr<Engine::Asset> asset =
      Engine::TypeRegistry::Instance().CreateShared<Engine::Asset>(type->get<std::string>());
  if (!asset) return;
  RealContentContext context;
  Engine::FieldReader fields(json, &context, kFuzzedPath);
  asset->Deserialize(fields);
  fields.ReportUnreadFields({"address", "labels", "name"});
  if (auto* objectTemplate = dynamic_cast<const Engine::ObjectTemplate*>(asset.get())) {
    BuildAwakenAndDestroy(nlohmann::json::array({objectTemplate->Root()}));
  } else if (auto* scene = dynamic_cast<const Engine::SceneAsset*>(asset.get())) {
    BuildAwakenAndDestroy(scene->Objects());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantorel::Fuzz::SilenceLog();
  Vantorel::Fuzz::RegisterGameContentTypes();
  TheGame();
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
