// Bundles that a remote provider supplies from where it downloaded them: here folders beside the
// test content (remote/), standing for the device's download folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/content/SceneAsset.hpp"
#include "tests/presentation/screen_flow/ScreenFlowFixture.hpp"

using BrannicGames::AssetBundleSimplified::IBundleDownloadRequest;
using BrannicGames::AssetBundleSimplified::IRemoteBundleProvider;
using Counters = std::map<std::string, int>;
using Engine::LogType;
using ::testing::ElementsAre;

namespace Vantorel::Testing::ScreenFlowTest {
namespace {

// Beside the content folder, not in it: nothing of the app's own content.
const std::filesystem::path kDownloads = TestDataDir("presentation/screen_flow").parent_path() / "remote";

// One download: fetched or not; loads the folder when asked, and reports it at once or when the
// test says so.
class FakeDownload : public IBundleDownloadRequest {
 public:
  // The content database is held by reference and must outlive the download. The two flags are
  // fixed here, so later changes to the provider's sets do not reach a download that already
  // exists.
  FakeDownload(Engine::ContentDatabase& content, std::string name, bool fetched, bool reportLater)
      : content(content), name(std::move(name)), fetched(fetched), reportLater(reportLater) {}

  bool IsBundleFetched() const override { return fetched; }
  Engine::Event<const std::shared_ptr<Engine::AssetBundle>&>& OnBundleLoaded() override { return loadedEvent; }
  // Not raised by this class, as whether the bundle is fetched is settled at construction.
  Engine::Event<>& OnBundleFetched() override { return fetchedEvent; }
  // Reads the folder straight away and keeps the bundle. With reportLater only the event is held
  // back, so Bundle() already has the bundle while listeners have heard nothing.
  void LoadBundle() override {
    ++loadCalls;
    bundle = content.LoadBundleFromFolder(AssetBundlePath());
    if (!reportLater) Report();
  }
  // May be called repeatedly, and each call passes on the bundle held at that moment, which is
  // null until LoadBundle has run.
  void Report() { loadedEvent.Invoke(bundle); }
  std::shared_ptr<Engine::AssetBundle> Bundle() const override { return bundle; }
  std::filesystem::path AssetBundlePath() const override { return kDownloads / name; }

  // Tells the two ways of loading apart: a synchronous load goes through LoadBundle and counts 1,
  // an asynchronous one reads the folder by its path and leaves 0.
  int loadCalls = 0;

 private:
  Engine::ContentDatabase& content;
  std::string name;
  bool fetched;
  bool reportLater;
  std::shared_ptr<Engine::AssetBundle> bundle;
  Engine::Event<const std::shared_ptr<Engine::AssetBundle>&> loadedEvent;
  Engine::Event<> fetchedEvent;
};

// Hands out one download per bundle name and keeps it, so repeated requests share its bundle, call
// count and listeners. A test has to fill fetched and reportLater before the first request for a
// name, because the download takes its answers from them when it is created.
class FakeRemoteBundles : public IRemoteBundleProvider {
 public:
  explicit FakeRemoteBundles(Engine::ContentDatabase& content) : content(content) {}

  bool IsRemoteBundle(const std::string& bundleName) override { return remote.count(bundleName) > 0; }
  std::shared_ptr<IBundleDownloadRequest> DownloadBundle(const std::string& bundleName, bool loadBundle) override {
    // Noted before the lookup, so repeated requests show up too. The flag is only recorded, as in
    // "dlc-pack (load)"; nothing is loaded here.
    asked.push_back(bundleName + (loadBundle ? " (load)" : ""));
    // For a new name the map inserts a null pointer, and the reference lets the assignment below
    // fill that same slot.
    auto& download = downloads[bundleName];
    if (!download) {
      download = std::make_shared<FakeDownload>(content, bundleName, fetched.count(bundleName) > 0,
                                                reportLater.count(bundleName) > 0);
    }
    return download;
  }

  // Any name outside this set, such as "popups", counts as the app's own bundle.
  std::set<std::string> remote{"dlc-pack", "dlc-art"};
  std::set<std::string> fetched;
  std::set<std::string> reportLater;
  std::vector<std::string> asked;
  std::map<std::string, std::shared_ptr<FakeDownload>> downloads;

