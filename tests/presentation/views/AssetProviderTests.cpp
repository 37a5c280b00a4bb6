/*
 * Checks the way from labeled metadata to objects in a scene: metadata is loaded into a dictionary
 * by id, a template reference is picked from each entry, and a provider loads or instantiates the
 * template for an id. Tasks are stepped to their end by the host, and failures are read from the
 * finished task by their text. Instances are created in real scenes, so counting objects shows
 * whether a call left something behind.
 */
#include <gtest/gtest.h>

#include "app_core/metadata/Metadata.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/views/assets/AssetTemplateProvider.hpp"
#include "presentation/views/assets/AssetViewUtils.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/TestPaths.hpp"

namespace Vantorel::Testing::ViewsTest {
namespace {

using namespace Vantorel::View::Common;

// A badge's metadata: its id and the template that shows it.
class BadgeMetadata : public System::Metadata::Metadata {
 public:
  Engine::AssetReference<Engine::ObjectTemplate> badge;
  void Deserialize(const Engine::FieldReader& fields) override {
    // The base must read its part too: the id that keys the dictionaries is not read in this
    // class.
    Metadata::Deserialize(fields);
    fields.Read("badge", badge);
  }
};

class AssetProviderTest : public ::testing::Test {
 protected:
  // The type is registered under its data name before any test loads metadata. The constructor
  // runs for each test, so registering the same type again has to be accepted.
  AssetProviderTest() { Engine::TypeRegistry::Instance().Register<BadgeMetadata>("ViewsTestMetadata"); }

  // Steps at most 60 frames and returns the task whether it is done or not. Nothing is asserted
  // here, so callers must check its state themselves.
  template <class T>
  Engine::Task<T> Finish(Engine::Task<T> task) {
    host.StepUntil([&] { return task.IsCompleted(); }, 60);
    return task;
  }

  // Maps the id of each TestBadges entry to its badge reference and hands the result to the
  // provider as a shared, constant dictionary.
  std::shared_ptr<AssetTemplateProvider> Provider() {
    auto task = Finish(AssetViewUtils::GetAssetReferencesDictionaryFromMetadatas<BadgeMetadata, Engine::ObjectTemplate>(
        "TestBadges", [](const BadgeMetadata& metadata) { return metadata.badge; }));
    return std::make_shared<AssetTemplateProvider>(
        std::make_shared<const AssetReferenceDictionary<Engine::ObjectTemplate>>(task.GetResult()));
  }

  // Counts root objects only, so an instance created under a parent does not change the number.
  size_t SceneObjectCount() {
    size_t count = 0;
    for (const auto& scene : host.Scenes().GetLoadedScenes()) count += scene.GetRootGameObjects().size();
    return count;
  }

  EngineHost host{TestDataDir("presentation/views")};
};

TEST_F(AssetProviderTest, MetadataOfALabelAreKeyedByTheirIdAndATwinIdFailsTheLoad) {
  auto badges = Finish(AssetViewUtils::GetMetadataDictionary<BadgeMetadata>("TestBadges"));
  ASSERT_TRUE(badges.IsCompletedSuccessfully()) << FailureOf(badges);
  EXPECT_EQ(badges.GetResult().size(), 2u);
  EXPECT_EQ(badges.GetResult().at("003")->badge.RuntimeKey(), "Templates/ArcherBadge");

  // Two entries with one id fail the whole load, instead of one silently replacing the other, and
  // the text names the id concerned.
  auto twins = Finish(AssetViewUtils::GetMetadataDictionary<BadgeMetadata>("TestTwins"));
  ASSERT_TRUE(twins.IsFaulted());
  EXPECT_NE(FailureOf(twins).find("Key: 009"), std::string::npos) << FailureOf(twins);
}

TEST_F(AssetProviderTest, TheProviderAnswersExactIdsAndNamesAMissingOneExactly) {
  auto provider = Provider();
  EXPECT_TRUE(provider->HasObjectReference("002"));
  // Only the key matters here, since the reference "x" is not loaded. "Badge" is found and "badge"
  // is not, so lookups depend on upper and lower case.
  auto templates = std::make_shared<const AssetReferenceDictionary<Engine::ObjectTemplate>>(
      AssetReferenceDictionary<Engine::ObjectTemplate>{{"Badge", Engine::AssetReference<Engine::ObjectTemplate>("x")}});
  AssetReferenceProvider<Engine::ObjectTemplate> byName(templates);
  EXPECT_TRUE(byName.HasObjectReference("Badge"));
  EXPECT_FALSE(byName.HasObjectReference("badge"));

  auto missing = Finish(provider->LoadObject("404"));
  EXPECT_EQ(FailureOf(missing), "[AssetReferenceProvider] Reference for 404 not found");
  auto missingInstance = Finish(provider->InstantiateTemplate<Engine::Text>("404", nullptr));
  EXPECT_EQ(FailureOf(missingInstance), "[AssetReferenceProvider] Reference for 404 not found");
}

TEST_F(AssetProviderTest, InstancesNeedAParentOnlyWhenAskedAndAnswerTheRootsComponent) {
  auto provider = Provider();
  const size_t before = SceneObjectCount();

  // The last argument demands a parent. Without one the task still succeeds, but the flag in its
  // result is false and nothing is created, so callers have to read the flag.
  auto refused = Finish(provider->TryInstantiateTemplate("002", nullptr, true));
  ASSERT_TRUE(refused.IsCompletedSuccessfully()) << FailureOf(refused);
  EXPECT_FALSE(refused.GetResult().first);
  EXPECT_EQ(SceneObjectCount(), before);

  // When no parent is demanded, null is accepted and the instance becomes a root object, which
  // raises the count by one.
  auto atRoot = Finish(provider->TryInstantiateTemplate("002", nullptr, false));
  ASSERT_TRUE(atRoot.GetResult().first);
  EXPECT_EQ(atRoot.GetResult().second->parent(), nullptr);
  EXPECT_EQ(SceneObjectCount(), before + 1);

  auto* parent = Engine::GameObject::Create("Slot");
  auto text = Finish(provider->InstantiateTemplate<Engine::Text>("002", &parent->transform()));
  ASSERT_TRUE(text.IsCompletedSuccessfully()) << FailureOf(text);
  EXPECT_EQ(text.GetResult()->text(), "root");
  EXPECT_EQ(text.GetResult()->gameObject().parent(), parent);
}

TEST_F(AssetProviderTest, ARootWithoutTheComponentFailsAndTheInstanceStays) {
  auto provider = Provider();
  auto* parent = Engine::GameObject::Create("Slot");

  // The parent is valid and the id known, so the instance is created before the missing component
  // is noticed. The call then fails instead of answering false, and the new child stays under the
  // parent, as the count of 1 shows.
  auto text = Finish(provider->TryInstantiateTemplate<Engine::Text>("003", &parent->transform(), true));

  EXPECT_EQ(FailureOf(text), "[AssetTemplateProvider] The template 'ArcherBadge' has no component Text on its root");
  EXPECT_EQ(parent->childCount(), 1);
}

}  // namespace
}  // namespace Vantorel::Testing::ViewsTest
