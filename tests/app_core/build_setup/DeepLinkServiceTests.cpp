/*
 * Checks that the service takes the launch link when it is constructed, then follows the
 * application's activation event until it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_core/build_setup/DeepLinkService.hpp"
#include "platform/loop/Application.hpp"

TEST(DeepLinkService, KeepsTheLaunchLinkAndAnnouncesEachActivation) {
  // The URL belongs to the application, not the service, so it is set before construction and
  // cleared again at the end.
  Engine::Application::SetAbsoluteURL("");
  std::vector<std::string> announced;
  {
    Vantorel::DeepLinkService service;
    EXPECT_EQ(service.Link(), "");
    service.OnDeepLinkUpdated.Add([&](const std::string& link) { announced.push_back(link); });

    Engine::Application::OnDeepLinkActivated().Invoke("vantorel://stage/3");
    EXPECT_EQ(service.Link(), "vantorel://stage/3");
    EXPECT_EQ(announced, std::vector<std::string>{"vantorel://stage/3"});

    // Setting the link directly changes it without raising the event, so the count stays at 1.
    service.UpdateLink("vantorel://hub");
    EXPECT_EQ(service.Link(), "vantorel://hub");
    EXPECT_EQ(announced.size(), 1u);
  }
  // A service that is gone no longer listens.
  Engine::Application::OnDeepLinkActivated().Invoke("vantorel://later");
  EXPECT_EQ(announced.size(), 1u);

  Engine::Application::SetAbsoluteURL("vantorel://opened");
  Vantorel::DeepLinkService opened;
  EXPECT_EQ(opened.Link(), "vantorel://opened");
  Engine::Application::SetAbsoluteURL("");
}
