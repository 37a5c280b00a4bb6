#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class FieldReader;
}

namespace BrannicGames {

// A credit's name and an amount of it, as designers write them in assets ("name", "amount").
class CreditAmount {
 public:
  CreditAmount() = default;
  CreditAmount(std::string name, double amount) : name_(std::move(name)), amount_(amount) {}

  const std::string& Name() const { return name_; }
  double Amount() const { return amount_; }

  void Deserialize(const Engine::FieldReader& fields);

  // Name to amount; a name given twice is a content error (std::invalid_argument).
  static std::map<std::string, double> ToDict(const std::vector<CreditAmount>& amounts);
  // The pairs of a dictionary, in its (name) order.
  static std::vector<CreditAmount> FromDict(const std::map<std::string, double>& credits);

 private:
  std::string name_;
  double amount_ = 0.0;
};

}  // namespace BrannicGames
