#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"

namespace BrannicGames::AssetBundleSimplified {

// Assets being loaded out of a bundle. Asset is the first of AllAssets, or null.
template <class T>
class AssetLoadRequest {
 public:
  using Callback = std::function<void(const std::shared_ptr<T>&)>;

  static std::shared_ptr<AssetLoadRequest> Loaded(std::vector<std::shared_ptr<T>> assets) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->Finish(std::move(assets));
    return request;
  }

  std::shared_ptr<T> Asset() const { return AllAssets.empty() ? nullptr : AllAssets.front(); }
  bool keepWaiting() const { return !isAssetLoaded; }
  // Runs at once with Asset on a loaded request; never runs on a failed one.
  void AddCallback(Callback callback) {
    if (isAssetLoaded) return callback(Asset());
    if (!completion.IsCompleted()) OnCompleteCallback.push_back(std::move(callback));
  }
  // Completes once loaded; fails when the bundle or an asset cannot be loaded.
  Engine::Task<void> Completion() const { return completion.GetTask(); }

  std::vector<std::shared_ptr<T>> AllAssets;
  bool isAssetLoaded = false;

  // For the loader.
  void Finish(std::vector<std::shared_ptr<T>> assets) {
    if (completion.IsCompleted()) return;
    AllAssets = std::move(assets);
    isAssetLoaded = true;
    std::vector<Callback> callbacks = std::move(OnCompleteCallback);
    OnCompleteCallback.clear();
    for (auto& callback : callbacks) callback(Asset());
    completion.SetResult();
  }
  void Fail(std::exception_ptr error) {
    if (completion.IsCompleted()) return;
    OnCompleteCallback.clear();
    completion.SetException(std::move(error));
  }

 private:
  std::vector<Callback> OnCompleteCallback;
  Engine::TaskCompletionSource<void> completion;
};

}  // namespace BrannicGames::AssetBundleSimplified
