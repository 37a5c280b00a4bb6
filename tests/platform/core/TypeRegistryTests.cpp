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

// A component and an asset with bases before and after their engine root, so that each cast
// has a pointer to adjust.
class TaskRunner : public Counted, public Engine::Behaviour, public IGraphTask {
 public:
  std::string Describe() const override;
};
std::string TaskRunner::Describe() const { return "runner"; }

class TaskAsset : public Counted, public Engine::Asset, public IGraphTask {
 public:
  std::string Describe() const override;
};
std::string TaskAsset::Describe() const { return "asset"; }

void RegisterTypes(TypeRegistry& registry) {
  // Neither an Object nor an Asset: it names what it is built as.
  registry.Register<SelectorTask, IGraphTask, Counted>("SelectorTask");
  ENGINE_REGISTER_TYPE(registry, Spinner);
  ENGINE_REGISTER_TYPE(registry, TaskRunner);
  ENGINE_REGISTER_TYPE(registry, TaskAsset);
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

namespace {

// One cast of a fresh instance of a registered type, and where it must land: the instance seen
// as Base through static_cast from its own type, or null.
struct CastCase {
  const char* type;
  const char* base;
  void* (*cast)(const Engine::TypeInfo& info, void* raw);
  void* (*expected)(void* raw);
};

template <class Base>
void* CastTo(const Engine::TypeInfo& info, void* raw) {
  return const_cast<void*>(static_cast<const void*>(info.Cast<Base>(raw)));
}
template <class T, class Base>
void* LandsOn(void* raw) {
  return const_cast<void*>(static_cast<const void*>(static_cast<Base*>(static_cast<T*>(raw))));
}
void* Null(void*) { return nullptr; }

}  // namespace

TEST(TypeRegistry, CastsAnInstanceToEachBaseItReachesAndToNoOther) {
  TypeRegistry& registry = TypeRegistry::Instance();
  RegisterTypes(registry);
  const CastCase cases[] = {
      // A component: any public base, through its Object root.
      {"TaskRunner", "itself", &CastTo<TaskRunner>, &LandsOn<TaskRunner, TaskRunner>},
      {"TaskRunner", "Component", &CastTo<Engine::Component>, &LandsOn<TaskRunner, Engine::Component>},
      {"TaskRunner", "Behaviour", &CastTo<Engine::Behaviour>, &LandsOn<TaskRunner, Engine::Behaviour>},
      {"TaskRunner", "Object", &CastTo<Engine::Object>, &LandsOn<TaskRunner, Engine::Object>},
      {"TaskRunner", "const Object", &CastTo<const Engine::Object>, &LandsOn<TaskRunner, const Engine::Object>},
      {"TaskRunner", "interface", &CastTo<IGraphTask>, &LandsOn<TaskRunner, IGraphTask>},
      {"TaskRunner", "first base", &CastTo<Counted>, &LandsOn<TaskRunner, Counted>},
      {"TaskRunner", "Asset", &CastTo<Engine::Asset>, &Null},
      {"TaskRunner", "another component", &CastTo<Spinner>, &Null},
      {"TaskRunner", "a type beside it", &CastTo<SelectorTask>, &Null},
      {"Spinner", "Component", &CastTo<Engine::Component>, &LandsOn<Spinner, Engine::Component>},
      {"Spinner", "an interface it lacks", &CastTo<IGraphTask>, &Null},
      // An asset: any public base, through its Reflected root.
      {"TaskAsset", "Asset", &CastTo<Engine::Asset>, &LandsOn<TaskAsset, Engine::Asset>},
      {"TaskAsset", "itself", &CastTo<TaskAsset>, &LandsOn<TaskAsset, TaskAsset>},
      {"TaskAsset", "interface", &CastTo<IGraphTask>, &LandsOn<TaskAsset, IGraphTask>},
      {"TaskAsset", "first base", &CastTo<Counted>, &LandsOn<TaskAsset, Counted>},
      {"TaskAsset", "Component", &CastTo<Engine::Component>, &Null},
      {"TaskAsset", "Object", &CastTo<Engine::Object>, &Null},
      // Neither: the bases it named.
      {"SelectorTask", "named interface", &CastTo<IGraphTask>, &LandsOn<SelectorTask, IGraphTask>},
      {"SelectorTask", "named first base", &CastTo<Counted>, &LandsOn<SelectorTask, Counted>},
      {"SelectorTask", "itself", &CastTo<SelectorTask>, &LandsOn<SelectorTask, SelectorTask>},
      {"SelectorTask", "Component", &CastTo<Engine::Component>, &Null},
      {"SelectorTask", "Asset", &CastTo<Engine::Asset>, &Null},
  };
  for (const CastCase& row : cases) {
    SCOPED_TRACE(std::string(row.type) + " as " + row.base);
    const Engine::TypeInfo* info = registry.Find(row.type);
    ASSERT_NE(info, nullptr);
    void* raw = info->CreateRaw();
    EXPECT_EQ(row.cast(*info, raw), row.expected(raw));
    EXPECT_EQ(row.cast(*info, nullptr), nullptr);
    info->DestroyRaw(raw);
  }

  // Built whole by name: the interface's calls reach the instance, whatever its root.
  for (const char* name : {"TaskRunner", "TaskAsset", "SelectorTask"}) {
    std::shared_ptr<IGraphTask> task = registry.CreateShared<IGraphTask>(name);
    ASSERT_TRUE(task) << name;
    EXPECT_NE(task->Describe(), "") << name;
  }
  EXPECT_FALSE(registry.Find("TaskRunner ")) << "names match exactly";
  EXPECT_FALSE(registry.CreateShared<IGraphTask>("UnregisteredTask"));
  EXPECT_FALSE(registry.Create<Engine::Component>("UnregisteredTask"));
}
