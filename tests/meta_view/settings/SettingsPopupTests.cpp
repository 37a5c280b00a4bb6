// The settings and pause popups, opened through the game's own screen configurations and scenes:
// sound switches and volumes, the language, leaving and resuming a paused battle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta_view/settings/PausePopupView.hpp"
#include "meta_view/settings/SettingsPopupView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "presentation/audio/SoundPlayerWrapper.hpp"
#include "presentation/views/localization/ILocalization.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "tests/meta_view/settings/PopupBed.hpp"

namespace Vantorel::Testing::MetaScreens {
namespace {

using Calls = std::vector<std::string>;
using View::Audio::SoundPlayerWrapper;
using View::Settings::PausePopupView;
using View::Settings::SettingsPopupView;

// Each helper searches the loaded scenes by object name on every call, so nothing is held across a
// reopened popup. Call them only after Open: Named gives null for an object that is not loaded,
// and the two label helpers read straight through that pointer.
class SettingsPopup : public PopupBed {
 protected:
  Engine::Toggle* MusicToggle() { return Named<Engine::Toggle>("Music Toggle"); }
  Engine::Slider* MusicSlider() { return Named<Engine::Slider>("Music Slider"); }
  std::string MusicLabel() { return Named<Engine::Text>("Music Volume")->text(); }
  Engine::Toggle* EffectsToggle() { return Named<Engine::Toggle>("Sound effects Toggle"); }
  Engine::Slider* EffectsSlider() { return Named<Engine::Slider>("Sound effects Slider"); }
  std::string EffectsLabel() { return Named<Engine::Text>("Sound effects Volume")->text(); }
};

// The settings are written before the popup opens. Switch and volume are separate values: effects
// are turned off first and then given 0.3, and they are still expected to be off at the end.
TEST_F(SettingsPopup, ShowsTheStoredSoundSettingsWithoutChangingThem) {
  SoundPlayerWrapper::UpdateSoundGroupVolume("BGM", 0.65f);
  SoundPlayerWrapper::EnableSoundGroup("SFX", false);
  SoundPlayerWrapper::UpdateSoundGroupVolume("SFX", 0.3f);

  Open("SettingsPopup");
  ASSERT_NE(FindInScenes<SettingsPopupView>(), nullptr);
  EXPECT_EQ(Popups(), Calls{"SettingsPopup"});
  EXPECT_TRUE(MusicToggle()->isOn());
  EXPECT_FLOAT_EQ(MusicSlider()->value(), 0.65f);
  EXPECT_EQ(MusicLabel(), "65%");
  // Off, but with a volume to come back to: the switch can turn it on again.
  EXPECT_FALSE(EffectsToggle()->isOn());
  EXPECT_TRUE(EffectsToggle()->IsInteractable());
  EXPECT_EQ(EffectsLabel(), "30%");
  // These read the audio settings, not the controls. Filling a slider or switch can fire its
  // change callback, and since moving a slider up turns its group on, a popup that reacted to its
  // own set-up would switch the effects on here.
  EXPECT_FALSE(SoundPlayerWrapper::SfxSoundState());
  EXPECT_FLOAT_EQ(SoundPlayerWrapper::BGMSoundVolume(), 0.65f);
  EXPECT_FLOAT_EQ(SoundPlayerWrapper::SfxSoundVolume(), 0.3f);
}

TEST_F(SettingsPopup, MusicOffAtVolumeZeroGreysItsSwitchUntilTheSliderMovesUp) {
  // Both halves are needed for the grey switch: a group that is off but has a volume above zero
  // keeps a usable switch, as the effects do at 30%.
  SoundPlayerWrapper::EnableSoundGroup("BGM", false);
  SoundPlayerWrapper::UpdateSoundGroupVolume("BGM", 0.0f);
  Open("SettingsPopup");
  EXPECT_FALSE(MusicToggle()->isOn());
  EXPECT_FALSE(MusicToggle()->IsInteractable());
  EXPECT_EQ(MusicLabel(), "0%");

  // One slider move has to reach the stored state, the stored volume, the switch, its lock and the
  // label: 0.4 is stored as it is and shown as "40%". No frame is stepped before the checks.
  MusicSlider()->SetValue(0.4f);
  EXPECT_TRUE(SoundPlayerWrapper::BGMSoundState());
  EXPECT_TRUE(MusicToggle()->isOn());
  EXPECT_TRUE(MusicToggle()->IsInteractable());
  EXPECT_EQ(MusicLabel(), "40%");
  EXPECT_FLOAT_EQ(SoundPlayerWrapper::BGMSoundVolume(), 0.4f);
}

TEST_F(SettingsPopup, EffectsSliderAtZeroSwitchesEffectsOffAndTheSwitchTogglesThemDirectly) {
  Open("SettingsPopup");
  EffectsSlider()->SetValue(0.0f);
  EXPECT_FALSE(SoundPlayerWrapper::SfxSoundState());
  EXPECT_FALSE(EffectsToggle()->isOn());
  EXPECT_FALSE(EffectsToggle()->IsInteractable());
  EXPECT_EQ(EffectsLabel(), "0%");

  // Going back up from zero turns the effects on again, which gives the switch below an "on" state
  // to turn off.
  EffectsSlider()->SetValue(1.0f);
  EXPECT_TRUE(SoundPlayerWrapper::SfxSoundState());
  EXPECT_EQ(EffectsLabel(), "100%");
  // The switch alone changes only the state; the volume stays.
  EffectsToggle()->SetIsOn(false);
  EXPECT_FALSE(SoundPlayerWrapper::SfxSoundState());
  EXPECT_FLOAT_EQ(SoundPlayerWrapper::SfxSoundVolume(), 1.0f);
}

// Languages by code, the current one settable.
class LanguagesFake final : public BrannicGames::Localization::ILocalization {
 public:
  // The order of this list is the order in which the button is expected to cycle.
  std::vector<std::string> languages;
  std::string current;
  Engine::Event<>& OnLanguageChange() override { return change; }
  Engine::Event<const std::string&>& OnLanguageChanged() override { return changed; }
  std::string CurrentLanguage() const override { return current; }
  // Takes any code, listed or not, and raises neither event, so a view can learn of the change
  // only by reading CurrentLanguage.
  void SetCurrentLanguage(const std::string& code) override { current = code; }
  std::vector<std::string> Languages() const override { return languages; }
  std::vector<std::string> Keys() const override { return {}; }
  std::string TranslationNotFoundMessage() const override { return {}; }
  void SetTranslationNotFoundMessage(std::string) override {}
  // Every lookup, here and in the overloads, answers with the key itself, so a localised text
  // shows its key.
  std::string Get(const std::string& key) override { return key; }
  std::string GetAndFormat(const std::string& key, const std::vector<std::string>&) override { return key; }
  std::string Get(const std::string& key, const std::string&, const std::vector<std::string>&) override { return key; }
  std::string Get(const std::string& key, const std::string&, const std::string&, const std::vector<std::string>&) override {
    return key;
  }
  // The task is already complete when returned, so no frame has to pass before the text is there.
  Engine::Task<std::string> GetAsync(std::string key, std::string, std::vector<std::string>) override {
    return Engine::Tasks::FromResult(key);
  }
  Engine::Task<std::string> GetAsync(std::string key) override { return Engine::Tasks::FromResult(key); }
  bool ContainsKey(const std::string&) const override { return false; }

