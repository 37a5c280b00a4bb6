/*
 * Joins the load of a main bundle and those of its dependencies into one result. Each finished
 * load calls Advance, which completes the request once nothing is pending, or Fail, which ends it
 * at the first error. Whichever completes it first wins; later reports are ignored.
 */
#include "presentation/screen_flow/BundleLoadRequest.hpp"

namespace BrannicGames::AssetBundleSimplified {

std::shared_ptr<BundleLoadRequest> BundleLoadRequest::Loaded(std::shared_ptr<Engine::AssetBundle> bundle) {
  auto request = std::make_shared<BundleLoadRequest>();
  request->Bundle = std::move(bundle);
  request->isMainBundleLoaded = true;
  request->Advance();
  return request;
}

std::shared_ptr<BundleLoadRequest> BundleLoadRequest::Over(BundleTask main, std::vector<BundleTask> dependencies) {
  auto request = std::make_shared<BundleLoadRequest>();
  // The queue is filled before any continuation is attached, so a main bundle that is already in
  // cannot complete the request while dependencies are pending.
  for (auto& dependency : dependencies) request->dependenciesQueue.push_back(dependency);
  // Each load reports to the request; the request lives as long as one of them is pending.
  main.ContinueWith([request, main] {
    if (auto error = main.Exception()) return request->Fail(error);
    request->Bundle = main.GetResult();
    request->isMainBundleLoaded = true;
    request->Advance();
  });
  for (auto& dependency : dependencies) {
    dependency.ContinueWith([request, dependency] {
      if (auto error = dependency.Exception()) return request->Fail(error);
      request->Advance();
    });
  }
  return request;
}

void BundleLoadRequest::AddCallback(Callback callback) {
  if (completion.IsCompleted()) {
    if (!completion.GetTask().IsFaulted()) callback(Bundle);
    return;
  }
  onCompleteCallback.push_back(std::move(callback));
}

// Finished loads leave only from the front. With X pending and Y done, both stay queued; when X
// ends, its call removes both.
void BundleLoadRequest::Advance() {
  if (completion.IsCompleted()) return;
  while (!dependenciesQueue.empty() && dependenciesQueue.front().IsCompleted()) dependenciesQueue.pop_front();
  if (keepWaiting()) return;
  std::vector<Callback> callbacks = std::move(onCompleteCallback);
  onCompleteCallback.clear();
  for (auto& callback : callbacks) callback(Bundle);
  completion.SetResult(Bundle);
}

void BundleLoadRequest::Fail(std::exception_ptr error) {
  if (completion.IsCompleted()) return;
  onCompleteCallback.clear();
  completion.SetException(error);
}

}  // namespace BrannicGames::AssetBundleSimplified
