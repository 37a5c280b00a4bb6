#pragma once

#include <string>

#include "platform/ui/navigation/UIPopup.hpp"
#include "presentation/screen_flow/HoldActiveSceneNode.hpp"

namespace Vantorel {

// A hold node whose scene is a popup described by a UIPopupInfo asset: it opens the popup,
// and hiding the popup closes it and goes back.
class OpenPopupNode : public HoldActiveSceneNode {
 public:
  void Read(const nlohmann::json& stored) override;

  void Run() override;
  void OnUIButtonSignal(const Engine::UINavigation::ButtonSignal& data) override;
  Engine::Task<void> UnloadHeldSceneAndGoBack(int playerIndex) override;
  Engine::Task<void> UnloadHeldSceneAndExitNode(Engine::UINavigation::NavigationOutputPort exitPort) override;

  std::string PopupInfoAddressKey;
  Engine::UINavigation::UIPopup* popup = nullptr;

 private:
  Engine::Task<void> OpenFromInfo();
};

}  // namespace Vantorel