 private:
  Engine::Event<> change;
  Engine::Event<const std::string&> changed;
};

TEST_F(SettingsPopup, TheLanguageButtonCyclesThroughTheLanguagesInOrder) {
  auto languages = std::make_shared<LanguagesFake>();
  languages->languages = {"en", "fr", "de"};
  // Registered before the popup opens, so the fake is in place whenever the view asks for the
  // service.
  ServiceLocator::GameServices::RegisterService<BrannicGames::Localization::ILocalization>(languages);
  Open("SettingsPopup");

  struct Case {
    std::string current;
    std::string next;
  };
  // One popup serves all four rounds while the current code changes behind it without an event, so
  // each click has to read it anew. From "fr" the next is "de"; "de" is last and wraps round to
  // "en"; "pt" is not in the list and falls back to the first, "en".
  for (const Case& c : std::vector<Case>{{"fr", "de"}, {"de", "en"}, {"en", "fr"}, {"pt", "en"}}) {
    languages->current = c.current;
    Click("Language");
    EXPECT_EQ(languages->current, c.next) << "from " << c.current;
  }
}

TEST_F(SettingsPopup, TheCloseButtonClosesIt) {
  Open("SettingsPopup");
  Click("Close");
  // The popup leaves through a transition, so the list of popups is read only once that is over.
  Settle();
  EXPECT_EQ(Popups(), Calls{});
}

// Adds nothing to the bed; it gives the pause tests a suite name of their own.
class PausePopup : public SettingsPopup {};

TEST_F(PausePopup, PausesWhenItOpensAndHasNoCloseButton) {
  Open("PausePopup");
  ASSERT_NE(FindInScenes<PausePopupView>(), nullptr);
  EXPECT_EQ(record->calls, Calls{"pause"});
  EXPECT_TRUE(speed->paused);
  // Null means that no object named "Close" with a button exists in any loaded scene, active or
  // not.
  EXPECT_EQ(Named<Engine::Button>("Close"), nullptr);
}

TEST_F(PausePopup, LeavingResumesAndAbandonsTheStageBeforeTheHomeScreenOpens) {
  struct Case {
    bool ftueComplete;
    std::string home;
  };
  // The order of the rounds matters: completing the first-time flow is never undone in this test,
  // so the round that needs it incomplete has to come first.
  for (const Case& c : std::vector<Case>{{false, "HubScreen"}, {true, "StageSelectScreen"}}) {
    if (c.ftueComplete) FTUEHelper::SetFTUECompleted();
    Open("PausePopup");
    // Drops the "pause" from opening, leaving only what the Home button causes.
    record->calls.clear();
    Click("Home");
    Settle();
    // Speed, stage and hub write into the same record, which is what lets one comparison check the
    // order across three services.
    EXPECT_EQ(record->calls, (Calls{"unpause", "abandon", "panel " + c.home})) << c.home;
    EXPECT_FALSE(speed->paused);
    // The hub the switcher opens replaces the battle with its popups; here the fake leaves it.
    ScreenFlowExtensions::SceneLoaderScreenFlow::CloseScreen("PausePopup", true);
    // The next round opens the same popup, so this one has to be fully gone first.
    Settle();
  }
}

TEST_F(PausePopup, ResumeClosesThePopupAndOnlyThenRunsTheGameAgain) {
  Open("PausePopup");
  // The expected value is an empty list, so this starts as something else; otherwise the test
  // would pass even if Unpause were never called.
  Calls popupsWhenResumed = {"not resumed"};
  // Runs inside Unpause and so captures which popups are still open at that very moment, not after
  // the transition has settled.
  speed->onUnpause = [&] { popupsWhenResumed = Popups(); };
  Click("Resume");
  Settle();
  EXPECT_EQ(popupsWhenResumed, Calls{});
  EXPECT_EQ(Popups(), Calls{});
  EXPECT_EQ(record->calls, (Calls{"pause", "unpause"}));
  EXPECT_FALSE(speed->paused);
}

}  // namespace
}  // namespace Vantorel::Testing::MetaScreens
