#pragma once

#include <nlohmann/json_fwd.hpp>

#include "economy/credits/CreditAmount.hpp"

namespace Vantorel {

// A credit amount of a remote value: an object whose members Name (text) and Amount (number) are
// matched without regard to case; a missing member leaves "" or 0. Throws nlohmann's type error
// for a value of the wrong kind, as any record read does.
BrannicGames::CreditAmount ReadCreditAmountJson(const nlohmann::json& json);

}  // namespace Vantorel
