/*
 * Turns one tagged argument, or a whole composite string with {index,alignment:format} items, into
 * UTF-8 text. FormatComposite parses the items and passes each argument to FormatOne, which
 * dispatches on its kind. Numbers are reduced to decimal digits plus a scale, rounded, and then
 * written either by a one-letter standard format or by the custom picture engine. Plain decimal
 * and hex integers bypass that digit buffer, and enums go to EnumToText. Format text that cannot
 * be understood ends in a FormatException, and the code keeps no mutable state between calls.
 */
#include "platform/text/Format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

// The number formatting below follows the algorithm of .NET's System.Number formatting
// (NumberBuffer: digits and a decimal scale; standard formats; the custom-format engine), written
// anew for UTF-8 text and a fixed culture.

namespace Engine::Detail {
namespace {

// ---- The culture -------------------------------------------------------------------------------
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kPositiveInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr char kNegativeSign = '-';
constexpr char kPositiveSign = '+';
constexpr char kDecimalSeparator = '.';
constexpr char kGroupSeparator = ',';
constexpr int kGroupSize = 3;
constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // U+00A4, the invariant culture's
constexpr std::string_view kPercentSymbol = "%";
constexpr int kNumberDecimalDigits = 2;
constexpr int kCurrencyDecimalDigits = 2;
constexpr int kPercentDecimalDigits = 2;
// '#' the number, '-' the negative sign, '%' the percent symbol, '$' the currency symbol.
constexpr std::string_view kPositivePercentPattern = "#%";   // en-US (invariant: "# %")
constexpr std::string_view kNegativePercentPattern = "-#%";  // en-US (invariant: "-# %")
constexpr std::string_view kPositiveCurrencyPattern = "$#";
constexpr std::string_view kNegativeCurrencyPattern = "($#)";
constexpr std::string_view kNegativeNumberPattern = "-#";

constexpr int kDoublePrecision = 17;              // digits that always round-trip a double
constexpr int kSinglePrecision = 9;               // ... a float
constexpr int kDoublePrecisionCustomFormat = 15;  // digits a custom format starts from (.NET)
constexpr int kSinglePrecisionCustomFormat = 7;
constexpr int kDefaultPrecisionExponentialFormat = 6;
// Highest precision a standard format may carry; it also bounds the buffer that ToChars allocates.
constexpr int kMaxPrecision = 999;
// Exclusive limit: 999999 is accepted and 1000000 is refused. It keeps the index and width sums
// from overflowing and caps the padding of one item.
constexpr int kMaxIndexOrWidth = 1000000;

[[noreturn]] void ThrowBadSpecifier(std::string_view format) {
  throw FormatException("Format specifier was invalid: \"" + std::string(format) + "\"");
}

// ---- NumberBuffer ------------------------------------------------------------------------------
enum class NumberKind { Integer, FloatingPoint };

// Decimal form shared by all the formatters: 123.45 is digits "12345" with scale 3, and 0.05 is
// digits "5" with scale -1. Trailing zeros may be present until RoundNumber drops them. Zero has
// empty digits and scale 0, while its sign can survive for floating-point values.
struct Number {
  std::string digits;  // significant digits, no leading zeros; empty for zero
  int scale = 0;       // value = 0.digits x 10^scale
  bool negative = false;
  NumberKind kind = NumberKind::Integer;

