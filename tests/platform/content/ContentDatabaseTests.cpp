/*
 * Exercises loading assets from folders of JSON files by label, by address, by resource path and
 * from bundles. Each test writes its files first and builds an EngineHost on the folder
 * afterwards, because the folder is indexed while the host is being built. Asynchronous loads
 * finish only when StepFrame runs the frame loop, so their results are checked after that call,
 * while Resources and bundle calls give their result directly. Failures are compared by message
 * text, so rewording a message breaks a test here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/content/AssetBundle.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/Resources.hpp"
#include "platform/log/Log.hpp"
#include "tests/platform/content/ContentTestTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TaskFailure.hpp"

using Engine::ContentException;
using Engine::Task;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::FailureOf;
using namespace Vantorel::Testing::ContentTest;

namespace {

// Builds the JSON text of a TestStageConfig. The comma before the extra members is added only when
// there are some, because a trailing comma would not parse.
std::string Stage(const std::string& address, const std::string& fields = "") {
  return "{\"$type\": \"TestStageConfig\", \"address\": \"" + address + "\"" + (fields.empty() ? "" : ", " + fields) + "}";
}

}  // namespace

TEST(ContentDatabase, LabelLoadsDeliverInAddressOrderThenComplete) {
  ContentFolder folder;
  // The files are written in the order C, A, B, and B lies in another folder. Neither the writing
  // order nor the path order, which would put Other/b.json first, gives the expected A, B, C.
  folder.Write("Stages/c.json", Stage("Stages/C", "\"labels\": [\"StageConfigs\"], \"order\": 3"));
  folder.Write("Stages/a.json", Stage("Stages/A", "\"labels\": [\"StageConfigs\"], \"order\": 1"));
  folder.Write("Other/b.json", Stage("Stages/B", "\"labels\": [\"Extra\", \"StageConfigs\"], \"order\": 2"));
  // Carries the same label but another type, so a load of TestStageConfig has to pass over it
  // rather than fail.
  folder.Write("Cards/x.json", R"({"$type": "CardConfig", "address": "Cards/X", "labels": ["StageConfigs"]})");
  folder.Write("Stages/unlabelled.json", Stage("Stages/U", "\"order\": 9"));
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);

  std::vector<std::string> arrivals;
  // The callback runs once for each delivered asset. It holds arrivals by reference, so that
  // vector must stay alive until StepFrame has completed the task.
  auto task = host.Content().LoadAssetsAsync<TestStageConfig>(
      "StageConfigs", [&](const std::shared_ptr<TestStageConfig>& stage) { arrivals.push_back(stage->address()); });
  EXPECT_FALSE(task.IsCompleted()) << "loads complete on the frame loop";
  host.StepFrame();
  // Ends the test on failure, since GetResult below throws for a failed task.
  ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
  EXPECT_EQ(arrivals, (std::vector<std::string>{"Stages/A", "Stages/B", "Stages/C"}));
  const auto& stages = task.GetResult();
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[1]->order, 2);
  // The name is the file name without its extension, which is why it is a lower-case b although
  // the address ends in B.
  EXPECT_EQ(stages[1]->name(), "b");
  EXPECT_EQ(stages[1]->path(), "Other/b.json");

  // Loaded again: the same shared instances, in the same order.
  auto again = host.Content().LoadAssetsAsync<TestStageConfig>("StageConfigs");
  auto single = host.Content().LoadAssetAsync<TestStageConfig>("Stages/B");
  host.StepFrame();
  // The elements are shared pointers, so equality here means the same objects and not just equal
  // fields.
  EXPECT_EQ(again.GetResult(), stages);
  EXPECT_EQ(single.GetResult(), stages[1]);

  // A label that matches nothing fails the task instead of giving an empty list.
  auto none = host.Content().LoadAssetsAsync<TestStageConfig>("Nothing");
  host.StepFrame();
  EXPECT_EQ(FailureOf(none), "Unable to load assets with label 'Nothing': no asset of type 'TestStageConfig' has this label");
}

TEST(ContentDatabase, FailedLoadsNameTheAddressAndTheReason) {
  ContentFolder folder;
  folder.Write("Stages/a.json", Stage("A", "\"order\": 1"));
  // C refers to D, whose order is text. The failure in D therefore has to travel up through C, and
  // the expected message nests one reason inside the other.
  folder.Write("Stages/c.json", Stage("C", R"("next": {"$ref": "D"})"));
  folder.Write("Stages/d.json", Stage("D", R"("order": "bad")"));
  folder.Write("Misc/u.json", R"({"$type": "Unregistered", "address": "U"})");
  folder.Write("Misc/h.json", R"({"$type": "Health", "address": "H"})");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  struct Case {
    std::string address;
    std::string expected;
  };
  const Case cases[] = {
      {"Nope", "Unable to load asset with address 'Nope': not found"},
      {"U", "Unable to load asset with address 'U': Misc/u.json: the type 'Unregistered' is not registered"},
      {"H", "Unable to load asset with address 'H': Misc/h.json: the type 'Health' is not an asset type"},
      {"C", "Unable to load asset with address 'C': Stages/c.json: field 'next': Unable to load asset with address "
            "'D': Stages/d.json: field 'order': expected a whole number, got \"bad\""},
  };
  for (const auto& c : cases) {
    auto task = host.Content().LoadAssetAsync<TestStageConfig>(c.address);
    host.StepFrame();
    EXPECT_EQ(FailureOf(task), c.expected);
    // Taking the result of a failed task throws, so a caller that skips the state check still
    // learns of the failure.
    EXPECT_THROW(task.GetResult(), ContentException);
  }
  auto wrongType = host.Content().LoadAssetAsync<CardConfig>("A");
  // A default reference has no key, so its message cannot quote an address as the others do.
  auto noKey = host.Content().LoadAssetAsync(Engine::AssetReference<TestStageConfig>());
  host.StepFrame();
  EXPECT_EQ(FailureOf(wrongType), "Unable to load asset with address 'A': it is a 'TestStageConfig', not a 'CardConfig'");
  EXPECT_EQ(FailureOf(noKey), "Unable to load asset: the reference holds no asset id");

  // A load still waiting when its database goes away fails instead of hanging.
  auto own = std::make_unique<Engine::ContentDatabase>(folder.Path());
  auto orphan = own->LoadAssetAsync<TestStageConfig>("A");
  // No frame has run yet, so the load is still pending at this point. The task outlives the
  // database and has to carry the failure on its own.
  own.reset();
  host.StepFrame();
  EXPECT_EQ(FailureOf(orphan), "Unable to load asset with address 'A': the content database was shut down");
}

TEST(ContentDatabase, FieldsOfTheWrongKindNameTheFileAndField) {
  struct Case {
    std::string fields;
    std::string expected;  // after "Unable to load asset with address 'S': Stages/s.json: "
  };
  // Items are counted from 0, so the text in [1, "x"] is item 1. The number 99999999999 is whole
  // but too large for an int, which makes it out of range rather than of the wrong kind.
  const Case cases[] = {
      {R"("order": "3")", "field 'order': expected a whole number, got \"3\""},
      {R"("order": 2.5)", "field 'order': expected a whole number, got 2.5"},
      {R"("order": 99999999999)", "field 'order': the number 99999999999 is out of range"},
      {R"("title": 7)", "field 'title': expected a string, got 7"},
      {R"("role": "Healer")", "field 'role': \"Healer\" is not a value of Vantorel::Testing::ContentTest::Role"},
      {R"("role": 1.5)", "field 'role': expected a whole number, got 1.5"},
      {R"("waves": [1, "x"])", "field 'waves', item 1: expected a number, got \"x\""},
      {R"("waves": 4)", "field 'waves': expected a list, got 4"},
      {R"("next": "Stages/Other")", "field 'next': expected {\"$ref\": \"<address>\"} or null, got \"Stages/Other\""},
      {R"("next": {"$ref": "Missing"})", "field 'next': Unable to load asset with address 'Missing': not found"},
      {R"("sequel": 3)", "field 'sequel': expected an address string, got 3"},
  };
  for (const auto& c : cases) {
    // Every case writes the same path and address, so each gets its own folder, and its own host
    // to index it.
    ContentFolder folder;
    folder.Write("Stages/s.json", Stage("S", c.fields));
    EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
    auto task = host.Content().LoadAssetAsync<TestStageConfig>("S");
    host.StepFrame();
    EXPECT_EQ(FailureOf(task), "Unable to load asset with address 'S': Stages/s.json: " + c.expected);
  }

  ContentFolder folder;
  // The misspelt ordr must not fail the load, and the waves list mixes a fraction with a whole
  // number, both of which become floats.
  folder.Write("Stages/s.json", Stage("S", R"("ordr": 3, "$comment": "designer note", "waves": [0.5, 2], "role": "Ranged")"));
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  // Capturing starts after the host is built, which keeps any startup messages out of the list
  // compared below.
  Engine::ScopedLogCapture capture;
  auto task = host.Content().LoadAssetAsync<TestStageConfig>("S");
  host.StepFrame();
  ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
  EXPECT_EQ(task.GetResult()->waves, (std::vector<float>{0.5f, 2.0f}));
  EXPECT_EQ(task.GetResult()->role, Role::Ranged);
  // Comparing the whole list also shows that $comment is accepted without a warning.
  EXPECT_EQ(capture->Messages(Engine::LogType::Warning),
            (std::vector<std::string>{"Stages/s.json: unknown field 'ordr' is ignored"}));
}

TEST(ContentDatabase, MalformedFilesAreLoggedOnceAndSkipped) {
  // The outer object counts as one level. With 63 arrays inside it the depth is 64, the deepest
  // that is accepted, and with 64 arrays it is 65, which is refused.
  std::string deep64 = R"({"$type": "CardConfig", "x": )" + std::string(63, '[') + std::string(63, ']') + "}";
  std::string deep65 = R"({"$type": "CardConfig", "x": )" + std::string(64, '[') + std::string(64, ']') + "}";
  // The padding alone is 4 * 1024 * 1024 = 4194304 bytes, exactly the limit, so the JSON around it
  // pushes the file over.
  std::string huge = R"({"$type": "CardConfig", "pad": ")" + std::string(4 * 1024 * 1024, 'x') + "\"}";
  struct Case {
    std::string file;
    std::string text;
    std::string reason;  // the start of the reason
  };
  const std::vector<Case> bad = {
      {"Config/NotJson.json", R"({"$type": )", "[json.exception.parse_error.101] parse error"},
      {"Config/Array.json", "[]", "the file does not hold a JSON object"},
      {"Config/NoType.json", R"({"name": "x"})", "missing \"$type\""},
      {"Config/NumberType.json", R"({"$type": 5})", "\"$type\" must be a type name"},
      {"Config/BadLabels.json", R"({"$type": "CardConfig", "labels": "StageConfigs"})", "\"labels\" must be a list of strings"},
      {"Config/Deep.json", deep65, "nested deeper than 64 levels"},
      {"Config/Huge.json", huge, "larger than 4194304 bytes"},
  };
  ContentFolder folder;
  for (const auto& c : bad) folder.Write(c.file, c.text);
  folder.Write("Config/Good.json", R"({"$type": "CardConfig", "address": "Good"})");
  folder.Write("Config/Deep64.json", deep64);
  // Has no .json extension, so it must neither be indexed nor add an error to the count below.
  folder.Write("Config/notes.txt", "not content");

  // The capture has to exist before the host, because bad files are logged during the host's
  // construction.
  Engine::ScopedLogCapture capture;
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto errors = capture->Messages(Engine::LogType::Error);
  // Together with the search below this holds the errors to one for each bad file: a second line
  // about the same file would change the count.
  ASSERT_EQ(errors.size(), bad.size());
  for (const auto& c : bad) {
    std::string prefix = "Skipping content file '" + c.file + "': " + c.reason;
    bool found = false;
    // With position 0, rfind can match only at the start of the line, so this is a starts-with
    // test. Searching all lines leaves the order of the errors open.
    for (const auto& line : errors) found = found || line.rfind(prefix, 0) == 0;
    EXPECT_TRUE(found) << prefix;
  }
  // The two well-formed files remain, in path order. Deep64.json gives no address and is indexed
  // all the same.
  ASSERT_EQ(host.Content().Entries().size(), 2u);
  EXPECT_EQ(host.Content().Entries()[0].path, "Config/Deep64.json");
  EXPECT_NE(host.Content().FindByAddress("Good"), nullptr);
}

TEST(ContentDatabase, AssetReferencesResolveToTheSharedInstancesAndRefuseCycles) {
  ContentFolder folder;
  // A names B in two ways: next is resolved while A loads, whereas sequel only keeps the address
  // for a later load.
  folder.Write("Stages/a.json", Stage("A", R"("next": {"$ref": "B"}, "sequel": "B")"));
  folder.Write("Stages/b.json", Stage("B", R"("next": {"$ref": "C"})"));
  folder.Write("Stages/c.json", Stage("C"));
  folder.Write("Loop/x.json", Stage("X", R"("next": {"$ref": "Y"})"));
  folder.Write("Loop/y.json", Stage("Y", R"("next": {"$ref": "X"})"));
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto a = host.Content().LoadAssetAsync<TestStageConfig>("A");
  auto c = host.Content().LoadAssetAsync<TestStageConfig>("C");
  host.StepFrame();
  ASSERT_TRUE(a.IsCompletedSuccessfully()) << FailureOf(a);
  auto stageA = a.GetResult();
  ASSERT_TRUE(stageA->next);
  // C is reached here through A and B, and was also loaded directly; both ways must end at one
  // object.
  EXPECT_EQ(stageA->next->next, c.GetResult()) << "one shared instance per file";
  EXPECT_TRUE(stageA->sequel.RuntimeKeyIsValid());
  // B's data has no sequel, so its reference stays without a key.
  EXPECT_FALSE(stageA->next->sequel.RuntimeKeyIsValid());

  // Loading through the reference must give the instance that next already holds, not a second
  // copy of B.
  auto b = host.Content().LoadAssetAsync(stageA->sequel);
  auto loop = host.Content().LoadAssetAsync<TestStageConfig>("X");
  host.StepFrame();
  EXPECT_EQ(b.GetResult(), stageA->next);
  // Each hop adds its file and field to the message, so it reads X, then Y, then X again, where
  // the load finds that X is already in progress.
  EXPECT_EQ(FailureOf(loop),
            "Unable to load asset with address 'X': Loop/x.json: field 'next': Unable to load asset with address 'Y': "
            "Loop/y.json: field 'next': Unable to load asset with address 'X': Loop/x.json: a chain of references "
            "leads back to it");

  Engine::ScopedLogCapture capture;
  // C was loaded by address once, so the first Release has a load to match and the second does
  // not. B's reference to C does not count as a load, or there would be no warning.
  host.Content().Release("C");
  host.Content().Release("C");
  EXPECT_EQ(capture->Messages(Engine::LogType::Warning),
            (std::vector<std::string>{"Release of 'Stages/c.json' without a load to match it"}));
}

TEST(Resources, LoadsByPathUnderResourcesInPathOrder) {
  ContentFolder folder;
  folder.Write("Resources/BuildConfig/b.json", R"({"$type": "TestBuildConfig"})");
  folder.Write("Resources/BuildConfig/a.json", R"({"$type": "TestBuildConfig"})");
  folder.Write("Resources/BuildConfig/sub/c.json", R"({"$type": "TestBuildConfig"})");
  // Lies in the requested folder but has another type, so LoadAll has to leave it out.
  folder.Write("Resources/BuildConfig/card.json", R"({"$type": "CardConfig"})");
  // Its path begins with the same letters as the folder BuildConfig but is not inside it, so a
  // plain prefix comparison would wrongly include it.
  folder.Write("Resources/BuildConfigExtra.json", R"({"$type": "TestBuildConfig"})");
  folder.Write("Resources/PackageVersionInfos.json", R"({"$type": "TestPackageVersionAccess", "address": "R"})");
  folder.Write("Resources/Broken.json", R"({"$type": "Unregistered"})");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);

  std::vector<std::string> paths;
  // Resources takes no database as an argument, so the host built above has to be alive for these
  // calls. The file b.json was written first, yet a.json is expected first.
  for (const auto& config : Engine::Resources::LoadAll<TestBuildConfig>("BuildConfig")) paths.push_back(config->path());
  EXPECT_EQ(paths, (std::vector<std::string>{"Resources/BuildConfig/a.json", "Resources/BuildConfig/b.json",
                                             "Resources/BuildConfig/sub/c.json"}));
  // The path is given without the leading Resources/ and without .json. An asset of another type
  // and a path with no file both give null instead of throwing.
  EXPECT_NE(Engine::Resources::Load<TestPackageVersionAccess>("PackageVersionInfos"), nullptr);
  EXPECT_EQ(Engine::Resources::Load<TestBuildConfig>("PackageVersionInfos"), nullptr);
  EXPECT_EQ(Engine::Resources::Load<TestBuildConfig>("Missing"), nullptr);

  Engine::ScopedLogCapture capture;
  // A file that exists but cannot be built also gives null, and this time the reason goes to the
  // error log.
  EXPECT_EQ(Engine::Resources::Load<TestBuildConfig>("Broken"), nullptr);
  EXPECT_EQ(capture->Messages(Engine::LogType::Error),
            (std::vector<std::string>{
                "Unable to load resource 'Resources/Broken.json': Resources/Broken.json: the type 'Unregistered' is not registered"}));

  // The file does give the address R, yet being under Resources keeps it out of address lookups.
  auto byAddress = host.Content().LoadAssetAsync<TestPackageVersionAccess>("R");
  host.StepFrame();
  EXPECT_EQ(FailureOf(byAddress), "Unable to load asset with address 'R': not found") << "resources are not addressable";
}

TEST(AssetBundle, LoadsFromItsManifestAndStaysInsideItsFolder) {
  ContentFolder folder;
  const std::string root = "Bundles/Android/";
  // The manifest order Dash, Card, Blink differs from the path order, so the checks below can tell
  // which of the two is kept.
  folder.Write(root + "modular-mechanic/manifest.json",
               R"({"$type": "AssetBundleManifest", "assets": ["Mechanics/Dash.json", "Mechanics/Card.json",
                   "Mechanics/Blink.json"], "dependencies": ["shared"]})");
  folder.Write(root + "modular-mechanic/Mechanics/Dash.json", Stage("Dash", "\"order\": 1"));
  folder.Write(root + "modular-mechanic/Mechanics/Card.json", R"({"$type": "CardConfig"})");
  folder.Write(root + "modular-mechanic/Mechanics/Blink.json", Stage("Blink", "\"order\": 2"));
  // The target exists, so the refusal has to come from its place outside the bundle's folder and
  // not from a missing file.
  folder.Write(root + "escape/manifest.json", R"({"assets": ["../modular-mechanic/Mechanics/Dash.json"]})");
  folder.Write(root + "absolute/manifest.json", R"({"assets": ["/etc/hostname"]})");
  folder.Write(root + "incomplete/manifest.json", R"({"assets": ["Missing.json"]})");
  folder.Write(root + "nomanifest/Thing.json", R"({"$type": "CardConfig"})");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto& content = host.Content();
  EXPECT_TRUE(content.Entries().empty()) << "bundles are indexed when loaded";
  EXPECT_EQ(content.FindByAddress("Dash"), nullptr);

  auto bundle = content.LoadBundle("modular-mechanic");
  // No bundle called shared was written and the load still succeeds: dependencies are reported by
  // name, not loaded.
  EXPECT_EQ(bundle->dependencies(), (std::vector<std::string>{"shared"}));
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"Mechanics/Dash.json", "Mechanics/Card.json", "Mechanics/Blink.json"}));
  // Card.json is left out by type, and Dash comes before Blink as in the manifest.
  auto stages = bundle->LoadAllAssets<TestStageConfig>();
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[0]->order, 1);
  EXPECT_EQ(stages[1]->order, 2);
  EXPECT_EQ(bundle->LoadAllAssets<TestStageConfig>(), stages);
  // A bundle that is already loaded cannot be loaded again until Unload has been called. After
  // that the old handle refuses to load, and the name can be loaded anew.
  EXPECT_THROW(content.LoadBundle("modular-mechanic"), ContentException);
  bundle->Unload();
  EXPECT_THROW(bundle->LoadAllAssets<TestStageConfig>(), ContentException);
  EXPECT_EQ(content.LoadBundle("modular-mechanic")->LoadAllAssets<CardConfig>().size(), 1u);

  struct Case {
    std::string name;
    std::string expected;  // the start of the message
  };
  // The path ../Android/modular-mechanic would lead to a real bundle, so it shows that a name is
  // refused for its form even where the folder exists.
  const Case cases[] = {
      {"", "Unable to load bundle '': not a bundle name"},
      {"..", "Unable to load bundle '..': not a bundle name"},
      {"../Android/modular-mechanic", "Unable to load bundle '../Android/modular-mechanic': not a bundle name"},
      {"missing", "Unable to load bundle 'missing': not found"},
      {"escape", "Unable to load bundle 'escape': '../modular-mechanic/Mechanics/Dash.json' is outside the bundle"},
      {"absolute", "Unable to load bundle 'absolute': '/etc/hostname' is outside the bundle"},
      {"incomplete", "Unable to load bundle 'incomplete': 'Missing.json' cannot be read"},
      {"nomanifest", "Unable to load bundle 'nomanifest': manifest.json cannot be read"},
  };
  for (const auto& c : cases) {
    try {
      content.LoadBundle(c.name);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const ContentException& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.expected, 0), 0u) << error.what();
    }
  }
}
