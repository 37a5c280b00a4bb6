// Engine::Format with a fuzzed format string and up to four arguments of fuzzed types and values:
// the leading bytes choose the arguments, the rest is the format. Each argument is also formatted
// alone with the same text as its specifier (FormatValue's path).

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/EnumNames.hpp"
#include "platform/text/Format.hpp"
#include "platform/text/FormatException.hpp"

namespace {

enum class Plain : std::int16_t { Negative = -3, Zero = 0, One = 1, Big = 30000 };
ENGINE_ENUM_NAMES(Plain, {Plain::Negative, "Negative"}, {Plain::Zero, "Zero"}, {Plain::One, "One"},
                  {Plain::Big, "Big"});

enum class Flags : std::uint32_t { None = 0, A = 1, B = 2, C = 4, High = 0x80000000u };
ENGINE_FLAGS_ENUM_NAMES(Flags, {Flags::None, "None"}, {Flags::A, "A"}, {Flags::B, "B"}, {Flags::C, "C"},
                        {Flags::High, "High"});

constexpr std::size_t kMaxArguments = 4;
constexpr std::size_t kMaxTextArgument = 64;

Engine::Detail::FormatArg NextArgument(FuzzedDataProvider& input, std::string& textStorage) {
  using Engine::Detail::MakeFormatArg;
  switch (input.ConsumeIntegralInRange(0, 12)) {
    case 0: return MakeFormatArg(input.ConsumeIntegral<signed char>());
    case 1: return MakeFormatArg(input.ConsumeIntegral<unsigned char>());
    case 2: return MakeFormatArg(input.ConsumeIntegral<std::int16_t>());
    case 3: return MakeFormatArg(input.ConsumeIntegral<std::int32_t>());
    case 4: return MakeFormatArg(input.ConsumeIntegral<std::int64_t>());
    case 5: return MakeFormatArg(input.ConsumeIntegral<std::uint64_t>());
    case 6: return MakeFormatArg(input.ConsumeFloatingPoint<float>());
    case 7: return MakeFormatArg(input.ConsumeFloatingPoint<double>());
    case 8: return MakeFormatArg(input.ConsumeBool());
    case 9: return MakeFormatArg(input.ConsumeIntegral<char>());
    case 10: return MakeFormatArg(static_cast<Plain>(input.ConsumeIntegral<std::int16_t>()));
    case 11: return MakeFormatArg(static_cast<Flags>(input.ConsumeIntegral<std::uint32_t>()));
    default:
      textStorage = input.ConsumeRandomLengthString(kMaxTextArgument);
      return MakeFormatArg(textStorage);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Text arguments are views: their storage must not move while they are in use.
  std::array<std::string, kMaxArguments> texts;
  std::vector<Engine::Detail::FormatArg> arguments;
  const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, kMaxArguments);
  for (std::size_t i = 0; i < count; ++i) arguments.push_back(NextArgument(input, texts[i]));
  const std::string format = input.ConsumeRemainingBytesAsString();

  try {
    Engine::Detail::FormatComposite(format, arguments);
  } catch (const Engine::FormatException&) {
  }
  for (const auto& argument : arguments) {
    try {
      Engine::Detail::FormatOne(argument, format);
    } catch (const Engine::FormatException&) {
    }
  }
  return 0;
}
