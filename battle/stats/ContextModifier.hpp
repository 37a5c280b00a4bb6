#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "battle/stats/IModifier.hpp"

namespace Mirefield::RolePlay::Attributes {

// The base of modifiers that draw on a context object. It is enabled from creation; writing
// `enabled` with a different value raises "enabled". An observable context is followed: any
// notification of it raises "context", until Dispose or destruction.
template <class S, class T>
class ContextModifier : public IModifier<S, T> {
 public:
  explicit ContextModifier(std::shared_ptr<S> context, std::optional<std::string> name = std::nullopt)
      : name_(std::move(name)), context_(std::move(context)) {
    if (!context_) throw std::invalid_argument("A modifier needs a context");
    if constexpr (std::is_base_of_v<INotifyPropertyChanged, S>) {
      context_->PropertyChanged().Add(this, &ContextModifier::OnContextChanged);
    }
  }
  ~ContextModifier() override { Dispose(); }
  ContextModifier(const ContextModifier&) = delete;
  ContextModifier& operator=(const ContextModifier&) = delete;

  const std::shared_ptr<S>& context() const override { return context_; }
  bool enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    propertyChanged_.Invoke(this, PropertyNames::Enabled);
  }
  INotifyPropertyChanged::PropertyChangedEvent& PropertyChanged() override { return propertyChanged_; }

  const std::optional<std::string>& name() const { return name_; }
  void SetName(std::optional<std::string> name) { name_ = std::move(name); }

  // Stops following the context.
  void Dispose() {
    if constexpr (std::is_base_of_v<INotifyPropertyChanged, S>) {
      context_->PropertyChanged().Remove(this, &ContextModifier::OnContextChanged);
    }
  }

  std::string ToString() const override { return NamePart() + ContextText(); }

 protected:
  // `"name" ` when the modifier has a name, else nothing.
  std::string NamePart() const { return name_ ? "\"" + *name_ + "\" " : std::string(); }
  std::string ContextText() const {
    if constexpr (requires(const S& s) { s.ToString(); }) {
      return context_->ToString();
    } else {
      return "?";
    }
  }
  void RaiseContextChanged() { propertyChanged_.Invoke(this, PropertyNames::Context); }

 private:
  void OnContextChanged(INotifyPropertyChanged*, std::string_view) { RaiseContextChanged(); }

  std::optional<std::string> name_;
  bool enabled_ = true;
  std::shared_ptr<S> context_;
  INotifyPropertyChanged::PropertyChangedEvent propertyChanged_;
};

}  // namespace Mirefield::RolePlay::Attributes
