/*
 * Opens popups in a stepped engine host and checks what the player would see: label texts,
 * sprites, button events and the selected object. The fixture registers a localisation service
 * with a switchable language and loads one popup description, whose labels are keys that become
 * texts when the popup opens. Tests open the popup by a direct call, through a navigation graph
 * node or through a button component. Opening and closing take frames, so each check on a scene
 * comes only after a task has finished or some frames have been stepped.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/content/ContentDatabase.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/navigation/NavigationGraph.hpp"
#include "presentation/screen_flow/AddressablePopup.hpp"
#include "presentation/screen_flow/OpenPopup.hpp"
#include "presentation/screen_flow/OpenPopupButton.hpp"
#include "presentation/screen_flow/OpenPopupNode.hpp"
#include "presentation/views/localization/ILocalization.hpp"
#include "tests/presentation/navigation/NavigationFixture.hpp"

namespace Vantorel::Testing::Navigation {
namespace {

using Vantorel::OpenPopup;
using Vantorel::UIPopupInfo;
using Engine::UINavigation::UIPopup;

// Two languages of the popup's keys.
class TwoLanguageLocalization : public BrannicGames::Localization::ILocalization {
 public:
  Engine::Event<>& OnLanguageChange() override { return change_; }
  Engine::Event<const std::string&>& OnLanguageChanged() override { return changed_; }
  std::string CurrentLanguage() const override { return language_; }
  // Stores the code without raising either event, so nothing already on screen is told. The new
  // language shows only in texts fetched afterwards.
  void SetCurrentLanguage(const std::string& code) override { language_ = code; }
  std::vector<std::string> Languages() const override { return {"en", "fr"}; }
  std::vector<std::string> Keys() const override { return {"reward_title", "reward_body"}; }
  std::string TranslationNotFoundMessage() const override { return "?"; }
  void SetTranslationNotFoundMessage(std::string) override {}
  // Joins language and key with a slash: "en" and "reward_title" give "en/reward_title", which
  // finds "Reward". An unknown language or key gives "?" instead of an exception.
  std::string Get(const std::string& key) override {
    static const std::map<std::string, std::string> texts = {{"en/reward_title", "Reward"},
                                                            {"en/reward_body", "You found a chest"},
                                                            {"fr/reward_title", "Récompense"},
                                                            {"fr/reward_body", "Tu as trouvé un coffre"}};
    auto found = texts.find(language_ + "/" + key);
    return found == texts.end() ? "?" : found->second;
  }
  // The overloads with arguments drop them and come down to the plain lookup by key.
  std::string GetAndFormat(const std::string& key, const std::vector<std::string>&) override { return Get(key); }
  std::string Get(const std::string& key, const std::string&, const std::vector<std::string>&) override {
    return Get(key);
  }
  std::string Get(const std::string& key, const std::string&, const std::string&,
                  const std::vector<std::string>&) override {
    return Get(key);
  }
  // The text is looked up during the call, so a language switch made while the caller waits does
  // not change the result.
  Engine::Task<std::string> GetAsync(std::string key, std::string, std::vector<std::string>) override {
    return Engine::Tasks::FromResult(Get(key));
  }
  Engine::Task<std::string> GetAsync(std::string key) override { return Engine::Tasks::FromResult(Get(key)); }
  // A prefix test: a backward search from position 0 can match only at the start. A plain label
  // such as "Hello" is therefore no key.
  bool ContainsKey(const std::string& key) const override { return key.rfind("reward_", 0) == 0; }

 private:
  Engine::Event<> change_;
  Engine::Event<const std::string&> changed_;
  std::string language_ = "en";
};

class PopupOpenerTest : public NavigationFixture {
 protected:
  // The base constructor has run by now, so the host can step frames. Finish waits for the
  // description, which lets each test use info straight away.
  PopupOpenerTest() {
    ServiceLocator::GameServices::RegisterService<BrannicGames::Localization::ILocalization>(localization);
    info = Finish(host.Content().LoadAssetAsync<UIPopupInfo>("Popups/RewardPopupInfo"));
  }
  // The texts the popup's two labels show.
  static std::vector<std::string> Shown(const UIPopup& popup) {
    // Texts keep the order in which the components are found, and the comparisons depend on it:
    // the title first, then the body.
    std::vector<std::string> texts;
    for (auto* text : popup.gameObject().GetComponentsInChildren<Engine::Text>()) texts.push_back(text->text());
    return texts;
  }

  // The component of type T on the loaded object with that name.
  template <class T>
  T* On(const std::string& objectName) const {
    for (T* component : host.Scenes().FindObjectsOfType<T>(true)) {
      if (component->gameObject().name() == objectName) return component;
    }
    // ADD_FAILURE marks the test as failed but lets the function go on to its return; FAIL would
    // return without a value, which a function with a pointer result cannot do.
    ADD_FAILURE() << "no " << objectName;
    return nullptr;
  }

  // Kept under its concrete type beside the registration, so that a test can switch the language
  // of the very object the popups ask.
  std::shared_ptr<TwoLanguageLocalization> localization = std::make_shared<TwoLanguageLocalization>();
  std::shared_ptr<UIPopupInfo> info;
};

// Opens one description twice with a language switch between. Had the first opening written its
// translations back into the description, the second would look up "Reward" as a key and show "?".
// That is why the last check wants the labels still to be keys.
TEST_F(PopupOpenerTest, LocalisesTheLabelsAgainOnEveryOpening) {
  UIPopup* popup = Finish(OpenPopup::Open(info, true));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"Reward", "You found a chest"}));

  popup->Hide();  // the default on-hidden callback closes the popup's scene
  // Closing needs frames to unload the scene. The old popup pointer belongs to that scene, so it
  // is assigned anew by the next opening before it is used again.
  host.StepFrames(3);
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/RewardPopup"));

  localization->SetCurrentLanguage("fr");
  popup = Finish(OpenPopup::Open(info, true));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"Récompense", "Tu as trouvé un coffre"}));
  EXPECT_EQ(info->Labels, (std::vector<std::string>{"reward_title", "reward_body"}));
}

TEST_F(PopupOpenerTest, PlainLabelsAreShownAsTheyAre) {
  // "reward_title" is also a known key, so showing it unchanged proves that no lookup took place;
  // a lookup would have given "Reward".
  UIPopup* popup = Finish(OpenPopup::Open("Scenes/RewardPopup", false, {"reward_title", "Hello"}, {}, {}, true));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"reward_title", "Hello"}));
}

TEST_F(PopupOpenerTest, ASceneWithoutAPopupGivesNullWithAWarning) {
  // The scene exists but holds no UIPopup. The task still completes, with null as its result, so
  // callers have to check the popup before using it.
  EXPECT_EQ(Finish(Vantorel::AddressablePopup::GetFromAddressable("Scenes/EmptyPopup", true)), nullptr);
  EXPECT_TRUE(log->Contains("[UIPopup] GetFromAddressable(Scenes/EmptyPopup) - couldn't find UIPopup Component in Scene"));
  EXPECT_EQ(Finish(Vantorel::AddressablePopup::GetFromAddressable("", true)), nullptr);
}

// The popup node opens its popup from the description; hiding the popup closes it and goes back.
TEST_F(PopupOpenerTest, APopupNodeGoesBackWhenItsPopupIsHidden) {
  // Declared before the graph that is built with it, so it is destroyed after the graph.
  Engine::UINavigation::NavigationSignals signals;
  // Two nodes in a circle: hub moves to reward on the signal "Reward", and reward names hub as the
  // target of its back-button output.
  auto graph = Engine::UINavigation::NavigationGraph::Parse(R"({"Nodes": [
      {"Id": "hub", "Type": "HoldActiveSceneNode", "SceneAddressKey": "Scenes/A",
       "Outputs": [{"Trigger": 1, "Signal": "Reward", "Next": "reward"}]},
      {"Id": "reward", "Type": "OpenPopupNode", "PopupInfoAddressKey": "Popups/RewardPopupInfo", "CanGoBack": true,
       "Outputs": [{"Trigger": 2, "BackButton": true, "Next": "hub"}]}]})",
                                                            signals);
  graph->Start();
  host.StepFrames(3);
  signals.signal.Invoke("Reward");
  host.StepFrames(5);
  ASSERT_EQ(graph->current()->id(), "reward");
  // The id check above has stopped the test if another node is current, so the cast meets the node
  // declared as OpenPopupNode.
  auto* node = dynamic_cast<Vantorel::OpenPopupNode*>(graph->current());
  ASSERT_NE(node->popup, nullptr);
  // The JSON gives this node only the description's address; the scene key was filled in from the
  // description.
  EXPECT_EQ(node->SceneAddressKey, "Scenes/RewardPopup");
  EXPECT_EQ(Shown(*node->popup), (std::vector<std::string>{"Reward", "You found a chest"}));

  // A back-button port is not how a popup node leaves.
  signals.button.Invoke(Engine::UINavigation::ButtonSignal{"", "", true});
  host.StepFrames(3);
  EXPECT_EQ(graph->current()->id(), "reward");

  // Hiding is the way out of this node. The popup goes away with its scene, so the checks that
  // follow look at the graph and the loader and no longer at the popup.
  node->popup->Hide();
  host.StepFrames(3);
  EXPECT_EQ(graph->current()->id(), "hub");
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/RewardPopup"));
}

TEST_F(PopupOpenerTest, TheDescriptionsSpritesGoToThePopupsImages) {
  UIPopup* popup = Finish(OpenPopup::Open(info, true));
  ASSERT_NE(popup, nullptr);
  // Reads the image in the loaded scene, found by its object name, so the check covers what is
  // shown and not merely the description's field.
  EXPECT_EQ(On<Engine::Image>("Icon")->sprite().address, "Icons/Reward");
}

// A button that opens its own popup: the component's fields give the texts, the sprite and the
// event of the popup's first button; the second button gets no event.
TEST_F(PopupOpenerTest, AnOpenPopupButtonOpensItsPopupWithSpritesAndButtonEvents) {
  // Additive, so the scenes already loaded stay. Waiting for the load matters because On searches
  // only objects that exist.
  Finish(host.Scenes().LoadSceneAsync("Scenes/Opener", Engine::LoadSceneMode::Additive));
  auto* opener = On<Vantorel::OpenPopupButton>("OpenReward");
  ASSERT_NE(opener, nullptr);
  ASSERT_TRUE(opener->button);
  opener->button->onClick().Invoke();
  // A click hands back no task to wait for, so a fixed number of frames gives the popup time to
  // open.
  host.StepFrames(5);
  ASSERT_TRUE(Loader().IsSceneLoaded("Scenes/RewardPopup"));
  UIPopup* popup = On<UIPopup>("Popup");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  // These texts differ from the description's "Reward" and "You found a chest", so they come from
  // the button component.
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"Daily chest", "Open it now"}));
  EXPECT_EQ(On<Engine::Image>("Icon")->sprite().address, "Icons/Chest");

  // Cancel has to be clicked first: after Confirm the toggle is on, and a Cancel that wrongly
  // carried the same event could go unnoticed.
  auto* claimed = On<Engine::Toggle>("Claimed");
  On<Engine::Button>("Cancel")->onClick().Invoke();
  EXPECT_FALSE(claimed->isOn());
  On<Engine::Button>("Confirm")->onClick().Invoke();
  EXPECT_TRUE(claimed->isOn());

  // Giving the events again replaces them rather than adding a second call per click.
  popup->SetButtonEvents(opener->OnClickEvents);
  EXPECT_EQ(On<Engine::Button>("Confirm")->onClick().ListenerCount(), 1u);
}

// Whatever the player had selected before the popup came up is selected again once it closes,
// even when the popup's own button was selected meanwhile.
TEST_F(PopupOpenerTest, ClosingSelectsAgainWhatWasSelectedBeforeTheOpening) {
  Engine::GameObject* before = nullptr;
  for (Engine::GameObject* root : host.Scenes().GetActiveScene().GetRootGameObjects()) {
    if (root->name() == "StartRoot") before = root;
  }
  ASSERT_NE(before, nullptr);
  // Must come before the opening, since this is the selection the popup has to bring back.
  host.Events().SetSelectedGameObject(before);
  UIPopup* popup = Finish(OpenPopup::Open(info, true));
  ASSERT_NE(popup, nullptr);
  // Moves the selection to a button that disappears with the popup's scene. Simply leaving the
  // selection alone on closing could not pass the last check.
  host.Events().SetSelectedGameObject(&On<Engine::Button>("Confirm")->gameObject());

  popup->Hide();
  host.StepFrames(3);
  EXPECT_FALSE(Loader().IsSceneLoaded("Scenes/RewardPopup"));
  EXPECT_EQ(host.Events().currentSelectedGameObject(), before);
}

}  // namespace
}  // namespace Vantorel::Testing::Navigation
