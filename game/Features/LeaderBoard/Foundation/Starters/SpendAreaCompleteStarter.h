#pragma once
// Announces once the named spend area is open: at once when its record says so at the awake pass,
// otherwise when it completes.
#include <optional>
#include <string>

#include "game/Core/Businesses/SpendArea.h"
#include "game/Features/LeaderBoard/Foundation/Starters/StarterBase.h"

namespace Core {

class SpendAreaCompleteStarter : public StarterBase {
 public:
  std::string showAfterAreaUniqueID;
  Businesses::SpendAreaData* showAfterArea = nullptr;
  Businesses::SpendArea::SaveData targetSpendAreaSaveData;

  ~SpendAreaCompleteStarter() override;
  void ManualAwake() override;
  bool IsCanStart() override;

 private:
  void SpendArea_OnComplete(Businesses::SpendArea* area);
  void Unsubscribe();
  Engine::SubscriptionId subscription = 0;
};

}  // namespace Core
