#pragma once

#include <string>

#include "meta_view/settings/SettingsPopupView.hpp"

namespace Vantorel::View::Settings {

// The settings popup over a paused battle, with two more buttons: resume, and leave the stage.
// It pauses the game when it is created; the game runs again only through those two buttons.
// It has no close button of its own and the back key leaves it alone.
//   {"$type": "PausePopupView", "homeButton": {"$id": 20}, "resumeButton": {"$id": 21}, ...}
class PausePopupView : public SettingsPopupView {
 public:
  std::string SceneName() const override { return "PausePopup"; }
  void Setup() override;

  void PauseGame();
  // Resumes the game, then abandons the stage; the home button then opens its screen.
  void QuitToHubScreen();
  void ResumeGame();

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  void SetupNavigationButtons();

  Engine::Ref<Engine::Button> homeButton;
  Engine::Ref<Engine::Button> resumeButton;
};

}  // namespace Vantorel::View::Settings