 private:
  Engine::ContentDatabase& content;
};

class RemoteBundles : public ScreenFlowFixture {
 protected:
  RemoteBundles() {
    bundles.UnloadBundle("qv-screen-flow-configs-bundle");
    // Set before each test makes its first request, so remote names are already recognised then.
    // The log is cleared last, leaving only the test's own messages.
    bundles.SetRemoteProvider(provider);
    log.Sink().Clear();
  }
  Counters Counts() const { return bundles.GetDebugInterface().GetCurrentReferenceCounters(); }
  std::vector<std::string> Loaded() const { return bundles.GetDebugInterface().GetCurrentLoadedBundles(); }

  // The host belongs to the base class and so exists before this member is built from its content
  // database.
  std::shared_ptr<FakeRemoteBundles> provider = std::make_shared<FakeRemoteBundles>(host.Content());
};

TEST_F(RemoteBundles, ABundleNotFetchedIsAnErrorAndNothingOnBothPaths) {
  EXPECT_EQ(bundles.LoadBundle("dlc-pack"), nullptr);
  EXPECT_THAT(log.Sink().Messages(LogType::Error), ElementsAre("Remote bundle is not fetched locally"));
  EXPECT_TRUE(log.Sink().Messages(LogType::Log).empty()) << "nothing is loading";
  log.Sink().Clear();
  EXPECT_EQ(bundles.LoadAsset<Engine::SceneAsset>("dlc-pack", "DlcScene"), nullptr);
  EXPECT_THAT(log.Sink().Messages(LogType::Error), ElementsAre("Remote bundle is not fetched locally"));
  EXPECT_TRUE(Loaded().empty());
  EXPECT_TRUE(Counts().empty());
  // One request from LoadBundle and one from LoadAsset. dlc-art is missing from the list because
  // the synchronous path gives up at the main bundle, before its dependencies; the asynchronous
  // load below reports both.
  EXPECT_EQ(provider->asked, (std::vector<std::string>{"dlc-pack", "dlc-pack"})) << "asked without loading";

  log.Sink().Clear();
  auto request = bundles.LoadAssetAsync<Engine::SceneAsset>("dlc-pack", "DlcScene");
  host.StepFrames(2);
  // The request neither completes nor fails, so waiting for it with Finish would only run into the
  // frame limit. A fixed number of frames is stepped instead.
  EXPECT_TRUE(request->keepWaiting()) << "a failed bundle gives no asset";
  EXPECT_THAT(log.Sink().Messages(LogType::Error),
              ElementsAre("Remote bundle is not fetched locally", "Remote bundle is not fetched locally"))
      << "dlc-pack and its dependency dlc-art";
  EXPECT_EQ(bundles.AsyncBundleLoadsInFlight(), 0u);
  EXPECT_TRUE(Loaded().empty());

  // The app's own bundles do not go through the provider.
  provider->asked.clear();
  ASSERT_NE(bundles.LoadBundle("popups"), nullptr);
  EXPECT_TRUE(provider->asked.empty());
}

TEST_F(RemoteBundles, AFetchedBundleLoadsThroughItsRequestWithItsDependencyAndIsCached) {
  // dlc-pack needs dlc-art, so both have to be marked as fetched for a load without errors.
  provider->fetched = {"dlc-pack", "dlc-art"};
  auto bundle = bundles.LoadBundle("dlc-pack");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "dlc-pack");
  EXPECT_THAT(log.Sink().Messages(LogType::Log), ElementsAre("Loading bundle: dlc-pack"));
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"dlc-art", "dlc-pack"}));
  EXPECT_EQ(Counts(), (Counters{{"dlc-art", 1}, {"dlc-pack", 1}}));
  EXPECT_EQ(provider->downloads["dlc-pack"]->loadCalls, 1);
  EXPECT_EQ(provider->downloads["dlc-art"]->loadCalls, 1);

  // Cached: the same bundle, without a further download or load.
  provider->asked.clear();
  // Compares pointers: the cached object itself comes back, not a second bundle read from the same
  // folder.
  EXPECT_EQ(bundles.LoadBundle("dlc-pack"), bundle);
  EXPECT_NE(bundles.LoadAsset<Engine::SceneAsset>("dlc-pack", "DlcScene"), nullptr);
  EXPECT_TRUE(provider->asked.empty());
  EXPECT_EQ(provider->downloads["dlc-pack"]->loadCalls, 1);

  // Several calls have asked for dlc-pack, yet one release empties everything, because the cached
  // requests added no reference.
  bundles.UnloadBundle("dlc-pack");
  EXPECT_TRUE(Loaded().empty());
  EXPECT_TRUE(Counts().empty());
  EXPECT_TRUE(log.Sink().Messages(LogType::Error).empty());
}

