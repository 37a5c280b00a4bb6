/*
 * Supplies small types whose Deserialize methods copy JSON fields into public members, where a
 * test can compare them directly. Constructing a ContentFolder registers them, and its Write calls
 * then lay out the files on which a test builds its host.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/content/AssetReference.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/runtime/PlatformTypes.hpp"
#include "platform/text/EnumNames.hpp"
#include "tests/support/TempFolder.hpp"

// Asset and component types the content tests build from data, and a folder to write data to.
namespace Vantorel::Testing::ContentTest {

enum class Role { Tank = 0, Melee = 1, Ranged = 2 };
// These are the texts by which data names a role; a text outside the list is refused with a
// content error.
ENGINE_ENUM_NAMES(Role, {Role::Tank, "Tank"}, {Role::Melee, "Melee"}, {Role::Ranged, "Ranged"});

class TestStageConfig : public Engine::Asset {
 public:
  int order = 0;
  std::string title;
  Role role = Role::Tank;
  std::vector<float> waves;
  // Filled while this asset loads and shares ownership of its target, unlike sequel, which holds
  // an address to load later.
  std::shared_ptr<TestStageConfig> next;
  Engine::AssetReference<TestStageConfig> sequel;

  // The results of Read are ignored, so each field may be left out of the data. A new member that
  // data should set needs its own Read call here.
  void Deserialize(const Engine::FieldReader& fields) override {
    fields.Read("order", order);
    fields.Read("title", title);
    fields.Read("role", role);
    fields.Read("waves", waves);
    fields.Read("next", next);
    fields.Read("sequel", sequel);
  }
};

class CardConfig : public Engine::Asset {};
// Named apart from the game's own assets: a test program that starts the game registers its types in
// the same process-wide registry.
class TestBuildConfig : public Engine::Asset {};
class TestPackageVersionAccess : public Engine::Asset {};

class Health : public Engine::Behaviour {
 public:
  int max = 0;
  // Tells three outcomes apart: -1 means Awake never ran, 0 that it ran before a non-zero max was
  // read, and the value of max that the fields came first.
  int maxSeenInAwake = -1;
  Engine::Ref<Engine::Behaviour> bar;
  std::shared_ptr<TestStageConfig> stage;

  void Deserialize(const Engine::FieldReader& fields) override {
    fields.Read("max", max);
    fields.Read("bar", bar);
    fields.Read("stage", stage);
  }

 protected:
  void Awake() override { maxSeenInAwake = max; }
};

class HealthBar : public Engine::Behaviour {
 public:
  std::string label;
  Engine::Ref<Health> owner;
  Engine::Ref<Engine::GameObject> frame;

  void Deserialize(const Engine::FieldReader& fields) override {
    fields.Read("label", label);
    fields.Read("owner", owner);
    fields.Read("frame", frame);
  }
};

class Counter : public Engine::Behaviour {
 public:
  int total = 0;
  std::string text;
  // Keeps the calls in order with their arguments, so Reset followed by Add(5) leaves "Reset" and
  // "Add 5".
  std::vector<std::string> calls;
  Engine::Ref<Counter> peer;

  void Add(int amount) {
    total += amount;
    calls.push_back("Add " + std::to_string(amount));
  }
  void SetText(const std::string& value) {
    text = value;
    calls.push_back("SetText " + value);
  }
  void Reset() {
    total = 0;
    calls.push_back("Reset");
  }
  // A null argument is allowed: it clears peer and is recorded as "Link none".
  void Link(Counter* other) {
    peer = other;
    calls.push_back(std::string("Link ") + (other ? other->name() : "none"));
  }
  void Deserialize(const Engine::FieldReader& fields) override { fields.Read("peer", peer); }
};

// Named apart from the engine's own UI Button, which the platform types register.
class WiredButton : public Engine::Behaviour {
 public:
  Engine::WiredEvent<> onClick;
  Engine::WiredEvent<int> onValue;

  void Deserialize(const Engine::FieldReader& fields) override {
    fields.Read("onClick", onClick);
    fields.Read("onValue", onValue);
  }
};

// Runs again for each ContentFolder a program creates, so the registry has to accept repeated
// registration of the same type.
inline void RegisterTypes() {
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Engine::RegisterPlatformTypes(registry);
  ENGINE_REGISTER_TYPE(registry, TestStageConfig);
  ENGINE_REGISTER_TYPE(registry, CardConfig);
  ENGINE_REGISTER_TYPE(registry, TestBuildConfig);
  ENGINE_REGISTER_TYPE(registry, TestPackageVersionAccess);
  ENGINE_REGISTER_TYPE(registry, Health);
  ENGINE_REGISTER_TYPE(registry, HealthBar);
  ENGINE_REGISTER_TYPE(registry, Counter);
  ENGINE_REGISTER_TYPE(registry, WiredButton);
  // Makes these Counter methods available by name, covering an int, a string, no argument and a
  // component pointer.
  registry.RegisterOperation("Add", &Counter::Add);
  registry.RegisterOperation("SetText", &Counter::SetText);
  registry.RegisterOperation("Reset", &Counter::Reset);
  registry.RegisterOperation("Link", &Counter::Link);
}

// A temporary content root.
class ContentFolder {
 public:
  ContentFolder() { RegisterTypes(); }
  // Creates the parent folders first, since ofstream does not create them. Binary mode keeps the
  // byte count equal to the text, which the size limit test depends on, and the temporary stream
  // closes the file before Write returns.
  void Write(const std::string& relative, const std::string& text) const {
    auto path = folder_.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TempFolder folder_;
};

}  // namespace Vantorel::Testing::ContentTest
