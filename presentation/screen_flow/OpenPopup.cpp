/*
 * Opens popups from a description. Open() picks the UIPopupInfo asset or the component's own
 * fields, and both routes end in the overload that loads the popup by address. That overload sets
 * texts, sprites and button events before Show(), so the popup appears with its content in place.
 */
#include "presentation/screen_flow/OpenPopup.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/screen_flow/AddressablePopup.hpp"
#include "presentation/views/localization/ILocalization.hpp"

namespace Vantorel {

using Engine::UINavigation::UIPopup;

void OpenPopup::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("infoSource", infoSource);
  fields.Read("UIPopupInfo", uiPopupInfo);
  fields.Read("PopupSceneAddressKey", PopupSceneAddressKey);
  fields.Read("LocalizedLabels", LocalizedLabels);
  fields.Read("Labels", Labels);
  fields.Read("Images", Images);
  fields.Read("OnClickEvents", OnClickEvents);
}

Engine::Task<UIPopup*> OpenPopup::Open() {
  // With UIPopupInfo chosen but no asset set, the component's own fields are used instead.
  if (infoSource == PopupInfoSource::UIPopupInfo && uiPopupInfo) return Open(uiPopupInfo, true);
  return Open(PopupSceneAddressKey, LocalizedLabels, Labels, Images, OnClickEvents, true);
}

// The info must not be null. Its fields are copied into the by-value parameters of the next
// overload, so the caller may let the info go while the popup loads.
Engine::Task<UIPopup*> OpenPopup::Open(const std::shared_ptr<UIPopupInfo>& info, bool setDefaultOnHiddenCallback) {
  return Open(info->PopupSceneAddressKey, info->LocalizedLabels, info->Labels, info->Images, info->OnClickEvents,
              setDefaultOnHiddenCallback);
}

Engine::Task<UIPopup*> OpenPopup::Open(std::string popupAddressableKey, bool localizedLabels,
                                       std::vector<std::string> labels, std::vector<Engine::UiSprite> images,
                                       std::vector<Engine::WiredEvent<>> onClickEvents,
                                       bool setDefaultOnHiddenCallback) {
  UIPopup* popup = co_await AddressablePopup::GetFromAddressable(popupAddressableKey, setDefaultOnHiddenCallback);
  if (!popup) co_return nullptr;
  SetTexts(*popup, labels, localizedLabels);
  popup->SetSprites(images);
  popup->SetButtonEvents(onClickEvents);
  popup->Show();
  co_return popup;
}

void OpenPopup::SetTexts(UIPopup& popup, const std::vector<std::string>& labels, bool localized) {
  if (localized) {
    SetLocalizedTexts(popup, labels);
  } else {
    popup.SetTexts(labels);
  }
}

void OpenPopup::SetLocalizedTexts(UIPopup& popup, const std::vector<std::string>& localizationKeys) {
  auto localization = ServiceLocator::GameServices::GetService<BrannicGames::Localization::ILocalization>();
  std::vector<std::string> texts;
  texts.reserve(localizationKeys.size());
  for (const auto& key : localizationKeys) {
    // Without a localisation service the key itself becomes the text. One text is added per key,
    // so positions hold: keys {"title", "", "ok"} still give three texts with the second empty.
    texts.push_back(key.empty() || !localization ? key : localization->Get(key));
  }
  popup.SetTexts(texts);
}

}  // namespace Vantorel
