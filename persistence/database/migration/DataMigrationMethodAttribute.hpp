#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/Task.hpp"

namespace BrannicGames::Database {

class IDatabaseProvider;

// Which package version a data fix belongs to; the one-argument form is the application's.
struct DataMigrationMethodAttribute {
  static constexpr const char* ApplicationPackage = "Application";

  explicit DataMigrationMethodAttribute(std::string version)
      : Package(ApplicationPackage), Version(std::move(version)) {}
  DataMigrationMethodAttribute(std::string package, std::string version)
      : Package(std::move(package)), Version(std::move(version)) {}

  std::string Package;
  std::string Version;
};

// A data fix: a free function, with or without the provider as its one parameter, returning
// nothing or a task to await. The names are what the migration's log lines show.
struct DataMigrationMethod {
  template <class F>
  DataMigrationMethod(std::string name, std::string className, F function)
      : Name(std::move(name)), ClassName(std::move(className)), Invoke(Adapt(std::move(function))) {}

  std::string Name;
  std::string ClassName;  // the full name of the fix's class or namespace
  std::function<Engine::Task<void>(IDatabaseProvider&)> Invoke;

 private:
  template <class F>
  static std::function<Engine::Task<void>(IDatabaseProvider&)> Adapt(F function) {
    return [function](IDatabaseProvider& provider) mutable -> Engine::Task<void> {
      if constexpr (std::is_invocable_v<F&, IDatabaseProvider&>) {
        using Result = std::invoke_result_t<F&, IDatabaseProvider&>;
        if constexpr (std::same_as<Result, Engine::Task<void>>) {
          return function(provider);
        } else {
          function(provider);
          return Engine::Tasks::CompletedTask();
        }
      } else {
        using Result = std::invoke_result_t<F&>;
        if constexpr (std::same_as<Result, Engine::Task<void>>) {
          return function();
        } else {
          function();
          return Engine::Tasks::CompletedTask();
        }
      }
    };
  }
};

// The registered data fixes, in registration order: the explicit counterpart of finding every
// static method marked as a data fix. A registration lasts as long as its handle, so a fix
// registered for a test is gone again after it.
class DataMigrationMethods {
 public:
  struct Entry {
    DataMigrationMethodAttribute Attribute;
    DataMigrationMethod Method;
  };

  class Registration {
   public:
    Registration() = default;
    explicit Registration(std::uint64_t id) : id_(id) {}
    Registration(Registration&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Registration& operator=(Registration&& other) noexcept;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration();

   private:
    std::uint64_t id_ = 0;
  };

  [[nodiscard]] static Registration Register(DataMigrationMethodAttribute attribute, DataMigrationMethod method);
  static std::vector<Entry> All();
};

}  // namespace BrannicGames::Database