  // Reading past the last digit gives '\0', which RoundNumber takes as "nothing left to round".
  char Digit(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
  bool IsZero() const { return digits.empty(); }
};

// The scale needs no correction, because the digits are a fraction: 0.1200 x 10^4 equals 0.12 x
// 10^4.
void StripTrailingZeros(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

// These helpers are used instead of <cctype> so that the result does not depend on the locale and
// bytes of multi-byte UTF-8 characters never count as letters or digits.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A standard format is one letter followed only by digits; anything else is custom ('\0').
// An empty format is "G". digits is -1 when no precision was given.
char ParseFormatSpecifier(std::string_view format, int& digits) {
  digits = -1;
  if (format.empty()) return 'G';
  const char c = format[0];
  if (IsAsciiLetter(c)) {
    std::size_t i = 1;
    long long n = 0;
    while (i < format.size() && IsAsciiDigit(format[i])) {
      n = n * 10 + (format[i] - '0');
      // Checking after each digit keeps n small however long the digit run is. The throw comes
      // before the rest of the text is looked at, so "F1000x" is an error and not a custom format.
      if (n > kMaxPrecision) {
        throw FormatException("Format specifier precision is too large (at most " +
                              std::to_string(kMaxPrecision) + "): \"" + std::string(format) + "\"");
      }
      ++i;
    }
    // Only a letter with nothing but digits up to the end is standard: "F2" gives 'F' and 2, "F"
    // gives 'F' and -1, while "F2x" falls through to the custom engine.
    if (i == format.size()) {
      digits = (i == 1) ? -1 : static_cast<int>(n);
      return c;
    }
  }
  return '\0';
}

// Keeps the first pos digits and trims trailing zeros. A pos below zero leaves no digits, so the
// number becomes zero; a pos of 0 can still round up, as 0.5 shown with no decimals in a custom
// format becomes 1. With isCorrectlyRounded the surplus digits are only cut, since std::to_chars
// has already rounded them and a second rounding could change the result.
void RoundNumber(Number& number, int pos, bool isCorrectlyRounded) {
  std::string& dig = number.digits;
  int i = 0;
  while (i < pos && static_cast<std::size_t>(i) < dig.size()) ++i;

  const auto shouldRoundUp = [&]() {
    const char digit = number.Digit(static_cast<std::size_t>(i));
    if (digit == '\0' || isCorrectlyRounded) return false;
    return digit >= '5';  // .NET rounds a digit buffer half away from zero
  };

  // A round-up first drops the nines it carries through: "1996" cut to 3 digits walks back to the
  // '1', which becomes '2'. The unchanged scale of 4 makes that 2000.
  if (i == pos && shouldRoundUp()) {
    while (i > 0 && dig[static_cast<std::size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      ++dig[static_cast<std::size_t>(i - 1)];
    } else {
      // Every kept digit was a nine, or none was kept, so the carry creates a new leading digit:
      // "999" with scale 3 becomes "1" with scale 4, which is 1000.
      ++number.scale;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[static_cast<std::size_t>(i - 1)] == '0') --i;
  }
  // Nothing is left, so the value is now zero and gets scale 0. Integers lose their sign here, but
  // floating-point values keep it, so -0.001 with "F2" prints "-0.00".
  if (i == 0) {
    if (number.kind != NumberKind::FloatingPoint) number.negative = false;
    number.scale = 0;
  }
  dig.resize(static_cast<std::size_t>(i));
}

void AppendDecimal(std::string& out, std::uint64_t value, int minDigits) {
  // Large enough for the 20 digits of the greatest 64-bit value.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  const auto length = static_cast<int>(result.ptr - buffer);
  // A minDigits of -1, meaning no precision was given, adds no zeros.
  for (int k = length; k < minDigits; ++k) out += '0';
  out.append(buffer, result.ptr);
}

void AppendHex(std::string& out, std::uint64_t value, int minDigits, bool upper) {
  char buffer[20];
  int length = 0;
  // Nibbles are collected from the low end and written out in reverse. The do-while makes zero
  // yield one "0" instead of empty text.
  do {
    const int nibble = static_cast<int>(value & 0xF);
    buffer[length++] = static_cast<char>(nibble < 10 ? '0' + nibble : (upper ? 'A' : 'a') + nibble - 10);
    value >>= 4;
  } while (value != 0);
  for (int k = length; k < minDigits; ++k) out += '0';
  while (length > 0) out += buffer[--length];
}

// Writes the exponent letter, the sign and at least minDigits digits. A negative exponent always
// shows its sign, a positive one or zero only when positiveSign is set.
void FormatExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += kNegativeSign;
    value = -value;
  } else if (positiveSign) {
    out += kPositiveSign;
  }
  AppendDecimal(out, static_cast<std::uint64_t>(value), minDigits);
}

// Writes the number without an exponent and with exactly nMaxDigits decimals, filling up with
// zeros where digits run out. It does not round or write a sign, so the caller must do both.
// Digits "5" with scale -1 and two decimals give "0.05".
void FormatFixed(std::string& out, const Number& number, int nMaxDigits, bool grouped) {
  int digPos = number.scale;
  std::size_t cur = 0;
  const std::size_t length = number.digits.size();
  if (digPos > 0) {
    const auto integerDigits = static_cast<std::size_t>(digPos);
    std::string integerPart;
    integerPart.reserve(integerDigits);
    // The scale can exceed the digit count, because rounding trims trailing zeros: "12" with scale
    // 4 is padded to "1200".
    for (std::size_t k = 0; k < integerDigits; ++k) integerPart += k < length ? number.digits[k] : '0';
    cur = std::min(integerDigits, length);
    if (grouped) {
      for (std::size_t k = 0; k < integerDigits; ++k) {
        out += integerPart[k];
        // Counting the digits still to come places separators from the right: in 1234567 the '1'
        // has 6 left and the '4' has 3, giving "1,234,567".
        const std::size_t remaining = integerDigits - k - 1;
        if (remaining > 0 && remaining % kGroupSize == 0) out += kGroupSeparator;
      }
    } else {
      out += integerPart;
    }
  } else {
    out += '0';
  }

  if (nMaxDigits > 0) {
    out += kDecimalSeparator;
    // A negative scale means zeros between the point and the first digit. They use up the decimals
    // budget, so they are capped at it.
    if (digPos < 0) {
      const int zeroes = std::min(-digPos, nMaxDigits);
      out.append(static_cast<std::size_t>(zeroes), '0');
      nMaxDigits -= zeroes;
    }
    while (nMaxDigits > 0) {
      out += cur < length ? number.digits[cur++] : '0';
      --nMaxDigits;
    }
  }
}

// Expands a sign and symbol pattern. The number is written where '#' stands, with group
// separators, and characters without a meaning, such as the parentheses of negative currency, are
// copied.
void FormatPattern(std::string& out, const Number& number, int nMaxDigits, std::string_view pattern) {
  for (const char ch : pattern) {
    switch (ch) {
      case '#': FormatFixed(out, number, nMaxDigits, true); break;
      case '-': out += kNegativeSign; break;
      case '%': out += kPercentSymbol; break;
      case '$': out += kCurrencySymbol; break;
      default: out += ch; break;
    }
  }
}

// Here nMaxDigits counts significant digits, including the one before the point. With 3 of them,
// digits "123" and scale 4 give "1.23E+003".
void FormatScientific(std::string& out, const Number& number, int nMaxDigits, char expChar) {
  std::size_t cur = 0;
  out += number.IsZero() ? '0' : number.digits[cur++];
  if (nMaxDigits != 1) out += kDecimalSeparator;  // E0 has no decimal point
  while (--nMaxDigits > 0) out += cur < number.digits.size() ? number.digits[cur++] : '0';
  // The scale assumes the point before the first digit, whereas this notation puts it after that
  // digit, hence one less.
  const int e = number.IsZero() ? 0 : number.scale - 1;
  FormatExponent(out, e, expChar, 3, true);
}

// Chooses between plain and scientific notation by scale. 0.0001 has scale -3 and stays plain,
// 0.00001 has scale -4 and becomes "1E-05". A scale above nMaxDigits also switches, so 12345 with
// "G3" gives "1.23E+04".
void FormatGeneral(std::string& out, const Number& number, int nMaxDigits, char expChar) {
  int digPos = number.scale;
  bool scientific = false;
  if (digPos > nMaxDigits || digPos < -3) {
    // In scientific notation exactly one digit goes before the point; the real magnitude is then
    // taken from number.scale for the exponent.
    digPos = 1;
    scientific = true;
  }
  std::size_t cur = 0;
  const std::size_t length = number.digits.size();
  if (digPos > 0) {
    do {
      out += cur < length ? number.digits[cur++] : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (cur < length || digPos < 0) {
    out += kDecimalSeparator;
    while (digPos < 0) {
      out += '0';
      ++digPos;
    }
    while (cur < length) out += number.digits[cur++];
  }
  if (scientific) FormatExponent(out, number.scale - 1, expChar, 2, true);
}

// Applies a standard format. In each case the number is rounded before its sign or pattern is
// chosen, because rounding to zero can clear the sign. The number is modified, so it cannot be
// used for a second format.
void NumberToString(std::string& out, Number& number, char format, int nMaxDigits,
                    std::string_view formatText) {
  const bool isCorrectlyRounded = number.kind == NumberKind::FloatingPoint;
  switch (format) {
    case 'C':
    case 'c':
      if (nMaxDigits < 0) nMaxDigits = kCurrencyDecimalDigits;
      // RoundNumber counts from the first significant digit, so the scale is added to turn a count
      // of decimals into a count of digits: 123.456 with 2 decimals keeps 3 + 2 = 5.
      RoundNumber(number, number.scale + nMaxDigits, isCorrectlyRounded);
      FormatPattern(out, number, nMaxDigits,
                    number.negative ? kNegativeCurrencyPattern : kPositiveCurrencyPattern);
      return;
    case 'F':
    case 'f':
      if (nMaxDigits < 0) nMaxDigits = kNumberDecimalDigits;
      RoundNumber(number, number.scale + nMaxDigits, isCorrectlyRounded);
      if (number.negative) out += kNegativeSign;
      FormatFixed(out, number, nMaxDigits, false);
      return;
    case 'N':
    case 'n':
      if (nMaxDigits < 0) nMaxDigits = kNumberDecimalDigits;
      RoundNumber(number, number.scale + nMaxDigits, isCorrectlyRounded);
      FormatPattern(out, number, nMaxDigits, number.negative ? kNegativeNumberPattern : "#");
      return;
    case 'E':
    case 'e':
      if (nMaxDigits < 0) nMaxDigits = kDefaultPrecisionExponentialFormat;
      // The precision of E counts decimals, so one more digit is kept for the place before the
      // point.
      ++nMaxDigits;
      RoundNumber(number, nMaxDigits, isCorrectlyRounded);
      if (number.negative) out += kNegativeSign;
      FormatScientific(out, number, nMaxDigits, format);
      return;
    case 'R':
    case 'r':
      // R is accepted for floating-point values only; for them it continues as G with the same
      // letter case.
      if (number.kind != NumberKind::FloatingPoint) ThrowBadSpecifier(formatText);
      format = format == 'R' ? 'G' : 'g';
      [[fallthrough]];
    case 'G':
    case 'g':
      if (nMaxDigits < 1) nMaxDigits = static_cast<int>(number.digits.size());
      RoundNumber(number, nMaxDigits, isCorrectlyRounded);
      if (number.negative) out += kNegativeSign;
      FormatGeneral(out, number, nMaxDigits, format == 'G' ? 'E' : 'e');
      return;
    case 'P':
    case 'p':
      if (nMaxDigits < 0) nMaxDigits = kPercentDecimalDigits;
      // Raising the scale by two multiplies by 100 without arithmetic on the digits: 0.1234 has
      // scale 0, then 2, and prints as "12.34%". It must come before the rounding, whose position
      // depends on the scale.
      number.scale += 2;
      RoundNumber(number, number.scale + nMaxDigits, isCorrectlyRounded);
      FormatPattern(out, number, nMaxDigits,
                    number.negative ? kNegativePercentPattern : kPositivePercentPattern);
      return;
    default:
      ThrowBadSpecifier(formatText);
  }
}

// ---- Custom numeric formats --------------------------------------------------------------------
bool IsPerMilleAt(std::string_view format, std::size_t index) {
  // U+2030 PER MILLE SIGN in UTF-8 is E2 80 B0; `index` is the position of its first byte.
  return index + 2 < format.size() && format[index] == '\xE2' && format[index + 1] == '\x80' &&
         format[index + 2] == '\xB0';
}

// Returns the start of the wanted ';' section: 0 is the first, 1 is for negative values and 2 for
// zero. A section that is missing or empty yields 0, so the first one is used instead. Semicolons
// inside quotes or after a backslash do not separate.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t src = 0;
  const std::size_t n = format.size();
  while (true) {
    if (src >= n) return 0;
    const char ch = format[src++];
    switch (ch) {
      case '\'':
      case '"':
        while (src < n && format[src] != '\0' && format[src++] != ch) {
        }
        break;
      case '\\':
        if (src < n && format[src] != '\0') ++src;
        break;
      case ';':
        if (--section != 0) break;
        if (src < n && format[src] != '\0' && format[src] != ';') return src;
        return 0;
      case '\0':
        return 0;
      default:
        break;
    }
  }
}

// Applies a custom picture in two passes over the chosen section. The first counts placeholders
// and finds scaling, grouping and exponent marks, which fixes how the number is rounded. The
// second copies the picture and puts digits in place of '#' and '0'. Quotes and escapes must be
// skipped in the first pass just as the second treats them, or the counts would not match what is
// written.
void NumberToStringFormat(std::string& result, Number& number, std::string_view format) {
  const std::size_t n = format.size();
  int digitCount = 0;
  int decimalPos = -1;
  int firstDigit = 0x7FFFFFFF;
  int lastDigit = 0;
  bool scientific = false;
  int thousandPos = -1;
  int thousandCount = 0;
  bool thousandSeps = false;
  int scaleAdjust = 0;

  std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
  std::size_t src = 0;
  while (true) {
    // The state is reset because this loop runs again if rounding moves the number to the zero
    // section.
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    src = section;

    char ch = 0;
    while (src < n && (ch = format[src++]) != '\0' && ch != ';') {
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          // Records how many placeholders precede the first '0'; lastDigit below records the count
          // up to and including the last one. Between them every position must print a digit.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // Commas count only after a placeholder and before the point. Adjacent ones are tallied
          // as a run, while a comma at a later position proves that the earlier one stood between
          // digits and asks for grouping.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < n && format[src] != '\0' && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < n && format[src] != '\0') ++src;
          break;
        case 'E':
        case 'e':
          // An E is an exponent only when a zero follows, directly or after a sign; otherwise it
          // is literal text.
          if ((src < n && format[src] == '0') ||
              (src + 1 < n && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
            while (++src < n && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (IsPerMilleAt(format, src - 1)) scaleAdjust += 3;
          break;
      }
    }

    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the point, or at the end of the digits, divide by 1000 each: "0,,"
      // prints 1234567890 as "1235". Commas elsewhere, as in "#,##0", switch on grouping.
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }

    if (!number.IsZero()) {
      number.scale += scaleAdjust;
      // Number of digits to keep: the integer digits plus the decimal placeholders. For 1.25 with
      // "0.0" that is 1 + 2 - 1 = 2, and the result is 1.3. In scientific notation each
      // placeholder takes one significant digit.
      const int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
      RoundNumber(number, pos, false);
      // A value such as 0.001 with "0.00;-0.00;none" becomes zero only after rounding, so the zero
      // section is tried then and "none" is printed. The number is zero on the second round, which
      // therefore ends at the break.
      if (number.IsZero()) {
        const std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      if (number.kind != NumberKind::FloatingPoint) number.negative = false;
      number.scale = 0;
    }
    break;
  }

  // From here both values are relative to the decimal point. "#00.0#" gives firstDigit 2 and
  // lastDigit -1, meaning at least two integer digits and one decimal.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0;
  int adjust = 0;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the place being written: it counts down to 0 at the decimal point and is negative
    // in the decimals. A positive adjust is the number of integer digits for which the picture has
    // no placeholder, a negative one the number of leading placeholders without a digit.
    digPos = number.scale > decimalPos ? number.scale : decimalPos;
    adjust = number.scale - decimalPos;
  }
  src = section;

  std::vector<int> thousandsSepPos;
  int thousandsSepCtr = -1;
  if (thousandSeps) {
    int groupTotalSizeCount = kGroupSize;
    // Group positions cover the digits that will really appear, including zeros forced by '0'.
    // Seven digits give the positions 3 and 6, which are used from the highest down.
    const int totalDigits = digPos + ((adjust < 0) ? adjust : 0);
    const int numDigits = (firstDigit > totalDigits) ? firstDigit : totalDigits;
    while (numDigits > groupTotalSizeCount) {
      ++thousandsSepCtr;
      thousandsSepPos.push_back(groupTotalSizeCount);
      groupTotalSizeCount += kGroupSize;
    }
  }

  std::string out;
  // The sign is added only when the first section is in use, since a separate negative section
  // brings its own: -5 with "0;(0)" prints "(5)". With scale 0 the decision waits until the end,
  // so a zero that prints nothing leaves no lone minus.
  if (number.negative && section == 0 && number.scale != 0) out += kNegativeSign;

  bool decimalWritten = false;
  std::size_t cur = 0;
  const std::size_t length = number.digits.size();
  const auto nextDigit = [&]() -> char { return cur < length ? number.digits[cur++] : '\0'; };
  const auto maybeGroupSeparator = [&]() {
    if (thousandSeps && digPos > 1 && thousandsSepCtr >= 0) {
      // The separator follows the digit just written, and digPos has not been lowered yet, hence
      // the + 1.
      if (digPos == thousandsSepPos[static_cast<std::size_t>(thousandsSepCtr)] + 1) {
        out += kGroupSeparator;
        --thousandsSepCtr;
      }
    }
  };

  char ch = 0;
  while (src < n && (ch = format[src++]) != '\0' && ch != ';') {
    // Surplus integer digits are written before the first placeholder or point, so none are lost:
    // 12345 with "0.0" writes "1234" here and '5' at the '0'.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      while (adjust > 0) {
        const char d = nextDigit();
        out += d != '\0' ? d : '0';
        maybeGroupSeparator();
        --digPos;
        --adjust;
      }
    }

    switch (ch) {
      case '#':
      case '0': {
        char c = 0;
        // The number is shorter than the picture here. 5 with "000" prints two zeros and then the
        // 5, while with "###" these places stay empty.
        if (adjust < 0) {
          ++adjust;
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          c = nextDigit();
          // The digits have run out: zeros continue up to the last '0' of the picture, and a '#'
          // beyond it prints nothing.
          if (c == '\0') c = digPos > lastDigit ? '0' : '\0';
        }
        if (c != '\0') {
          out += c;
          maybeGroupSeparator();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;  // repeated decimal points are not echoed
        // The point appears only if a decimal is required or digits remain for the decimal
        // placeholders, so 5 with "0.##" prints "5" without a trailing point.
        if (lastDigit < 0 || (decimalPos < digitCount && cur < length)) {
          out += kDecimalSeparator;
          decimalWritten = true;
        }
        break;
      case '%':
        out += kPercentSymbol;
        break;
      case ',':
        break;
      case '\'':
      // Quoted text is copied without its quotes; a quote that is never closed runs to the end of
      // the format.
      case '"':
        while (src < n && format[src] != '\0' && format[src] != ch) out += format[src++];
        if (src < n && format[src] != '\0') ++src;
        break;
      case '\\':
        if (src < n && format[src] != '\0') out += format[src++];
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        // Counts the zeros after the E, which set the minimum number of exponent digits, up to 10.
        int i = 0;
        if (scientific) {
          if (src < n && format[src] == '0') {
            ++i;  // "E0" formats as "E-0"
          } else if (src + 1 < n && format[src] == '+' && format[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < n && format[src] == '-' && format[src + 1] == '0') {
            // "E-0": a sign only for negative exponents
          } else {
            out += ch;
            break;
          }
          while (++src < n && format[src] == '0') ++i;
          if (i > 10) i = 10;
          // The digits before the point absorb part of the magnitude: 12345 with "0.00E+00" has
          // scale 5 and one integer placeholder, so the exponent is 4 and the text "1.23E+04".
          const int exp = number.IsZero() ? 0 : number.scale - decimalPos;
          FormatExponent(out, exp, ch, i, positiveSign);
          // The exponent is written once; a later E in the same section is copied as text.
          scientific = false;
        } else {
          out += ch;
          if (src < n) {
            if (format[src] == '+' || format[src] == '-') out += format[src++];
            while (src < n && format[src] == '0') out += format[src++];
          }
        }
        break;
      }
      default:
        out += ch;  // other characters, including the bytes of '‰' and of any UTF-8 text
        break;
    }
  }

  if (number.negative && section == 0 && number.scale == 0 && !out.empty()) {
    out.insert(out.begin(), kNegativeSign);
  }
  result += out;
}

// ---- Integers ----------------------------------------------------------------------------------
void FormatInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t hexBits,
                   std::string_view format) {
  int digits = -1;
  const char fmt = ParseFormatSpecifier(format, digits);
  const char upper = ToUpperAscii(fmt);
  // The common formats are written directly. The precision of D is a minimum digit count that
  // excludes the sign, so -42 with "D5" gives "-00042".
  if ((upper == 'G' && digits < 1) || upper == 'D') {
    if (negative) out += kNegativeSign;
    AppendDecimal(out, magnitude, digits);
    return;
  }
  if (upper == 'X') {
    AppendHex(out, hexBits, digits, fmt == 'X');
    return;
  }
  Number number;
  number.kind = NumberKind::Integer;
  number.negative = negative;
  if (magnitude != 0) {
    AppendDecimal(number.digits, magnitude, 0);
    // With an integer the point lies after the last digit, so the scale equals the digit count.
    // Zero is left with empty digits, as Number requires.
    number.scale = static_cast<int>(number.digits.size());
  }
  if (fmt != '\0') {
    NumberToString(out, number, fmt, digits, format);
  } else {
    NumberToStringFormat(out, number, format);
  }
}

// Drops the sign extension above the argument's own width, so a 4-byte -1 prints as FFFFFFFF in
// hex instead of sixteen F's.
std::uint64_t MaskToSize(std::uint64_t bits, std::uint8_t size) {
  // Shifting a 64-bit value by 64 is undefined, so full-width values return early.
  if (size >= 8) return bits;
  return bits & ((std::uint64_t{1} << (size * 8U)) - 1U);
}

// ---- Floating point ----------------------------------------------------------------------------
template <class T>
std::string ToChars(T value, std::chars_format fmt, int precision) {
  // The largest double has 309 digits before the point; 400 covers these with the sign, the point
  // and the exponent, and the requested precision is added on top.
  std::string buffer(static_cast<std::size_t>(400 + std::max(precision, 0)), '\0');
  std::to_chars_result result{};
  if (precision < 0) {
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, fmt);
  } else {
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, fmt, precision);
  }
  buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
  return buffer;
}

// Digits of a scientific text "-d.ddde+xx": into number.digits and number.scale.
void ParseScientific(const std::string& text, Number& number) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::string digits;
  while (i < text.size() && text[i] != 'e') {
    if (IsAsciiDigit(text[i])) digits += text[i];
    ++i;
  }
  int exponent = 0;
  if (i < text.size()) {
    ++i;  // 'e'
    bool negativeExponent = false;
    // std::from_chars does not accept a leading '+', so the sign is consumed by hand.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    std::from_chars(text.data() + i, text.data() + text.size(), exponent);
    if (negativeExponent) exponent = -exponent;
  }
  StripTrailingZeros(digits);
  if (digits.empty() || digits[0] == '0') {
    number.digits.clear();
    number.scale = 0;
    return;
  }
  number.digits = digits;
  // The text has one digit before its point, while Number has none: "1.25e+02" gives digits "125"
  // and scale 3.
  number.scale = exponent + 1;
}

// Digits of a fixed text "-123.4500".
void ParseFixed(const std::string& text, Number& number) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::string digits;
  int integerDigits = 0;
  bool inFraction = false;
  for (; i < text.size(); ++i) {
    if (text[i] == '.') {
      inFraction = true;
    } else if (IsAsciiDigit(text[i])) {
      digits += text[i];
      if (!inFraction) ++integerDigits;
    }
  }
  std::size_t leadingZeros = 0;
  while (leadingZeros < digits.size() && digits[leadingZeros] == '0') ++leadingZeros;
  digits.erase(0, leadingZeros);
  StripTrailingZeros(digits);
  if (digits.empty()) {
    number.digits.clear();
    number.scale = 0;
    return;
  }
  number.digits = digits;
  // Each removed leading zero lowers the scale by one: "0.0123" has one integer digit and two
  // leading zeros, so digits "123" get scale -1.
  number.scale = integerDigits - static_cast<int>(leadingZeros);
}

