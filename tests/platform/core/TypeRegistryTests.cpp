#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/content/Asset.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::TypeRegistry;
using Vantorel::Testing::EngineHost;

namespace {

class IGraphTask {
 public:
  virtual ~IGraphTask() = default;
  virtual std::string Describe() const = 0;
};

// A second base first, so that the interface sits at an offset inside the object.
class Counted {
 public:
  virtual ~Counted() = default;
  int count = 7;
};

class SelectorTask : public Counted, public IGraphTask {
 public:
  // Out of line: GCC 12 at -O3 crashes (internal compiler error) on this class when the
  // override is inline and called through the interface.
  std::string Describe() const override;
};

std::string SelectorTask::Describe() const { return "selector " + std::to_string(count); }

class Spinner : public Engine::Behaviour {};
class OtherSpinner : public Engine::Behaviour {};

void RegisterTypes(TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, SelectorTask);
  ENGINE_REGISTER_TYPE(registry, Spinner);
}

}  // namespace

TEST(TypeRegistry, BuildsRegisteredTypesByNameAsTheirBasesOnly) {
  TypeRegistry& registry = TypeRegistry::Instance();
  RegisterTypes(registry);
  RegisterTypes(registry);  // twice is harmless

  std::unique_ptr<IGraphTask> task = registry.Create<IGraphTask>("SelectorTask");
  ASSERT_TRUE(task);
  EXPECT_EQ(task->Describe(), "selector 7");
  std::shared_ptr<Counted> counted = registry.CreateShared<Counted>("SelectorTask");
  ASSERT_TRUE(counted);
  EXPECT_EQ(counted->count, 7);
  EXPECT_FALSE(registry.Create<Engine::Component>("SelectorTask")) << "not a component";
  EXPECT_FALSE(registry.CreateShared<Engine::Asset>("Spinner")) << "not an asset";
  EXPECT_FALSE(registry.Create<IGraphTask>("NoSuchType"));
  EXPECT_EQ(registry.NameOf<SelectorTask>(), "SelectorTask");
  EXPECT_TRUE(registry.Find("Spinner")->IsComponent());
  EXPECT_FALSE(registry.Find("SelectorTask")->IsComponent());
}

TEST(TypeRegistry, RefusesConflictingNamesAndOperationsOfUnknownTypes) {
  TypeRegistry& registry = TypeRegistry::Instance();
  RegisterTypes(registry);
  EXPECT_THROW(registry.Register<OtherSpinner>("Spinner"), std::logic_error);
  EXPECT_THROW(registry.Register<Spinner>("Spinner2"), std::logic_error);
  EXPECT_THROW(registry.RegisterOperation("Spin", &OtherSpinner::StopAllRoutines), std::logic_error);

  EngineHost host;
  Engine::GameObject* object = Engine::GameObject::Create("Wheel");
  EXPECT_NE(dynamic_cast<Spinner*>(object->AddComponent("Spinner")), nullptr);
  EXPECT_NE(object->GetComponent("Spinner"), nullptr);
  EXPECT_THROW(object->AddComponent("SelectorTask"), std::invalid_argument);
  EXPECT_THROW(object->AddComponent("NoSuchType"), std::invalid_argument);
}
