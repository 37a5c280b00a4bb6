#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The drivers of one kind (video, audio), each under a name and a priority. Without a name the
// highest-priority driver that suits the request and opens is chosen, so a machine without a
// display or a sound device falls back by itself; with a name exactly that one is opened.
// `Driver` is the interface opened; `Request` what the caller asks of it.
template <class Driver, class Request>
class DriverRegistry {
 public:
  struct Entry {
    std::string name;
    int priority = 0;
    // Whether the automatic choice considers this driver for the request; false sets `why`
    // (the reason a lower one is chosen instead).
    std::function<bool(const Request&, std::string& why)> suits;
    // Opens the driver, or returns null and sets `reason` to why not. `reason` comes in as
    // why the drivers above it were passed over (empty when it was named), and leaves as the
    // reason for the start-up log line.
    std::function<std::unique_ptr<Driver>(const Request&, std::string& reason)> open;
  };

  struct Opened {
    std::unique_ptr<Driver> driver;
    std::string reason;  // why this one; why none when `driver` is null
  };

  explicit DriverRegistry(std::vector<Entry> entries) : entries_(std::move(entries)) {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
  }

  // Highest priority first.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
  }
  bool Knows(const std::string& name) const { return Find(name) != nullptr; }

  // The automatic choice.
  Opened OpenBest(const Request& request) const {
    std::string why;
    for (const Entry& entry : entries_) {
      if (!entry.suits(request, why)) continue;
      std::string reason = why;
      if (auto driver = entry.open(request, reason)) return {std::move(driver), reason};
      why = reason;
    }
    return {nullptr, why};
  }

  // The driver of that name; null with why when it is unknown or cannot open here.
  Opened OpenNamed(const std::string& name, const Request& request) const {
    const Entry* entry = Find(name);
    if (!entry) return {nullptr, "no driver is named '" + name + "'"};
    std::string reason;
    auto driver = entry->open(request, reason);
    return {std::move(driver), reason};
  }

 private:
  const Entry* Find(const std::string& name) const {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }

  std::vector<Entry> entries_;
};

}  // namespace Engine
