#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/content/AssetBundle.hpp"

namespace BrannicGames::AssetBundleSimplified {

// A bundle being loaded with the bundles it needs. Loaded once the main bundle is in and no
// dependency load is left in the queue; a failed file load fails the request.
class BundleLoadRequest {
 public:
  using BundleTask = Engine::Task<std::shared_ptr<Engine::AssetBundle>>;
  using Callback = std::function<void(const std::shared_ptr<Engine::AssetBundle>&)>;

  // Already loaded, holding a cached bundle.
  static std::shared_ptr<BundleLoadRequest> Loaded(std::shared_ptr<Engine::AssetBundle> bundle);
  // Over the main bundle's file load and the loads of the dependencies not cached yet.
  static std::shared_ptr<BundleLoadRequest> Over(BundleTask main, std::vector<BundleTask> dependencies);

  bool keepWaiting() const { return !(isMainBundleLoaded && dependenciesQueue.empty()); }
  // Runs at once on a loaded request; never runs on a failed one.
  void AddCallback(Callback callback);
  // Completes with the bundle, or fails with the first failed file load.
  Engine::Task<std::shared_ptr<Engine::AssetBundle>> Completion() const { return completion.GetTask(); }

  std::shared_ptr<Engine::AssetBundle> Bundle;
  bool isMainBundleLoaded = false;
  std::deque<BundleTask> dependenciesQueue;

 private:
  void Advance();
  void Fail(std::exception_ptr error);

  std::vector<Callback> onCompleteCallback;
  Engine::TaskCompletionSource<std::shared_ptr<Engine::AssetBundle>> completion;
};

}  // namespace BrannicGames::AssetBundleSimplified
