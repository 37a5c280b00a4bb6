#pragma once

#include "services/currency/CurrencyTaxProvider.hpp"
#include "services/currency/ICurrencyTaxProvider.hpp"
#include "platform/loop/Application.hpp"

namespace BrannicGames::Currency {

// Takes no share off any price. Revenue falls back to it when the tax table cannot be made at
// all, so purchases are still counted (in full) instead of waiting for ever.
class ZeroCurrencyTaxProvider : public ICurrencyTaxProvider {
 public:
  double GetStoreTaxRate(TaxableStore) override { return 0.0; }
  TaxableStore GetCurrentTaxableStore() const override {
    return CurrencyTaxProvider::StoreOfPlatform(Engine::Application::platform());
  }
  void ApplyCurrentStoreTax(double&) override {}
};

}  // namespace BrannicGames::Currency
