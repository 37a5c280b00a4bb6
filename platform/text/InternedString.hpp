#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace Engine {

// A string kept once for the whole process (image paths, font families, shader input names),
// handled by the address of its one copy: copying, comparing and hashing one costs a pointer,
// so a frame's draw commands carry them without copying or allocating. Interning takes a lock
// and a look-up; do it when a value is set, not per frame. The table only grows: intern names
// from content and code, not from text a player types.
class InternedString {
 public:
  constexpr InternedString() = default;
  InternedString(std::string_view text) : entry_(Intern(text)) {}  // NOLINT: implicit on purpose
  InternedString(const std::string& text) : InternedString(std::string_view(text)) {}  // NOLINT
  InternedString(const char* text) : InternedString(std::string_view(text)) {}  // NOLINT

  // The empty string for a default-made one.
  const std::string& str() const { return entry_ ? *entry_ : Empty(); }
  operator const std::string&() const { return str(); }  // NOLINT: reads like the string it names
  bool empty() const { return !entry_; }
  size_t size() const { return str().size(); }
  const char* c_str() const { return str().c_str(); }

  // Equal strings share one entry, so the addresses decide.
  friend bool operator==(InternedString a, InternedString b) { return a.entry_ == b.entry_; }
  friend bool operator==(InternedString a, std::string_view b) { return a.str() == b; }
  friend bool operator==(InternedString a, const char* b) { return a.str() == b; }
  friend bool operator==(InternedString a, const std::string& b) { return a.str() == b; }
  friend std::ostream& operator<<(std::ostream& out, InternedString s) { return out << s.str(); }

  size_t Hash() const { return std::hash<const void*>()(entry_); }

 private:
  static const std::string* Intern(std::string_view text);
  static const std::string& Empty();

  // Null for the empty string; otherwise the one copy, which lives to the end of the process.
  const std::string* entry_ = nullptr;
};

}  // namespace Engine

template <>
struct std::hash<Engine::InternedString> {
  size_t operator()(Engine::InternedString s) const { return s.Hash(); }
};
