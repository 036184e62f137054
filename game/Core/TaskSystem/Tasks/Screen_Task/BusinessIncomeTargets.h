#pragma once
// Point the tutorial overlay at the controls of the business-income screen: its on-screen open
// button, the first row's collect button and the window's close button. Each is read when the
// overlay asks, so it follows the window's current content, and is none while its control is not
// there.
#include "game/Core/UI/Tutorial/UnmaskTargetProvider.h"

namespace Core::TaskSystem::Tasks {

class BusinessIncomeOpenButtonTarget : public ::Core::UI::UnmaskTargetProvider {
 public:
  Engine::Transform* GetTarget() override;
};

class BusinessIncomeCollectButtonTarget : public ::Core::UI::UnmaskTargetProvider {
 public:
  Engine::Transform* GetTarget() override;
};

class BusinessIncomeCloseButtonTarget : public ::Core::UI::UnmaskTargetProvider {
 public:
  Engine::Transform* GetTarget() override;
};

}  // namespace Core::TaskSystem::Tasks
