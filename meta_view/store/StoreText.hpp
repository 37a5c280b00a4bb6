#pragma once

#include <string>

namespace Vantorel::View::Store {

// The store's text under the key in the table "General", or the fallback when the game has no
// localisation service or no such key (a buyable added without its name still shows its id).
std::string StoreText(const std::string& key, const std::string& fallback);

}  // namespace Vantorel::View::Store
