#pragma once

#include "game/startup/ServicesInitializer.hpp"
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"
#include "platform/sdk/firebase/FirebaseAppSdk.hpp"
#include "services/analytics/FirebaseInitializer.hpp"

namespace Vantorel::Testing {

// What a new process of the game would find: the start-up guard and the analytics stand-ins
// fresh, so the next start-up component runs the whole sequence again. Header-only, so the
// benchmarks use it without the GoogleTest support library.
inline void ResetAppStatics() {
  ::ServicesInitializer::ServicesInitializer::ResetForTests();
  BrannicGames::Firebase::FirebaseInitializer::ResetForTests();
  Engine::Sdk::FirebaseAppSdk::Reset();
  Engine::Sdk::FirebaseAnalyticsSdk::Reset();
}

}  // namespace Vantorel::Testing
