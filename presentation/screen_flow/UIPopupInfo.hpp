#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.hpp"

namespace BrannicGames::UI {

// What a popup opened by address shows: the address of its scene and its labels, as texts or,
// with LocalizedLabels, as localisation keys translated at each opening.
class UIPopupInfo : public Engine::Asset {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  std::string PopupSceneAddressKey;
  bool LocalizedLabels = false;
  std::vector<std::string> Labels;
};

}  // namespace BrannicGames::UI
