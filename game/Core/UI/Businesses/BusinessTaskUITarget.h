#pragma once
// Lets a tutorial overlay uncover the business-task panel, but only while the panel is on screen.
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Tutorial/UnmaskTargetProvider.h"

namespace Core::UI {

class BusinessTaskUITarget : public UnmaskTargetProvider {
 public:
  Engine::Transform* GetTarget() override {
    return Providers::BusinessTaskUIProvider::IsShowed() ? Providers::BusinessTaskUIProvider::GetBusinessTaskUIContent()
                                                         : nullptr;
  }
};

}  // namespace Core::UI
