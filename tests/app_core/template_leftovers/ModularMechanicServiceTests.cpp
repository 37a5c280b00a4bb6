/*
 * Writes a small mechanics bundle to a content folder, starts an engine host over it and lets
 * ModularMechanicService read it in Setup. The queries and toggles that follow work on the
 * mechanics loaded there, and a second, empty folder shows Setup failing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app_core/template_leftovers/ModularMechanicService.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/log/Log.hpp"
#include "tests/app_core/support/ContentFolder.hpp"
#include "tests/support/EngineHost.hpp"

using Mvp::ModularMechanic;
using Mvp::ModularMechanicService;

TEST(ModularMechanicService, ReadsTheBundlesMechanicsAndSwitchesThem) {
  Vantorel::Testing::ContentFolder content;
  // The manifest names both asset files.
  content.Write("Bundles/Android/modular-mechanic/manifest.json",
                R"({"$type": "AssetBundleManifest", "assets": ["Pets.json", "Dash.json"], "dependencies": []})");
  content.Write("Bundles/Android/modular-mechanic/Pets.json",
                R"({"$type": "ModularMechanic", "mechanicKey": "pets", "petShopKey": "shop", "enableAfterLevel": 4})");
  content.Write("Bundles/Android/modular-mechanic/Dash.json",
                R"({"$type": "ModularMechanic", "mechanicKey": "dash", "isEnabled": true})");
  Vantorel::Testing::EngineHost host(content.Root());
  ModularMechanicService service;
  service.Setup();

  EXPECT_TRUE(service.GetMechanicState("dash"));
  // The pets file has no isEnabled, so that mechanic starts off.
  EXPECT_FALSE(service.GetMechanicState("pets"));
  std::shared_ptr<ModularMechanic> pets;
  ASSERT_TRUE(service.TryGetMechanicData("pets", pets));
  EXPECT_EQ(pets->enableAfterLevel, 4);

  std::vector<bool> changes;
  // The listener sits on the object handed out by the service, so it hears toggles made through
  // the service by key.
  pets->OnIsEnabledChanged.Add([&](bool state) { changes.push_back(state); });
  service.ToggleMechanic("pets", true);
  service.ToggleMechanic("pets", true);  // no change, no notification
  service.ToggleMechanic("pets", false);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  Engine::ScopedLogCapture capture;
  // An unknown key is logged, not thrown, and adds no mechanic.
  service.ToggleMechanic("unknown", true);
  EXPECT_FALSE(service.GetMechanicState("unknown"));
  EXPECT_EQ(capture->Messages(Engine::LogType::Error),
            std::vector<std::string>{"Can't find corresponding item, make sure the mechanicKey is correct"});

  Vantorel::Testing::ContentFolder none;
  Vantorel::Testing::EngineHost without(none.Root());
  ModularMechanicService missing;
  // Without the bundle Setup throws instead of leaving the service empty.
  EXPECT_THROW(missing.Setup(), Engine::ContentException);
}
