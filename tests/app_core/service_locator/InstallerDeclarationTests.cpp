/*
 * Builds a declaration with one service to register and one it only needs, then checks that the
 * first reaches the locator and that the second is refused with an exception. GameServices is
 * static state shared by the whole test program, so the test works inside a ScopedGameServices and
 * reads each outcome back through the locator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "app_core/service_locator/GameServices.hpp"
#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "tests/support/ScopedGameServices.hpp"

namespace {

using ServiceLocator::GameServices;
using ServiceLocator::InstallerDeclaration;

class IClock {
 public:
  virtual ~IClock() = default;
};
class Clock : public IClock {};
class IWallet {
 public:
  virtual ~IWallet() = default;
};
class Wallet : public IWallet {};

// An installer registers only what it declares: anything else throws before the locator changes,
// so a declaration cannot quietly fall behind what its installer registers.
TEST(InstallerDeclaration, RegistersWhatItDeclaresAndRefusesAnythingElse) {
  Vantorel::Testing::ScopedGameServices services;
  const InstallerDeclaration declaration("persistence", InstallerDeclaration::Types<IClock>(),
                                         InstallerDeclaration::Types<IWallet>());
  auto clock = std::make_shared<Clock>();
  declaration.Register<IClock>(clock);
  EXPECT_EQ(GameServices::GetService<IClock>(), clock);

  try {
    declaration.Register<IWallet>(std::make_shared<Wallet>());
    // FAIL returns from the test, so the checks below the catch run only after a logic_error was
    // really thrown.
    FAIL() << "a need is not something the installer may register";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("The persistence installer registers a service it does not declare"),
              std::string::npos)
        << error.what();
  }
  // Nothing of the refused wallet may remain, neither as a service nor as a registered type.
  EXPECT_EQ(GameServices::GetService<IWallet>(), nullptr);
  ASSERT_EQ(GameServices::RegisteredTypes().size(), 1u);
  EXPECT_EQ(GameServices::RegisteredTypes().front(), std::type_index(typeid(IClock)));
}

}  // namespace
