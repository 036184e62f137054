#include "game/Core/TaskSystem/Tasks/Screen_Task/BusinessIncomeTargets.h"

#include "engine/ui/Selectable.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeCollectButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeView.h"

namespace Core::TaskSystem::Tasks {

using ::Core::UI::Providers::BusinessIncomeUIProvider;

Engine::Transform* BusinessIncomeOpenButtonTarget::GetTarget() {
  auto* button = BusinessIncomeUIProvider::OpenButton();
  return button ? button->transform() : nullptr;
}

Engine::Transform* BusinessIncomeCollectButtonTarget::GetTarget() {
  auto* window = BusinessIncomeUIProvider::Window();
  if (!window || window->views.empty() || !window->views.front()) return nullptr;
  auto* collect = window->views.front()->CollectButton();
  return collect ? collect->transform() : nullptr;
}

Engine::Transform* BusinessIncomeCloseButtonTarget::GetTarget() {
  auto* button = BusinessIncomeUIProvider::CloseButton();
  return button ? button->transform() : nullptr;
}

}  // namespace Core::TaskSystem::Tasks
