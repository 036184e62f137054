#pragma once
// What the snake and line providers share: they create, queue, hide and destroy a staged offer's
// window and HUD button. Each family keeps its own instance and request event behind static
// operations.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Core/Offers/SnakeOffers/SnakeOfferData.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferButton.h"
#include "game/Core/Offers/SnakeOffers/UI/StagedOfferUI.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Helpers {
class Timer;
}

namespace Core::Offers::UI {

class StagedOfferUIProvider : public ::Core::UI::Providers::UIProviderBase,
                              public ::Infrastructure::IManualAwakeOwner,
                              public ::Core::UI::Providers::UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.1f;

  int generalOrder = 2;
  // The window's template, also its identity in the chain.
  Engine::Template offerUIPrefab;
  Engine::Template buttonPrefab;
  Engine::Ptr<StagedOfferUI> spawnedOffer;
  Engine::Ptr<SnakeOfferButton> spawnedButton;

  int32_t GeneralOrder() const override { return generalOrder; }

 protected:
  void CreateWindow(const std::string& price, int index, const std::vector<SnakeOfferData>& stages,
                    ::Core::Helpers::Timer* timer);
  void CreateHudButton(::Core::Helpers::Timer* timer);
  void QueueOffer();
  void HideWindow();
  void HideEverything();
  void Despawn();
};

// A family's provider: its instance, its request event and the static operations the offer and
// the window call. `Self` is the family's provider, `Window` its window.
template <class Self, class Window>
class StagedOfferUIProviderOf : public StagedOfferUIProvider {
 public:
  static inline Self* Instance = nullptr;
  static inline Engine::Event<const SnakeOfferData&, const std::function<void(::UICallback)>&> OnProductRequest;

  ~StagedOfferUIProviderOf() override {
    if (Instance == this) Instance = nullptr;
  }
  void ManualAwake() override { Instance = static_cast<Self*>(this); }
  Window* SpawnedWindow() const { return dynamic_cast<Window*>(spawnedOffer.get()); }

  static void CreateOffer(const std::string& price, int index, const std::vector<SnakeOfferData>& stages,
                          ::Core::Helpers::Timer* timer) {
    if (Instance)
      Instance->CreateWindow(price, index, stages, timer);
    else
      Engine::Log::Warning("A staged offer provider is not awake; its window is not made.");
  }
  static void CreateButton(::Core::Helpers::Timer* timer) {
    if (Instance) Instance->CreateHudButton(timer);
  }
  static void ShowOffer() {
    if (Instance) Instance->QueueOffer();
  }
  static void HideAll() {
    if (Instance) Instance->HideEverything();
  }
  static void ShowButton() {
    if (Instance && Instance->spawnedButton) Instance->spawnedButton->Show();
  }
  static void HideButton() {
    if (Instance && Instance->spawnedButton) Instance->spawnedButton->Hide();
  }
  static void UpdateProducts(const std::string& price, int index, const std::vector<SnakeOfferData>& stages) {
    if (Instance && Instance->spawnedOffer) Instance->spawnedOffer->UpdateProducts(price, index, stages);
  }

 protected:
  static void HideWindowOfInstance() {
    if (Instance) Instance->HideWindow();
  }
};

}  // namespace Core::Offers::UI
