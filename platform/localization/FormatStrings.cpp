/*
 * Packs a run-time list of strings into the argument array the composite formatter takes:
 * "{0}/{1}" with "3" and "10" gives "3/10".
 */
#include "platform/localization/FormatStrings.hpp"

#include <span>

#include "platform/text/Format.hpp"

namespace Engine {

std::string FormatStrings(std::string_view format, const std::vector<std::string>& args) {
  std::vector<Detail::FormatArg> packed;
  packed.reserve(args.size());
  for (const auto& arg : args) packed.push_back(Detail::MakeFormatArg(arg));
  return Detail::FormatComposite(format, std::span<const Detail::FormatArg>(packed));
}

}  // namespace Engine
