#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "battle/stats/INotifyPropertyChanged.hpp"

namespace Mirefield::RolePlay::Attributes::Detail {

// Keeps a source alive and listens to it until destroyed. Derived values hold one so that
// their listener leaves the source together with them.
template <class Source>
class ScopedSubscription {
 public:
  ScopedSubscription(std::shared_ptr<Source> source, std::function<void()> onChange)
      : source_(std::move(source)) {
    subscription_ = source_->PropertyChanged().Add(
        [onChange = std::move(onChange)](INotifyPropertyChanged*, std::string_view) { onChange(); });
  }
  ~ScopedSubscription() { source_->PropertyChanged().Remove(subscription_); }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;

  const std::shared_ptr<Source>& Get() const { return source_; }

 private:
  std::shared_ptr<Source> source_;
  Engine::Subscription subscription_;
};

}  // namespace Mirefield::RolePlay::Attributes::Detail
