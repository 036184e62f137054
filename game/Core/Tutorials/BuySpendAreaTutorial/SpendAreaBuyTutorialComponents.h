#pragma once
// The parts the spend-area buy hint is assembled from: triggers say when to look for something to
// buy, rules whether the line may be drawn, getters which area it leads to. Each is initialised
// once the player exists in a location and deactivated when the next location starts loading.
#include <functional>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/Infrastructure/Currency/Currency.h"

namespace Core::Businesses {
class SpendArea;
}
namespace Core::Locations {
class ProgressManager;
}
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Infrastructure::Services {
class PathRenderer;
}

namespace Core::Tutorials::BuySpendAreaTutorial {

class SpendAreaBuyTutorialComponent : public Engine::DataAsset {
 public:
  virtual void Init() = 0;
  virtual void Deactivate() = 0;
};

class BaseActiveBuySpendAreaTutorialTrigger : public SpendAreaBuyTutorialComponent {
 public:
  using Callback = std::function<void()>;
  // Callbacks are told apart by the id the subscription returned.
  virtual Engine::SubscriptionId SubscribeToTrigger(Callback onTryActive) = 0;
  virtual void UnsubscribeToTrigger(Engine::SubscriptionId onTryActive) = 0;
};

class BaseShowBuySpendAreaTutorialRule : public SpendAreaBuyTutorialComponent {
 public:
  virtual bool IsCanActive(::Core::Businesses::SpendArea* targetSpendArea) = 0;
};

namespace SpendAreaGetters {
class BaseGetSpendSpendAreaTutorialGetter : public SpendAreaBuyTutorialComponent {
 public:
  virtual ::Core::Businesses::SpendArea* GetTargetSpendArea() = 0;
};
}  // namespace SpendAreaGetters

// Fires on every change of any balance.
class MoneyChangeSpendAreaTutorialTrigger : public BaseActiveBuySpendAreaTutorialTrigger {
 public:
  ::Infrastructure::Currencies::CurrencyDataStore* _currencyDataStore = nullptr;
  Engine::Event<> onCurrencyValueChange;

  void Init() override;
  void Deactivate() override;
  Engine::SubscriptionId SubscribeToTrigger(Callback onTryActive) override { return onCurrencyValueChange.Add(std::move(onTryActive)); }
  void UnsubscribeToTrigger(Engine::SubscriptionId onTryActive) override { onCurrencyValueChange.Remove(onTryActive); }

 private:
  Engine::SubscriptionId storeSubscription = 0;
};

// Fires whenever any spend area is completed. Deactivate drops the completion subscription, so a
// location load never stacks a second one.
class SpendAreaCompleteTutorialTrigger : public BaseActiveBuySpendAreaTutorialTrigger {
 public:
  Engine::Event<> onSpendAreaComplete;

  ~SpendAreaCompleteTutorialTrigger() override { Deactivate(); }
  void Init() override;
  void Deactivate() override;
  Engine::SubscriptionId SubscribeToTrigger(Callback onTryActive) override { return onSpendAreaComplete.Add(std::move(onTryActive)); }
  void UnsubscribeToTrigger(Engine::SubscriptionId onTryActive) override { onSpendAreaComplete.Remove(onTryActive); }

 private:
  Engine::SubscriptionId completeSubscription = 0;
};

// The main money covers what is left to pay of the area.
class CanBuySpendAreaTutorialRule : public BaseShowBuySpendAreaTutorialRule {
 public:
  ::Infrastructure::Currencies::CurrencyDataStore* _currencyDataStore = nullptr;
  void Init() override;
  void Deactivate() override {}
  bool IsCanActive(::Core::Businesses::SpendArea* targetSpendArea) override;
};

// No guide line is on screen, whoever drew it.
class IsPathShowedSpendAreaTutorialRule : public BaseShowBuySpendAreaTutorialRule {
 public:
  ::Infrastructure::Services::PathRenderer* _pathRenderer = nullptr;
  void Init() override;
  void Deactivate() override {}
  bool IsCanActive(::Core::Businesses::SpendArea* targetSpendArea) override;
};

namespace SpendAreaGetters {
// The open area cheapest to finish, when it is shown; a hidden one is not replaced by the next.
class SpendSpendAreaTutorialGetter : public BaseGetSpendSpendAreaTutorialGetter {
 public:
  ::Core::Locations::ProgressManager* _progressManager = nullptr;
  void Init() override;
  void Deactivate() override { _progressManager = nullptr; }
  ::Core::Businesses::SpendArea* GetTargetSpendArea() override;
};
}  // namespace SpendAreaGetters

}  // namespace Core::Tutorials::BuySpendAreaTutorial
