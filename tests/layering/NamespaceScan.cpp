/*
 * Finds the namespaces in which a source file declares something and reports those its top-level
 * folder may not use. Tokens cuts the text down to names and a few marks, DeclaredNamespaces
 * follows the braces with a stack of Frames to know which namespace a statement stands in, and
 * ScanNamespaces runs this over the folders of AllowedNamespaces and judges the names with
 * MayDeclare. Nothing is preprocessed or compiled, so the code goes by the shape of a statement
 * alone.
 */
#include "tests/layering/NamespaceScan.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/layering/AllowedNamespaces.hpp"
#include "tests/layering/SourceFiles.hpp"

namespace Vantorel::Testing::Layering {
namespace {

namespace fs = std::filesystem;

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The tokens that decide where a namespace opens and what it holds: names (qualified ones joined,
// "A :: B" is "A::B") and the punctuation { } ; = ( < >. Everything else is skipped.
class Tokens {
 public:
  // Keeps a view and no copy, so the text has to outlive this object.
  explicit Tokens(std::string_view text) : text_(text) {}

  bool Next(std::string& token) {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        lineStart_ = true;
        ++at_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++at_;
      } else if (c == '#' && lineStart_) {
        SkipPreprocessorLine();
      } else if (text_.substr(at_, 2) == "//") {
        at_ = std::min(text_.find('\n', at_), text_.size());
      } else if (text_.substr(at_, 2) == "/*") {
        const size_t end = text_.find("*/", at_ + 2);
        at_ = end == std::string_view::npos ? text_.size() : end + 2;
      } else if (c == '"') {
        SkipQuoted('"');
      } else if (c == '\'' && !(at_ > 0 && IsNameChar(text_[at_ - 1]))) {
        SkipQuoted('\'');  // (after a digit it is a digit separator: 1'000)
      } else if (IsNameStart(c)) {
        lineStart_ = false;
        // Has to come before ReadName, which would take the R as a name and leave the rest to
        // SkipQuoted; that stops at the first quote or newline inside the raw text.
        if (SkipRawString()) continue;
        token = ReadName();
        return true;
      } else {
        lineStart_ = false;
        ++at_;
        if (std::string_view("{};=(<>").find(c) != std::string_view::npos) {
          token.assign(1, c);
          return true;
        }
      }
    }
    return false;
  }

