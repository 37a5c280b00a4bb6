#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Vantorel {

// What a popup opened by address shows: the address of its scene; its labels, as texts or, with
// LocalizedLabels, as localisation keys translated at each opening; the sprites of its images;
// and the events its buttons run, one per button in the popup's button order.
class UIPopupInfo : public Engine::Asset {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  std::string PopupSceneAddressKey;
  bool LocalizedLabels = false;
  std::vector<std::string> Labels;
  std::vector<Engine::UiSprite> Images;
  std::vector<Engine::WiredEvent<>> OnClickEvents;
};

}  // namespace Vantorel
