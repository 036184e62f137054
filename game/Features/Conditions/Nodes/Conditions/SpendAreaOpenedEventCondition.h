#pragma once
// Holds once the named spend area completes while this leaf listens; it starts listening at its
// first check, so an area opened earlier goes unnoticed.
#include <string>

#include "engine/core/Event.h"
#include "game/Features/Conditions/Nodes/Conditions/EventReceivedConditionBase.h"

namespace Core::Businesses {
class SpendArea;
}

namespace Core {

class SpendAreaOpenedEventCondition : public EventReceivedConditionBase {
 public:
  std::string showAfterAreaUniqueID;

  ~SpendAreaOpenedEventCondition() override;
  const std::string& ShowAfterAreaUniqueID() const { return showAfterAreaUniqueID; }
  void SetShowAfterAreaUniqueID(const std::string& id) { showAfterAreaUniqueID = id; }

  bool CheckCondition() override;
  void ResetCondition() override;

 private:
  void SpendArea_OnComplete(Businesses::SpendArea* area);
  void Unsubscribe();
  Engine::SubscriptionId subscription = 0;
};

}  // namespace Core
