#pragma once

#include <cstdint>
#include <string>

#include "economy/store/StoreCredit.hpp"

namespace Store {

// A product that can be owned once.
class IStoreProduct {
 public:
  virtual ~IStoreProduct() = default;
  virtual const std::string& Id() const = 0;
  virtual int32_t Price() const = 0;
  virtual StoreCredit PriceCredit() const = 0;
};

}  // namespace Store
