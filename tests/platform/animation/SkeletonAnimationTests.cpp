/*
 * Tests the skeleton component inside a running engine and the loading of skeleton files.
 * SkeletonRenderTest steps whole frames and reads back the draw commands or the playback state.
 * SkeletonContent writes JSON into a temporary folder, starts an engine on it and loads by
 * address, so a broken file shows up as a ContentException whose text is compared. Both use the
 * engine's own types only.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/animation/SkeletonAnimation.hpp"
#include "platform/animation/SkeletonData.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/loop/Time.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/platform/animation/TestSkeletons.hpp"
#include "tests/platform/render/RenderTestScene.hpp"
#include "tests/support/TempFolder.hpp"

using Engine::Color;
using Engine::GameObject;
using Engine::SkeletonAnimation;
using Engine::Vector2;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::TempFolder;
using Vantorel::Testing::Animation::MakeTestSkeleton;
using Vantorel::Testing::Render::CommandsOf;
using Vantorel::Testing::Render::CornersNear;

namespace {

// The render tests' camera and window, on an engine without the game's types: the engine's
// own tests prove it works alone.
class SkeletonRenderTest : public ::testing::Test {
 protected:
  // host_ is a member and so exists before this body runs, which lets the camera be created here.
  // Screen and sorting layers are static state, reset before and after each test so that none
  // inherits another's settings.
  SkeletonRenderTest() {
    Engine::Screen::Reset();
    Engine::SortingLayers::Reset();
    GameObject::Create("Main Camera")->AddComponent<Engine::Camera>()->transform().SetPosition({0, 0, -10});
  }
  ~SkeletonRenderTest() override {
    Engine::Screen::Reset();
    Engine::SortingLayers::Reset();
  }
  // Each call advances the game by one frame, so changes made to a skeleton show in the next
  // call's commands.
  const Engine::DrawList& Frame() {
    host_.StepFrame();
    return Engine::RenderWorld::Current().LastFrame();
  }

  EngineHost host_{Engine::StoragePaths::DefaultStreamingAssetsPath(), EngineHost::Types::EngineOnly};
};

// The data is set before returning because the tests use skeleton() and state() straight away.
SkeletonAnimation* MakeSkeleton() {
  auto* animation = GameObject::Create("Unit")->AddComponent<SkeletonAnimation>();
  animation->SetSkeletonData(MakeTestSkeleton());
  return animation;
}

}  // namespace

TEST_F(SkeletonRenderTest, ASkeletonDrawsItsSlotsBackToFrontAtTheirBonesTintedAndMirrored) {
  auto* animation = MakeSkeleton();
  animation->skeleton()->color = Color{1, 0.5f, 0.5f, 1};
  auto commands = CommandsOf(Frame(), animation);
  ASSERT_EQ(commands.size(), 2U);
  EXPECT_EQ(commands[0]->image, "Art/Shadow.svg");
  // The tint multiplies the slot's own colour: black stays black, and alpha stays 0.5 x 1.
  EXPECT_EQ(commands[0]->color, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(commands[1]->image, "Art/Arm.svg");
  EXPECT_EQ(commands[1]->color, (Color{1, 0.5f, 0.5f, 1}));
  // The arm's bone stands one unit (96 pixels) above the origin at pixel (270, 480).
  EXPECT_TRUE(CornersNear(*commands[1], {Vector2{222, 528}, Vector2{318, 528}, Vector2{318, 624}, Vector2{222, 624}}));

  animation->skeleton()->scaleX = -1;
  commands = CommandsOf(Frame(), animation);
  ASSERT_EQ(commands.size(), 2U);
  // Mirroring is about the skeleton's own x, pixel 270: 222 (270 - 48) and 318 (270 + 48) change
  // places while the heights stay. The corners keep their order, so a flipped image is told apart
  // from an unflipped one in the same place.
  EXPECT_TRUE(CornersNear(*commands[1], {Vector2{318, 528}, Vector2{222, 528}, Vector2{222, 624}, Vector2{318, 624}}));
}

TEST_F(SkeletonRenderTest, ASkeletonAdvancesByScaledFrameTimeTimesItsOwnTimeScale) {
  auto* animation = MakeSkeleton();
  int hits = 0;
  animation->state()->OnEvent.Add([&](Engine::TrackEntry&, const Engine::AnimationEventData&) { ++hits; });
  animation->state()->SetAnimation(0, "Swing", false);
  animation->timeScale = 2;
  // "Hit" at 0.5 s of the animation: 0.25 s of game time at time scale 2, i.e. frame 15 at 60 fps.
  host_.StepFrames(14);
  // 14 frames make 14 / 60 x 2 = 0.467 s of animation, still before the hit.
  EXPECT_EQ(hits, 0);
  host_.StepFrames(1);
  // The 15th frame lands on 0.5 s, and an event exactly at the end of a step counts as reached.
  EXPECT_EQ(hits, 1);
  // Game time stopped: the skeleton stands still.
  Engine::Time::SetTimeScale(0);
  host_.StepFrames(60);
  // The scale is static, so it is put back before the check, whatever the outcome.
  Engine::Time::SetTimeScale(1);
  EXPECT_NEAR(animation->state()->GetCurrent(0)->trackTime(), 0.5f, 1e-3f);
}

namespace {

class SkeletonContent : public ::testing::Test {
 protected:
  void Write(const std::string& relative, const std::string& text) const {
    auto path = folder_.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it. An existing file is replaced, which lets one test write several versions.
    std::ofstream(path, std::ios::binary) << text;
  }
  // Both arguments are pasted in as JSON arrays. The bones need one named "arm", since the slot
  // refers to it.
  void WriteSkeleton(const std::string& bones, const std::string& animations) const {
    Write("Art/Arm.svg", "<svg/>");
    Write("Art/Arm.json", R"({"$type": "Sprite", "address": "Art/Arm", "image": "Arm.svg", "size": [1, 1]})");
    Write("Skeletons/Unit.json", R"({"$type": "SkeletonData", "address": "Skeletons/Unit", "bones": )" + bones +
                                     R"(, "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}],
          "skins": [{"name": "default", "attachments": [{"slot": "arm", "name": "arm", "sprite": "Art/Arm"}]}, {"name": "T2", "attachments": []}],
          "animations": )" + animations + "}");
  }
  std::shared_ptr<Engine::SkeletonData> Load() {
    // The old engine is destroyed first; assigning the new one directly would have two alive for a
    // moment. A fresh engine also reads the files as they are now.
    host_.reset();
    host_ = std::make_unique<EngineHost>(folder_.Path(), EngineHost::Types::EngineOnly);
    // Null when the address holds something other than skeleton data.
    return std::dynamic_pointer_cast<Engine::SkeletonData>(host_->Content().LoadByAddress("Skeletons/Unit"));
  }

  // Declared before host_ so that it is destroyed after it, and the engine never outlives its
  // content folder.
  TempFolder folder_;
  std::unique_ptr<EngineHost> host_;
};

const char* const kBones = R"([{"name": "root"}, {"name": "arm", "parent": "root", "position": [0, 1]}])";
const char* const kSwing =
    R"([{"name": "Swing", "duration": 1, "bones": [{"bone": "arm", "keys": [{"time": 0}, {"time": 1, "rotation": 90, "curve": "stepped"}]}],
        "events": [{"name": "Hit", "time": 0.5}]}])";

}  // namespace

TEST_F(SkeletonContent, ASkeletonFileLoadsWithItsBonesSkinsAnimationsAndEvents) {
  WriteSkeleton(kBones, kSwing);
  Write("Templates/Unit.json", R"({"$type": "ObjectTemplate", "address": "Templates/Unit", "root": {"name": "Unit", "components": [
          {"$type": "SkeletonAnimation", "skeletonData": "Skeletons/Unit", "initialSkin": "T2", "animationName": "Swing", "loop": false}]}})");
  // Has to come before the template is loaded, because it creates the host_ used below.
  auto data = Load();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->bones().size(), 2U);
  // A parent is stored as an index into bones(), here 0 for "root".
  EXPECT_EQ(data->bones()[1].parent, 0);
  const auto* swing = data->FindAnimation("Swing");
  ASSERT_NE(swing, nullptr);
  ASSERT_EQ(swing->events.size(), 1U);
  EXPECT_EQ(swing->events[0].name, "Hit");
  EXPECT_TRUE(swing->bones[0].keys[1].stepped);

  auto objectTemplate = std::dynamic_pointer_cast<Engine::ObjectTemplate>(host_->Content().LoadByAddress("Templates/Unit"));
  ASSERT_NE(objectTemplate, nullptr);
  auto* animation = objectTemplate->Instantiate()->GetComponent<SkeletonAnimation>();
  ASSERT_NE(animation, nullptr);
  ASSERT_NE(animation->skeleton(), nullptr);
  // No frame has been stepped, so the skin and the animation named in the template must already be
  // in place after Instantiate.
  EXPECT_EQ(animation->skeleton()->skinName(), "T2");
  EXPECT_EQ(animation->state()->GetCurrent(0)->AnimationName(), "Swing");
}

TEST_F(SkeletonContent, ABrokenSkeletonFileFailsToLoadWithItsReason) {
  struct Case {
    const char* name;
    std::string bones;
    std::string animations;
    const char* reason;
  };
  // Each case breaks one rule and keeps the rest valid. The duplicate case, for example, still
  // lists "arm", so that the slot's reference is not what fails.
  const Case cases[] = {
      {"parent after child", R"([{"name": "arm", "parent": "root"}, {"name": "root"}])", "[]", "must come after its parent"},
      {"twice the same bone", R"([{"name": "root"}, {"name": "root"}, {"name": "arm"}])", "[]", "listed twice"},
      {"event after the end", kBones, R"([{"name": "Swing", "duration": 1, "events": [{"name": "Hit", "time": 1.5}]}])",
       "lies outside its duration"},
      {"keys out of order", kBones,
       R"([{"name": "Swing", "duration": 1, "bones": [{"bone": "arm", "keys": [{"time": 0.5}, {"time": 0.2}]}]}])", "time order"},
      {"no duration", kBones, R"([{"name": "Swing"}])", "duration above 0"},
      {"unknown curve", kBones, R"([{"name": "Swing", "duration": 1, "bones": [{"bone": "arm", "keys": [{"time": 0, "curve": "bezier"}]}]}])",
       "\"linear\" or \"stepped\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSkeleton(c.bones, c.animations);
    try {
      Load();
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "loaded";
    } catch (const Engine::ContentException& error) {
      // Looks for a fragment, so the message may say more around the reason.
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

// Skeletons load on the main thread: one far larger than a unit's (20,000 bones) fails at once
// with the bound, before any bone is added, and one at the bounds still loads.
TEST_F(SkeletonContent, ASkeletonBeyondItsBoundsFailsToLoadAndOneAtThemLoads) {
  // Builds a single line of descent. A count of 4 gives root, arm, b2 under arm and b3 under b2,
  // so from b2 on the number in a name is also the bone's index. Counts below 2 still give two
  // bones.
  auto chain = [](size_t count) {
    std::string bones = R"([{"name": "root"}, {"name": "arm", "parent": "root"})";
    for (size_t i = 2; i < count; ++i)
      bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": ")" + (i == 2 ? std::string("arm") : "b" + std::to_string(i - 1)) + "\"}";
    return bones + "]";
  };
  WriteSkeleton(chain(20000), "[]");
  try {
    Load();
    ADD_FAILURE() << "loaded";
  } catch (const Engine::ContentException& error) {
    // The full count in the message shows that the size was checked up front, not when bone 257
    // was reached.
    EXPECT_NE(std::string(error.what()).find("the skeleton has 20000 bones, more than it may have (256)"), std::string::npos)
        << error.what();
  }

  // kSwing moves "arm", which the chain always contains, so the animation loads as well.
  WriteSkeleton(chain(Engine::SkeletonData::MostBones), kSwing);
  auto data = Load();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->bones().size(), Engine::SkeletonData::MostBones);
  // With 256 bones the last index is 255, and its parent is the bone just before it.
  EXPECT_EQ(data->FindBone("b255"), 255);
  EXPECT_EQ(data->bones()[255].parent, 254);

  auto bone = [](std::string name) {
    Engine::BoneData made;
    made.name = std::move(name);
    return made;
  };
  // The same bound holds for data built in code, but there it is reported as
  // std::invalid_argument, not as a ContentException.
  Engine::SkeletonData built;
  // Fills the skeleton to exactly the bound without an exception; only the bone after that is
  // refused.
  for (size_t i = 0; i < Engine::SkeletonData::MostBones; ++i) built.AddBone(bone("b" + std::to_string(i)));
  EXPECT_THROW(built.AddBone(bone("one more")), std::invalid_argument);
}
