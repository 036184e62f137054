#pragma once
// Creates, queues and removes the offline-income window. The window's bars ask for a claim through
// ItemRequest, which the offline-income offer answers.
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UICallback.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Offers {
class OfflineIncomeItem;
struct OfflineIncomeData;
}  // namespace Core::Offers
namespace Core::UI::OfflineIncome {
class OfflineIncomeUI;
}

namespace Core::UI::Providers {

class OfflineIncomeUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.0f;
  static inline OfflineIncomeUIProvider* Instance = nullptr;
  static inline Engine::Event<::Core::Offers::OfflineIncomeItem*, std::function<void(UICallback)>> ItemRequest;
  // Raised when the window starts to close: claims still waiting for an answer are dropped.
  static inline Engine::Event<> OnWindowClosed;

  int generalOrder = 10;
  Engine::Template offlineIncomeUIPrefab;
  Engine::Ptr<::Core::UI::OfflineIncome::OfflineIncomeUI> spawnedOfflineIncomeUI;

  ~OfflineIncomeUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Initialize(const ::Core::Offers::OfflineIncomeData& data);
  static void Show();
  static void Hide();
};

}  // namespace Core::UI::Providers
