#include "services/analytics/FirebaseInitializer.hpp"

namespace BrannicGames::Firebase {

// Placeholder until the platform SDK's dependency check is wired in: the dependencies count as
// present.
Engine::Task<bool> FirebaseInitializer::CheckFirebaseDependencies() { return Engine::Tasks::FromResult(true); }

void FirebaseInitializer::ResetForTests() {}

}  // namespace BrannicGames::Firebase
