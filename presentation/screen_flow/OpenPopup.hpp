#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/ui/UiSprite.hpp"
#include "platform/ui/navigation/UIPopup.hpp"
#include "presentation/screen_flow/UIPopupInfo.hpp"

namespace Vantorel {

// Stored numbers.
enum class PopupInfoSource { Custom = 100, UIPopupInfo = 200 };

// Opens a popup whose scene is loaded by address, described by a UIPopupInfo asset or by the
// component's own fields.
class OpenPopup : public Engine::Behaviour {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  Engine::Task<Engine::UINavigation::UIPopup*> Open();
  static Engine::Task<Engine::UINavigation::UIPopup*> Open(const std::shared_ptr<UIPopupInfo>& uiPopupInfo,
                                                          bool setDefaultOnHiddenCallback);
  // Loads the popup's scene, gives the popup its texts, sprites and button events and shows it;
  // null when the scene has no popup.
  static Engine::Task<Engine::UINavigation::UIPopup*> Open(std::string popupAddressableKey, bool localizedLabels,
                                                          std::vector<std::string> labels,
                                                          std::vector<Engine::UiSprite> images,
                                                          std::vector<Engine::WiredEvent<>> onClickEvents,
                                                          bool setDefaultOnHiddenCallback);

  // With `localized`, the labels are localisation keys translated now (SetLocalizedTexts).
  static void SetTexts(Engine::UINavigation::UIPopup& popup, const std::vector<std::string>& labels, bool localized);
  // Each key translated; an empty entry stays empty. The keys themselves are left as they are,
  // so every opening translates them again in the language of that moment.
  static void SetLocalizedTexts(Engine::UINavigation::UIPopup& popup, const std::vector<std::string>& localizationKeys);

  PopupInfoSource infoSource = PopupInfoSource::UIPopupInfo;
  std::shared_ptr<UIPopupInfo> uiPopupInfo;
  std::string PopupSceneAddressKey;
  bool LocalizedLabels = false;
  std::vector<std::string> Labels;
  std::vector<Engine::UiSprite> Images;
  std::vector<Engine::WiredEvent<>> OnClickEvents;
};

}  // namespace Vantorel
