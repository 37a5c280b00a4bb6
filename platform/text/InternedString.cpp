#include "platform/text/InternedString.hpp"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

// Entries never move (a deque grows at its end without moving what it holds) and are never
// freed, so a handle may be read on any thread without the lock.
struct Table {
  std::mutex lock;
  std::deque<std::string> entries;
  std::unordered_map<std::string_view, const std::string*> byText;
};

Table& TheTable() {
  static Table* table = new Table();  // never destroyed: handles may be read during shutdown
  return *table;
}

}  // namespace

const std::string* InternedString::Intern(std::string_view text) {
  if (text.empty()) return nullptr;
  Table& table = TheTable();
  std::lock_guard<std::mutex> hold(table.lock);
  if (auto found = table.byText.find(text); found != table.byText.end()) return found->second;
  const std::string& entry = table.entries.emplace_back(text);
  table.byText.emplace(std::string_view(entry), &entry);
  return &entry;
}

const std::string& InternedString::Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace Engine
