#pragma once

#include <cstdint>

namespace Store {

// The currency a one-time product is priced in.
enum class StoreCredit : int32_t { SoftCurrency = 0, HardCurrency = 1, Energy = 2 };

}  // namespace Store
