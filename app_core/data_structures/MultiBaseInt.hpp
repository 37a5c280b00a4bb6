#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Vantorel::DataStructures {

// An index stored zero-based that can be shown one-based. Every plain int that meets it, in an
// operator, a comparison or a conversion, is read as zero-based; only the constructor with
// fromOneBased, OneBasedValue() and ToString() cross to the one-based reading.
class MultiBaseInt {
 public:
  static constexpr int32_t ZeroToOneBasedNumberDiff = 1;

  constexpr MultiBaseInt() = default;
  // Implicit on purpose: an int assigned to a MultiBaseInt is its zero-based value.
  constexpr MultiBaseInt(int32_t value, bool fromOneBased = false)  // NOLINT(google-explicit-constructor)
      : zeroBasedValue(fromOneBased ? value - ZeroToOneBasedNumberDiff : value) {}

  constexpr int32_t ZeroBasedValue() const { return zeroBasedValue; }
  constexpr int32_t OneBasedValue() const { return zeroBasedValue + ZeroToOneBasedNumberDiff; }

  std::string ToString() const { return std::to_string(OneBasedValue()); }
  std::string ToString(bool zeroBased) const {
    return std::to_string(zeroBased ? zeroBasedValue : OneBasedValue());
  }

  constexpr bool Equals(const MultiBaseInt& other) const { return zeroBasedValue == other.zeroBasedValue; }
  // Only another MultiBaseInt can be equal as an object; a plain int never is (use == for that).
  template <class T>
  constexpr bool Equals(const T&) const {
    return false;
  }
  constexpr int32_t GetHashCode() const { return zeroBasedValue; }

  // The zero-based value.
  constexpr operator int32_t() const { return zeroBasedValue; }  // NOLINT(google-explicit-constructor)

  constexpr MultiBaseInt& operator++() {
    ++zeroBasedValue;
    return *this;
  }
  constexpr MultiBaseInt operator++(int) {
    MultiBaseInt before = *this;
    ++zeroBasedValue;
    return before;
  }
  constexpr MultiBaseInt& operator--() {
    --zeroBasedValue;
    return *this;
  }
  constexpr MultiBaseInt operator--(int) {
    MultiBaseInt before = *this;
    --zeroBasedValue;
    return before;
  }

  friend constexpr MultiBaseInt operator+(MultiBaseInt a, MultiBaseInt b) {
    return MultiBaseInt(a.zeroBasedValue + b.zeroBasedValue);
  }
  friend constexpr MultiBaseInt operator-(MultiBaseInt a, MultiBaseInt b) {
    return MultiBaseInt(a.zeroBasedValue - b.zeroBasedValue);
  }
  friend constexpr MultiBaseInt operator+(MultiBaseInt a, int32_t b) { return MultiBaseInt(a.zeroBasedValue + b); }
  friend constexpr MultiBaseInt operator+(int32_t a, MultiBaseInt b) { return MultiBaseInt(a + b.zeroBasedValue); }
  friend constexpr MultiBaseInt operator-(MultiBaseInt a, int32_t b) { return MultiBaseInt(a.zeroBasedValue - b); }
  friend constexpr MultiBaseInt operator-(int32_t a, MultiBaseInt b) { return MultiBaseInt(a - b.zeroBasedValue); }

  friend constexpr bool operator==(MultiBaseInt a, MultiBaseInt b) { return a.zeroBasedValue == b.zeroBasedValue; }
  friend constexpr auto operator<=>(MultiBaseInt a, MultiBaseInt b) { return a.zeroBasedValue <=> b.zeroBasedValue; }
  friend constexpr bool operator==(MultiBaseInt a, int32_t b) { return a.zeroBasedValue == b; }
  friend constexpr auto operator<=>(MultiBaseInt a, int32_t b) { return a.zeroBasedValue <=> b; }

 private:
  int32_t zeroBasedValue = 0;
};

}  // namespace Vantorel::DataStructures

template <>
struct std::hash<Vantorel::DataStructures::MultiBaseInt> {
  std::size_t operator()(const Vantorel::DataStructures::MultiBaseInt& value) const noexcept {
    return std::hash<int32_t>{}(value.GetHashCode());
  }
};
