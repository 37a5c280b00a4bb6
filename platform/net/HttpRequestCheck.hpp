#pragma once

#include "platform/net/HttpRequest.hpp"

namespace Engine::Detail {

// Throws std::invalid_argument for a request that must not be sent: an empty URL, a scheme
// other than http or https, a header with a line break or an empty name, or a method that is
// not a plain upper-case word. The client checks every request with it before any transport
// sees it, and the network's transport once more before sending.
void ValidateHttpRequest(const HttpRequest& request);

}  // namespace Engine::Detail