// precision: -1 shortest round-trip; else significant digits (isSignificantDigits) or digits
// after the decimal point. The digits are those of the exact binary value, correctly rounded.
template <class T>
void FloatingToNumber(T value, int precision, bool isSignificantDigits, Number& number) {
  if (precision == -1) {
    ParseScientific(ToChars(value, std::chars_format::scientific, -1), number);
  } else if (isSignificantDigits) {
    // std::to_chars counts digits after the point, so the digit in front of it is subtracted.
    ParseScientific(ToChars(value, std::chars_format::scientific, std::max(precision - 1, 0)), number);
  } else {
    ParseFixed(ToChars(value, std::chars_format::fixed, precision), number);
  }
}

// Sets precision to the number of digits to generate, but returns the precision as the format gave
// it, possibly -1, because NumberToString fills in the same defaults itself.
int FloatingPointMaxDigitsAndPrecision(char fmt, int& precision, bool& isSignificantDigits,
                                       std::string_view formatText) {
  if (fmt == '\0') {
    isSignificantDigits = true;
    return precision;
  }
  const int maxDigits = precision;
  switch (fmt) {
    case 'C':
    case 'c':
      if (precision == -1) precision = kCurrencyDecimalDigits;
      isSignificantDigits = false;
      break;
    case 'E':
    case 'e':
      if (precision == -1) precision = kDefaultPrecisionExponentialFormat;
      ++precision;
      isSignificantDigits = true;
      break;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      if (precision == -1) precision = kNumberDecimalDigits;
      isSignificantDigits = false;
      break;
    case 'G':
    case 'g':
      // "G0" means the same as "G": the shortest text that reads back as the same value.
      if (precision == 0) precision = -1;
      isSignificantDigits = true;
      break;
    case 'P':
    case 'p':
      if (precision == -1) precision = kPercentDecimalDigits;
      // The value is later multiplied by 100 through its scale, so two more decimals must be
      // generated: "P2" needs four.
      precision += 2;
      isSignificantDigits = false;
      break;
    case 'R':
    case 'r':
      precision = -1;
      isSignificantDigits = true;
      break;
    default:
      ThrowBadSpecifier(formatText);
  }
  return maxDigits;
}

