#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A URL as a log line may show it: without the user-info (a user name and password before
// the host), the query and the fragment, which are where credentials, tokens and a mail's
// subject and body travel. "http://user:secret@host:8080/a/b?token=x" becomes
// "http://host:8080/a/b"; "mailto:me@example.com?body=..." becomes "mailto:me@example.com".
// A text that is not a URL is cut at its first '?' or '#' all the same.
std::string UrlForLog(std::string_view url);

}  // namespace Engine
