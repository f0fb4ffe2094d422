/*
 * Maps ProgIDs to factories and creates objects through the registry that ScopedAutomation last
 * made current. Only the registry's address is kept, so it must outlive the scope.
 */
#include "recordings/spreadsheet/automation.h"

namespace automation {
namespace {

const ClassRegistry*& CurrentRegistry() {
  static const ClassRegistry* registry = nullptr;
  return registry;
}

}  // namespace

void ClassRegistry::Register(std::string progId, Factory factory) {
  factories_[std::move(progId)] = std::move(factory);
}

DispatchPtr ClassRegistry::Create(std::string_view progId) const {
  const auto it = factories_.find(progId);
  return it == factories_.end() ? nullptr : it->second();
}

ScopedAutomation::ScopedAutomation(const ClassRegistry& classes) : previous_(CurrentRegistry()) {
  CurrentRegistry() = &classes;
}

// Nested scopes must end in reverse order, or a registry whose scope has ended becomes current
// again.
ScopedAutomation::~ScopedAutomation() { CurrentRegistry() = previous_; }

DispatchPtr CreateObject(std::string_view progId) {
  const ClassRegistry* registry = CurrentRegistry();
  return registry ? registry->Create(progId) : nullptr;
}

}  // namespace automation