template <class T>
void FormatFloating(std::string& out, T value, std::string_view format) {
  constexpr bool isSingle = std::is_same_v<T, float>;
  // Tested before the format is parsed, so NaN and the infinities give their names for any format,
  // even one that would otherwise throw.
  if (!std::isfinite(value)) {
    if (std::isnan(value)) {
      out += kNaN;
    } else {
      out += std::signbit(value) ? kNegativeInfinity : kPositiveInfinity;
    }
    return;
  }
  int precision = -1;
  const char fmt = ParseFormatSpecifier(format, precision);
  // Custom formats round twice: first to these significant digits, then in decimal. The double
  // nearest 2.675 lies slightly below it, so "F2" gives 2.67, while "0.00" starts from 2.675 and
  // gives 2.68.
  if (fmt == '\0') precision = isSingle ? kSinglePrecisionCustomFormat : kDoublePrecisionCustomFormat;

  Number number;
  number.kind = NumberKind::FloatingPoint;
  number.negative = std::signbit(value);
  bool isSignificantDigits = true;
  int nMaxDigits = FloatingPointMaxDigitsAndPrecision(fmt, precision, isSignificantDigits, format);
  // Zero skips digit generation and keeps its empty digits, but signbit has already recorded the
  // sign of -0.0.
  if (value != T(0)) FloatingToNumber(value, precision, isSignificantDigits, number);

  if (fmt != '\0') {
    if (precision == -1) {
      // For shortest output the limit must not fall to the digit count: 60 has the single digit
      // "6" with scale 2, and a limit of 1 would print it as 6E+01.
      nMaxDigits = std::max(static_cast<int>(number.digits.size()),
                            isSingle ? kSinglePrecision : kDoublePrecision);
    }
    NumberToString(out, number, fmt, nMaxDigits, format);
  } else {
    NumberToStringFormat(out, number, format);
  }
}

