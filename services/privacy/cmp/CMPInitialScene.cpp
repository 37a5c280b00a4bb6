/*
 * Brings in the game's first scene by one of two exclusive routes. With the consent flow off,
 * Awake loads it outright; with the flow on, Start begins a held background load that Update
 * releases.
 */
#include "services/privacy/cmp/CMPInitialScene.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "services/privacy/cmp/CMP.hpp"

namespace Vantorel {

using BrannicGames::CMP::CMP;

void CMPInitialScene::Deserialize(const Engine::FieldReader& fields) { fields.Read("gameInitialScene", gameInitialScene); }

void CMPInitialScene::Awake() {
  if (!CMP::UseLegacyGDPRFlow()) return;
  if (auto* scenes = Engine::SceneManager::Current()) scenes->LoadSceneAsync(gameInitialScene).Forget();
}

void CMPInitialScene::Start() {
  if (CMP::UseLegacyGDPRFlow()) return;
  auto* scenes = Engine::SceneManager::Current();
  if (scenes == nullptr) return;
  sceneLoad = scenes->LoadSceneOperation(gameInitialScene);
  sceneLoad->SetAllowSceneActivation(false);
  checking = true;
}

void CMPInitialScene::Update() {
  // checking turns true only after Start has set sceneLoad, so a call that passes this test can
  // use the pointer. Clearing it next makes the activation happen once.
  if (!checking || !CMP::IsConsentFlowFinished()) return;
  checking = false;
  Engine::Log::Info("Changing Scene since CMP is finished loading");
  sceneLoad->SetAllowSceneActivation(true);
}

void CMPInitialScene::OnDestroy() { checking = false; }

}  // namespace Vantorel
