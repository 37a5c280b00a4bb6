#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "app_core/metadata/Metadata.hpp"
#include "platform/async/Task.hpp"
#include "platform/content/AssetReference.hpp"
#include "platform/content/ContentDatabase.hpp"

namespace Vantorel::View::Common {

template <class TMetadata>
using MetadataDictionary = std::unordered_map<std::string, std::shared_ptr<TMetadata>>;
template <class TAsset>
using AssetReferenceDictionary = std::unordered_map<std::string, Engine::AssetReference<TAsset>>;

// Turns a content label of metadata assets into dictionaries keyed by each asset's Id. The
// loaded metadata stay loaded for the life of the app. Two assets with one Id under a label are
// a content error that fails the load.
class AssetViewUtils {
 public:
  template <class TMetadata>
    requires std::is_base_of_v<System::Metadata::Metadata, TMetadata>
  static Engine::Task<MetadataDictionary<TMetadata>> GetMetadataDictionary(std::string label) {
    return Collect<TMetadata, std::shared_ptr<TMetadata>>(
        std::move(label), [](const std::shared_ptr<TMetadata>& metadata) { return metadata; });
  }

  template <class TMetadata, class TAsset>
    requires std::is_base_of_v<System::Metadata::Metadata, TMetadata>
  static Engine::Task<AssetReferenceDictionary<TAsset>> GetAssetReferencesDictionaryFromMetadatas(
      std::string label, std::function<Engine::AssetReference<TAsset>(const TMetadata&)> getReferenceFromTMetadata) {
    return Collect<TMetadata, Engine::AssetReference<TAsset>>(
        std::move(label),
        [pick = std::move(getReferenceFromTMetadata)](const std::shared_ptr<TMetadata>& metadata) { return pick(*metadata); });
  }

  // The content database the game loads from (std::logic_error when there is none).
  static Engine::ContentDatabase& Content();

 private:
  template <class TMetadata, class TValue>
  static Engine::Task<std::unordered_map<std::string, TValue>> Collect(
      std::string label, std::function<TValue(const std::shared_ptr<TMetadata>&)> valueOf) {
    auto dictionary = std::make_shared<std::unordered_map<std::string, TValue>>();
    Engine::Task<std::vector<std::shared_ptr<TMetadata>>> loading = Content().LoadAssetsAsync<TMetadata>(
        label, [dictionary, valueOf](const std::shared_ptr<TMetadata>& metadata) {
          if (!dictionary->emplace(metadata->Id(), valueOf(metadata)).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + metadata->Id());
          }
        });
    return Finish(std::move(loading), dictionary);
  }

  template <class TMetadata, class TValue>
  static Engine::Task<std::unordered_map<std::string, TValue>> Finish(
      Engine::Task<std::vector<std::shared_ptr<TMetadata>>> loading,
      std::shared_ptr<std::unordered_map<std::string, TValue>> dictionary) {
    co_await loading;
    co_return std::move(*dictionary);
  }
};

}  // namespace Vantorel::View::Common
