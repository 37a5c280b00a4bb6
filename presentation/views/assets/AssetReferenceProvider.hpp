#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/async/Task.hpp"
#include "platform/content/AssetReference.hpp"
#include "platform/core/Ref.hpp"
#include "presentation/views/assets/AssetViewUtils.hpp"

namespace Vantorel::View::Common {

template <class T>
class IAssetReferenceProvider {
 public:
  virtual ~IAssetReferenceProvider() = default;
  virtual Engine::Task<std::shared_ptr<T>> LoadObject(std::string id) = 0;
};

// Hands out assets by id through the references of a dictionary it shares with its maker.
// Every load goes through the content database again; nothing is released here.
template <class T>
class AssetReferenceProvider : public IAssetReferenceProvider<T> {
 public:
  using Dictionary = AssetReferenceDictionary<T>;

  explicit AssetReferenceProvider(std::shared_ptr<const Dictionary> referencesDictionary)
      : referencesDict_(std::move(referencesDictionary)) {
    if (!referencesDict_) throw std::invalid_argument("AssetReferenceProvider needs a dictionary");
  }

  // Exact, case-sensitive.
  bool HasObjectReference(const std::string& id) const { return referencesDict_->count(id) > 0; }

  // Fails with "[AssetReferenceProvider] Reference for <id> not found" for an id it does not hold.
  Engine::Task<std::shared_ptr<T>> LoadObject(std::string id) override {
    auto found = referencesDict_->find(id);
    if (found == referencesDict_->end()) {
      return Engine::Tasks::FromException<std::shared_ptr<T>>(std::make_exception_ptr(
          Engine::MissingReferenceException("[AssetReferenceProvider] Reference for " + id + " not found")));
    }
    return AssetViewUtils::Content().LoadAssetAsync<T>(found->second);
  }

 protected:
  const Dictionary& referencesDict() const { return *referencesDict_; }

 private:
  std::shared_ptr<const Dictionary> referencesDict_;
};

}  // namespace Vantorel::View::Common