// ---- Alignment ---------------------------------------------------------------------------------
// .NET pads to a count of UTF-16 code units; count them in the UTF-8 text.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0U) != 0x80U) ++units;  // a lead byte or ASCII
    if ((byte & 0xF8U) == 0xF0U) ++units;  // a 4-byte sequence is a surrogate pair
  }
  return units;
}

[[noreturn]] void ThrowMalformed(std::string_view format, std::size_t position, std::string_view what) {
  throw FormatException("Input string was not in a correct format: " + std::string(what) +
                        " at position " + std::to_string(position) + " of \"" + std::string(format) +
                        "\"");
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
  while (pos < format.size() && format[pos] == ' ') ++pos;
}

}  // namespace

// Text, characters and booleans ignore the format; numbers and enums interpret it and may throw.
// An enum argument must carry a valid enumInfo, as it is dereferenced here.
std::string FormatOne(const FormatArg& arg, std::string_view format) {
  std::string out;
  switch (arg.kind) {
    case FormatArg::Kind::Text:
      out.assign(arg.Text());
      break;
    case FormatArg::Kind::Char:
      out.assign(1, arg.character);
      break;
    case FormatArg::Kind::Bool:
      out.assign(arg.boolean ? "True" : "False");
      break;
    case FormatArg::Kind::Signed: {
      const bool negative = arg.signedValue < 0;
      // Negating the lowest 64-bit value as signed would overflow; inverting the bits and adding
      // one in unsigned arithmetic gives the correct 9223372036854775808.
      const std::uint64_t magnitude = negative ? (~static_cast<std::uint64_t>(arg.signedValue) + 1U)
                                               : static_cast<std::uint64_t>(arg.signedValue);
      FormatInteger(out, negative, magnitude,
                    MaskToSize(static_cast<std::uint64_t>(arg.signedValue), arg.size), format);
      break;
    }
    case FormatArg::Kind::Unsigned:
      FormatInteger(out, false, arg.unsignedValue, arg.unsignedValue, format);
      break;
    case FormatArg::Kind::Single:
      FormatFloating(out, arg.single, format);
      break;
    case FormatArg::Kind::Double:
      FormatFloating(out, arg.real, format);
      break;
    case FormatArg::Kind::Enum:
      out = EnumToText(*arg.enumInfo, arg.unsignedValue, format);
      break;
  }
  return out;
}

