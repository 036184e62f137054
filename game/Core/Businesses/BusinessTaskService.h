#pragma once
// Asks for the on-screen business-task panel when created and when initialised again.
#include "engine/core/DataAsset.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Businesses {

class BusinessTaskService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  void OnServiceCreated() override { Initialize(); }
  void Initialize() { ::Core::UI::Providers::BusinessTaskUIProvider::InitializeBusinessTaskUI(); }
};

}  // namespace Core::Businesses
