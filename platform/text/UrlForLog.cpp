#include "platform/text/UrlForLog.hpp"

namespace Engine {

std::string UrlForLog(std::string_view url) {
  const size_t end = url.find_first_of("?#");
  std::string_view kept = url.substr(0, end);
  const size_t scheme = kept.find("://");
  if (scheme == std::string_view::npos) return std::string(kept);
  const size_t authorityStart = scheme + 3;
  const size_t authorityEnd = kept.find('/', authorityStart);
  std::string_view authority = kept.substr(authorityStart, authorityEnd == std::string_view::npos
                                                               ? std::string_view::npos
                                                               : authorityEnd - authorityStart);
  std::string text(kept.substr(0, authorityStart));
  // The last '@' ends the user-info: a password may hold another one.
  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  text += authority;
  if (authorityEnd != std::string_view::npos) text += kept.substr(authorityEnd);
  return text;
}

}  // namespace Engine