// Copies literal text, turns doubled braces into single ones and replaces each item. Arguments may
// be repeated, reordered or left unused; an index beyond the list throws. Braces are interpreted
// even when there are no arguments.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const std::size_t n = format.size();
  std::size_t pos = 0;
  while (true) {
    while (pos < n) {
      const char ch = format[pos];
      if (ch == '}') {
        if (pos + 1 < n && format[pos + 1] == '}') {
          out += '}';
          pos += 2;
          continue;
        }
        ThrowMalformed(format, pos, "unexpected '}' (write \"}}\" for a literal brace)");
      }
      if (ch == '{') {
        if (pos + 1 < n && format[pos + 1] == '{') {
          out += '{';
          pos += 2;
          continue;
        }
        // A single '{' starts an item, which is parsed below the inner loop; afterwards the outer
        // loop returns to literal text.
        break;
      }
      out += ch;
      ++pos;
    }
    if (pos >= n) break;

    const std::size_t itemStart = pos;
    ++pos;  // '{'
    if (pos >= n || !IsAsciiDigit(format[pos])) {
      ThrowMalformed(format, itemStart, "a format item must start with an argument index");
    }
    std::size_t index = 0;
    while (pos < n && IsAsciiDigit(format[pos])) {
      index = index * 10 + static_cast<std::size_t>(format[pos] - '0');
      if (index >= static_cast<std::size_t>(kMaxIndexOrWidth)) {
        ThrowMalformed(format, itemStart, "the argument index is too large");
      }
      ++pos;
    }
    SkipSpaces(format, pos);

    std::size_t width = 0;
    bool leftAlign = false;
    if (pos < n && format[pos] == ',') {
      ++pos;
      SkipSpaces(format, pos);
      if (pos < n && format[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      if (pos >= n || !IsAsciiDigit(format[pos])) {
        ThrowMalformed(format, itemStart, "the alignment must be a whole number");
      }
      while (pos < n && IsAsciiDigit(format[pos])) {
        width = width * 10 + static_cast<std::size_t>(format[pos] - '0');
        if (width >= static_cast<std::size_t>(kMaxIndexOrWidth)) {
          ThrowMalformed(format, itemStart, "the alignment is too large");
        }
        ++pos;
      }
      SkipSpaces(format, pos);
    }

    std::string_view itemFormat;
    if (pos < n && format[pos] == ':') {
      ++pos;
      const std::size_t start = pos;
      while (true) {
        if (pos >= n) ThrowMalformed(format, itemStart, "the format item is not closed");
        // The first '}' ends the item, so an item's format cannot contain braces, not even doubled
        // ones. Spaces after the colon belong to the format.
        if (format[pos] == '}') break;
        if (format[pos] == '{') ThrowMalformed(format, pos, "'{' inside a format item");
        ++pos;
      }
      itemFormat = format.substr(start, pos - start);
    } else if (pos >= n || format[pos] != '}') {
      ThrowMalformed(format, itemStart, "expected '}', ',' or ':' in the format item");
    }
    ++pos;  // '}'

    if (index >= args.size()) {
      throw FormatException(
          "Index (zero based) must be greater than or equal to zero and less than the size of the "
          "argument list: format item {" +
          std::to_string(index) + "} with " + std::to_string(args.size()) + " argument(s) in \"" +
          std::string(format) + "\"");
    }

    const std::string text = FormatOne(args[index], itemFormat);
    const std::size_t length = Utf16Length(text);
    // The width is a minimum: longer text is never cut, and the comparison keeps the unsigned
    // subtraction from wrapping. "{0,5}" with 42 puts three spaces in front, "{0,-5}" puts them
    // behind.
    const std::size_t padding = width > length ? width - length : 0;
    if (!leftAlign) out.append(padding, ' ');
    out += text;
    if (leftAlign) out.append(padding, ' ');
  }
  return out;
}

}  // namespace Engine::Detail