TEST_F(RemoteBundles, ARemoteDependencyIsCachedWhenItsRequestReportsTheBundle) {
  provider->fetched = {"dlc-pack", "dlc-art"};
  provider->reportLater = {"dlc-art"};
  // The main bundle does not wait for a dependency that has yet to report; the load succeeds
  // without it.
  ASSERT_NE(bundles.LoadBundle("dlc-pack"), nullptr);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"dlc-pack"})) << "dlc-art has not reported yet";
  EXPECT_EQ(Counts(), (Counters{{"dlc-art", 1}, {"dlc-pack", 1}})) << "its reference is counted already";

  // The manager learns of the bundle only through this event, and then adds it to the cache. The
  // counter stays at 1, since the reference was taken when dlc-pack was loaded.
  provider->downloads["dlc-art"]->Report();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"dlc-art", "dlc-pack"}));
  EXPECT_EQ(Counts(), (Counters{{"dlc-art", 1}, {"dlc-pack", 1}})) << "cached as a dependency: no own reference";
  provider->downloads["dlc-art"]->Report();
  EXPECT_TRUE(log.Sink().Messages(LogType::Error).empty()) << "a second report is not a second bundle";

  bundles.UnloadBundle("dlc-pack");
  EXPECT_TRUE(Loaded().empty());

  // Released before its dependency reports: nothing needs it any more, so it is not kept.
  ASSERT_NE(bundles.LoadBundle("dlc-pack"), nullptr);
  // Releases the pack while dlc-art is still unreported, so the report on the next line comes too
  // late to be of use.
  bundles.UnloadBundle("dlc-pack");
  provider->downloads["dlc-art"]->Report();
  EXPECT_TRUE(Loaded().empty());
  // The comparison names an entry of 0, as a map without dlc-art would not be equal.
  EXPECT_EQ(Counts(), (Counters{{"dlc-art", 0}})) << "the released reference, as for a file dependency";
}

TEST_F(RemoteBundles, ADependencyNotFetchedIsAnErrorAndTheBundleLoadsWithoutIt) {
  provider->fetched = {"dlc-pack"};
  // Unlike a main bundle that is not fetched, a dependency that is not fetched costs one error and
  // the caller still gets its bundle.
  ASSERT_NE(bundles.LoadBundle("dlc-pack"), nullptr);
  EXPECT_THAT(log.Sink().Messages(LogType::Error), ElementsAre("Remote bundle is not fetched locally"));
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"dlc-pack"}));
}

TEST_F(RemoteBundles, AnAsyncLoadReadsTheFetchedBundleFromTheRequestsPath) {
  provider->fetched = {"dlc-pack", "dlc-art"};
  auto request = bundles.LoadAssetAsync<Engine::SceneAsset>("dlc-pack", "DlcScene");
  // The pack and its dependency each have a load of their own, which makes two.
  EXPECT_EQ(bundles.AsyncBundleLoadsInFlight(), 2u);
  // The asset can be read only once its bundle is there, so the request needs more than the
  // bundle's own load.
  host.StepFrames(2);
  ASSERT_FALSE(request->keepWaiting());
  ASSERT_NE(request->Asset(), nullptr);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"dlc-art", "dlc-pack"}));
  EXPECT_EQ(Counts(), (Counters{{"dlc-art", 1}, {"dlc-pack", 1}}));
  EXPECT_EQ(provider->downloads["dlc-pack"]->loadCalls, 0) << "the loader reads the folder itself";
  EXPECT_TRUE(log.Sink().Messages(LogType::Error).empty());

  // Its scene loads by name like a shipped one.
  bundles.UnloadBundle("dlc-pack");
  // The bundle was just released, so this request has to load it again before the scene can start.
  // Finish waits for the whole chain.
  auto scene = bundles.LoadScene("dlc-pack", "DlcScene", Engine::LoadSceneMode::Additive);
  Finish(scene->Completion());
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"DlcScene"}));
}

}  // namespace
}  // namespace Vantorel::Testing::ScreenFlowTest