 private:
  // Stops on the newline and leaves it to Next, which sets lineStart_ there. A backslash right
  // before the newline carries the directive on, so the braces of a macro written over several
  // lines stay out of the brace count.
  void SkipPreprocessorLine() {
    while (at_ < text_.size() && text_[at_] != '\n') {
      if (text_[at_] == '\\' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
      ++at_;
    }
  }

  // A backslash takes the next character with it, so "a\"b" ends at its last quote. The position
  // may end up past the text, which the loop in Next takes as the end.
  void SkipQuoted(char quote) {
    lineStart_ = false;
    ++at_;
    while (at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n') {
      if (text_[at_] == '\\') ++at_;
      ++at_;
    }
    ++at_;
  }

  // R"delim( ... )delim" with its prefixes (u8R, uR, UR, LR).
  bool SkipRawString() {
    size_t prefixEnd = at_;
    while (prefixEnd < text_.size() && IsNameChar(text_[prefixEnd])) ++prefixEnd;
    const std::string_view prefix = text_.substr(at_, prefixEnd - at_);
    static const std::set<std::string_view> prefixes = {"R", "u8R", "uR", "UR", "LR"};
    if (!prefixes.contains(prefix) || prefixEnd >= text_.size() || text_[prefixEnd] != '"') return false;
    const size_t open = text_.find('(', prefixEnd);
    if (open == std::string_view::npos) {
      at_ = text_.size();
      return true;
    }
    // For R"x(a)")x" the closing mark is )x", so the )" inside does not end the string.
    const std::string closing = ")" + std::string(text_.substr(prefixEnd + 1, open - prefixEnd - 1)) + "\"";
    const size_t end = text_.find(closing, open);
    at_ = end == std::string_view::npos ? text_.size() : end + closing.size();
    return true;
  }

  std::string ReadName() {
    std::string name;
    while (true) {
      const size_t start = at_;
      while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
      name += text_.substr(start, at_ - start);
      // A following "::" with a name after it continues the name.
      size_t look = at_;
      while (look < text_.size() && std::isspace(static_cast<unsigned char>(text_[look]))) ++look;
      if (text_.substr(look, 2) != "::") return name;
      look += 2;
      while (look < text_.size() && std::isspace(static_cast<unsigned char>(text_[look]))) ++look;
      // at_ moves past the "::" once a name is known to follow, so in Box::* or Box::~Box the name
      // ends at Box.
      if (look >= text_.size() || !IsNameStart(text_[look])) return name;
      name += "::";
      at_ = look;
    }
  }

  std::string_view text_;
  size_t at_ = 0;
  bool lineStart_ = true;
};

bool IsTypeKeyword(const std::string& token) {
  return token == "class" || token == "struct" || token == "union" || token == "enum";
}

// class X; struct A::B; enum class E : int; template <typename T> class Y;
bool IsForwardDeclaration(const std::vector<std::string>& statement) {
  if (statement.empty()) return false;
  for (const std::string& token : statement) {
    // A ( or = means a function, variable or alias, which does declare something: template <class
    // T> using P = Box<T>; contains `class` but is no forward declaration.
    if (token == "(" || token == "=") return false;
  }
  if (IsTypeKeyword(statement.front())) return true;
  return statement.front() == "template" && std::any_of(statement.begin() + 1, statement.end(), [](const std::string& t) {
           return t == "class" || t == "struct" || t == "union";
         });
}

// A specialisation such as template <> struct hash<Key> has to name the namespace of its template,
// so it does not count as a declaration of the file's own.
bool IsExplicitSpecialisation(const std::vector<std::string>& statement) {
  return statement.size() >= 3 && statement[0] == "template" && statement[1] == "<" && statement[2] == ">";
}

// Stands for an anonymous namespace at file level. It is neither global nor named: what is
// declared directly in it is not recorded, and a namespace nested in it goes by its own name
// alone.
constexpr std::string_view kAnonymous = "(anonymous)";

// One open brace: the namespace it opens in full (empty for any other brace; an anonymous
// namespace carries the name of the one around it) and the statement being read directly in it.
struct Frame {
  std::string name;
  bool isNamespace = false;
  std::vector<std::string> statement;
};

}  // namespace

// A namespace counts once something is declared directly in it. In namespace A { namespace B {
// class X {}; } } the brace after X is met with A::B on top of the stack, so the result holds A::B
// and not A.
std::set<std::string> DeclaredNamespaces(std::string_view source) {
  std::set<std::string> found;
  std::vector<Frame> stack{{std::string(kGlobalNamespace), true, {}}};
  bool readingHead = false;  // between "namespace" and its "{"
  std::string head;
  const auto around = [&]() -> const std::string& {
    for (auto frame = stack.rbegin(); frame != stack.rend(); ++frame) {
      if (frame->isNamespace) return frame->name;
    }
    return stack.front().name;
  };
  const auto named = [](const std::string& name) { return name != kGlobalNamespace && name != kAnonymous; };

  Tokens tokens(source);
  std::string token;
  while (tokens.Next(token)) {
    Frame& frame = stack.back();
    // `using namespace X;` opens nothing, so there the word stays part of the statement.
    if (token == "namespace" && (frame.statement.empty() || frame.statement.back() != "using")) {
      readingHead = true;
      head.clear();
      continue;
    }
    if (readingHead) {
      if (IsNameStart(token[0])) {
        if (token != "inline") head = token;
        continue;
      }
      if (token != "{") readingHead = false;  // an alias: namespace fs = std::filesystem;
    }
    if (token == "{") {
      if (readingHead) {
        readingHead = false;
        const std::string outer = around();
        std::string full;
        if (head.empty()) {
          full = outer == kGlobalNamespace ? std::string(kAnonymous) : outer;
        } else {
          full = named(outer) ? outer + "::" + head : head;
        }
        stack.push_back({full, true, {}});
        continue;
      }
      if (frame.isNamespace && !IsExplicitSpecialisation(frame.statement)) {
        if (frame.name == kGlobalNamespace) {
          // At file level a brace is recorded when it opens a type: struct P { counts, while int
          // main() { has a ( and does not.
          const bool isFunction = std::find(frame.statement.begin(), frame.statement.end(), "(") != frame.statement.end();
          if (!isFunction && std::any_of(frame.statement.begin(), frame.statement.end(), IsTypeKeyword)) {
            found.insert(std::string(kGlobalNamespace));
          }
        } else if (named(frame.name)) {
          found.insert(frame.name);
        }
      }
      // Cleared before the push, because push_back may move the frames and leave `frame` dangling.
      frame.statement.clear();
      stack.push_back({"", false, {}});
      continue;
    }
    if (token == "}") {
      // The bottom frame stays, so a surplus } cannot empty the stack that the loop reads with
      // back().
      if (stack.size() > 1) stack.pop_back();
      stack.back().statement.clear();
      continue;
    }
    if (token == ";") {
      // The ; after a class body finds an empty statement, as the } cleared it; the class was
      // already judged at its {.
      if (frame.isNamespace && named(frame.name) && !frame.statement.empty() && !IsForwardDeclaration(frame.statement) &&
          !IsExplicitSpecialisation(frame.statement)) {
        found.insert(frame.name);
      }
      frame.statement.clear();
      continue;
    }
    frame.statement.push_back(token);
  }
  return found;
}

std::string StrayNamespace::Describe() const {
  return file + ": " + folder + " may not declare the namespace " + name;
}

NamespaceScanResult ScanNamespaces(const fs::path& root) {
  NamespaceScanResult result;
  for (const auto& [folder, allowed] : AllowedNamespaces()) {
    const fs::path top = root / folder;
    if (!fs::is_directory(top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
      if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
    }
    // Directory order differs between file systems; the report should not.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      if (!in) throw std::runtime_error("cannot read " + file.string());
      std::ostringstream text;
      // An empty file sets the fail bit of `text`, but str() still gives an empty string, and the
      // file counts as scanned.
      text << in.rdbuf();
      const std::string relative = fs::relative(file, root).generic_string();
      for (const std::string& name : DeclaredNamespaces(text.str())) {
        result.declared[folder].insert(name);
        if (name == kGlobalNamespace) result.filesWithGlobalTypes.insert(relative);
        // The exception for global types is granted by file, so another file in the same folder
        // gains nothing from it.
        const bool allowedGlobal = name == kGlobalNamespace && FilesWithGlobalTypes().contains(relative);
        if (!allowedGlobal && !MayDeclare(folder, name)) result.strays.push_back({relative, folder, name});
      }
      ++result.filesScanned;
    }
  }
  return result;
}

}  // namespace Vantorel::Testing::Layering
