#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Puts outside text into one piece of a URL (a path segment, a query key or value) so that it
// stays that piece: every byte but the unreserved letters, digits and "-._~" (RFC 3986)
// becomes "%" and two upper-case hexadecimal digits. A "/", "?", "&" or "#" in the text can
// then no longer change which resource is asked for.
std::string PercentEncode(std::string_view text);

}  // namespace Engine
