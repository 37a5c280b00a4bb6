/*
 * Holds one declaration named "qa_tools", built on the first call and shared afterwards.
 */
#include "qa_tools/QAToolsInstaller.hpp"

namespace Vantorel {

const ServiceLocator::InstallerDeclaration& QAToolsInstaller::Declaration() {
  static const ServiceLocator::InstallerDeclaration declaration("qa_tools", {}, {});
  return declaration;
}

}  // namespace Vantorel
