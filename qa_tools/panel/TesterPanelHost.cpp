/*
 * Ties the tester panel to the game's frame loop for as long as one host object lives.
 * Construction fills the shared registry, starts the console, hands the overlay a draw function
 * and adds an Update hook that feeds presses, shortcut keys and frame time to the panel. Both
 * callbacks capture this, so the destructor detaches them before the members go.
 */
#include "qa_tools/panel/TesterPanelHost.hpp"

#include "economy/gacha/pity/QAToolsMethods.hpp"
#include "economy/player_level/PlayerLevelQATools.hpp"
#include "persistence/database/tools/DatabaseQATools.hpp"
#include "platform/drivers/DebugOverlay.hpp"
#include "platform/loop/Time.hpp"
#include "platform/render/Screen.hpp"
#include "qa_tools/QAToolsTypes.hpp"
#include "qa_tools/clickup/QAToolsClickUp.hpp"
#include "qa_tools/clickup/SystemInformation.hpp"
#include "qa_tools/panel/GameScreenshot.hpp"
#include "qa_tools/screen/PointerPress.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {

TesterPanelHost::TesterPanelHost(Engine::FrameLoop& loop) : loop_(loop) {
  // One set of entries per panel, also when a panel was set up before in this process.
  QAToolsRegistry::Clear();
  // These four calls come after the clear, which would otherwise wipe what they add.
  Vantorel::RegisterAllTesterActions();
  BrannicGames::Database::Tools::DatabaseQATools::RegisterTesterActions();
  PlayerLevelQATools::RegisterTesterActions();
  BrannicGames::Gacha::PitySystem::QAToolsMethods::RegisterTesterActions();
  console_ = DebugConsole::Start();
  ClickUp::QAToolsClickUp::SetCaptureFunctions(&TakeGameScreenshot, [] {
    return ClickUp::SystemInformation::Format(ClickUp::SystemInformation::Collect("sdl"));
  });
  Engine::DebugOverlay::SetDrawFunction([this] { DrawTesterPanel(panel_); });
  hook_ = loop_.AddHook(Engine::FramePhase::Update, [this] {
    // Press first, refresh last: a panel that this tap opens is already open when Update runs
    // below.
    if (const auto press = PointerPressThisFrame())
      panel_.OnPointerDown(press->x, press->y, static_cast<float>(Engine::Screen::width()),
                           static_cast<float>(Engine::Screen::height()), Engine::Time::time());
    panel_.RunKeyboardShortcuts();
    panel_.Update(Engine::Time::deltaTime());
  });
}

TesterPanelHost::~TesterPanelHost() {
  // The hook goes first, so that no later frame can reach panel_ through it.
  loop_.RemoveHook(hook_);
  Engine::DebugOverlay::SetDrawFunction(nullptr);
  Engine::DebugOverlay::SetVisible(false);
  ClickUp::QAToolsClickUp::Close();
  // Drops the functions given in the constructor, once the page that uses them is closed.
  ClickUp::QAToolsClickUp::SetCaptureFunctions(nullptr, nullptr);
  if (console_) console_->Stop();
}

}  // namespace QATools
