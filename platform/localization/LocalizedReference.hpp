#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/Event.hpp"
#include "platform/localization/LocalizationSettings.hpp"

namespace Engine {

// A designer-set reference to one entry of a table collection: the collection's name and the
// entry's key. Scenes write it as {"table": "General", "entry": "rarity_common"}.
struct TableEntryReference {
  std::string tableCollectionName;
  std::string entryKey;

  bool IsEmpty() const { return tableCollectionName.empty() || entryKey.empty(); }
  friend bool operator==(const TableEntryReference&, const TableEntryReference&) = default;
};

// What LocalizedString and LocalizedAsset share: while someone listens, the reference follows
// the selected locale of the settings that were current when listening began, and tells its
// listeners the new value. Copies take the table and key, never the listeners.
class LocalizedReference {
 public:
  LocalizedReference() = default;
  explicit LocalizedReference(TableEntryReference reference) : reference_(std::move(reference)) {}
  LocalizedReference(const LocalizedReference& other) : reference_(other.reference_) {}
  LocalizedReference& operator=(const LocalizedReference& other);
  virtual ~LocalizedReference();

  const TableEntryReference& Reference() const { return reference_; }
  const std::string& TableCollectionName() const { return reference_.tableCollectionName; }
  const std::string& EntryKey() const { return reference_.entryKey; }
  bool IsEmpty() const { return reference_.IsEmpty(); }
  // The key's id in the collection's shared data of the current settings, 0 when unknown.
  std::uint32_t KeyId() const;

 protected:
  // Called by the derived class when its first listener comes and its last goes.
  void StartFollowing();
  void StopFollowing();
  std::shared_ptr<LocalizationSettings> Settings() const;
  virtual void OnLocaleChanged(const Locale& locale) = 0;

 private:
  TableEntryReference reference_;
  std::weak_ptr<LocalizationSettings> following_;
};

// A localised text. Listeners get the translation in the selected locale at once when they are
// added (when the tables are preloaded) and again after every change of the selected locale.
class LocalizedString final : public LocalizedReference {
 public:
  using LocalizedReference::LocalizedReference;
  LocalizedString(std::string table, std::string key) : LocalizedReference(TableEntryReference{std::move(table), std::move(key)}) {}
  LocalizedString(const LocalizedString& other) : LocalizedReference(other) {}
  LocalizedString& operator=(const LocalizedString& other) {
    LocalizedReference::operator=(other);
    return *this;
  }
  ~LocalizedString() override;

  // The translation in the selected locale; the empty text when the reference is empty or there
  // are no settings.
  std::string GetLocalizedString() const;
  std::string GetLocalizedString(const Locale& locale) const;

  Subscription AddStringChangedHandler(const std::function<void(const std::string&)>& handler);
  void RemoveStringChangedHandler(const Subscription& subscription);
  size_t HandlerCount() const { return changed_.Count(); }

 private:
  void OnLocaleChanged(const Locale& locale) override;
  Event<const std::string&> changed_;
};

// A localised asset of type T (a font, say): listeners get the asset of the selected locale at
// once and after every change of the selected locale; null when the entry has none.
template <class T>
class LocalizedAsset final : public LocalizedReference {
 public:
  using LocalizedReference::LocalizedReference;
  LocalizedAsset(const LocalizedAsset& other) : LocalizedReference(other) {}
  LocalizedAsset& operator=(const LocalizedAsset& other) {
    LocalizedReference::operator=(other);
    return *this;
  }
  ~LocalizedAsset() override { StopFollowing(); }

  std::shared_ptr<T> LoadAsset(const Locale& locale) const {
    auto settings = Settings();
    if (IsEmpty() || !settings) return nullptr;
    const AssetTableEntry* entry = settings->GetAssetEntry(TableCollectionName(), EntryKey(), locale);
    return entry ? std::dynamic_pointer_cast<T>(entry->asset) : nullptr;
  }
  std::shared_ptr<T> LoadAsset() const {
    auto settings = Settings();
    if (!settings || !settings->SelectedLocale()) return nullptr;
    return LoadAsset(*settings->SelectedLocale());
  }

  Subscription AddAssetChangedHandler(std::function<void(const std::shared_ptr<T>&)> handler) {
    bool first = changed_.Count() == 0;
    auto subscription = changed_.Add(handler);
    if (first) StartFollowing();
    auto settings = Settings();
    if (!IsEmpty() && settings && settings->SelectedLocale()) handler(LoadAsset());
    return subscription;
  }
  void RemoveAssetChangedHandler(const Subscription& subscription) {
    changed_.Remove(subscription);
    if (changed_.Count() == 0) StopFollowing();
  }

 private:
  void OnLocaleChanged(const Locale& locale) override {
    if (!IsEmpty()) changed_.Invoke(LoadAsset(locale));
  }
  Event<const std::shared_ptr<T>&> changed_;
};

}  // namespace Engine
