#pragma once
// Pushes running offers to the screen again at intervals: every few seconds it picks the offer
// whose next show is due first and asks its owner to show it; the owner may drop the request.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace Core::IAP {

class IAPOffer;

class IAPOffersAutoShowHelper {
 public:
  struct OfferData {
    IAPOffer* offer = nullptr;
    float nextAutoShowTime = 0.0f;
    int maxAutoShowCount = 0;
    int currentAutoShowCount = 0;
  };

  std::vector<OfferData> autoShowOffersData;
  float checkDelay = 5.0f;
  Engine::RoutineHandle autoShowRoutine;
  Engine::Event<const std::function<void()>&> OnShowRequest;

  ~IAPOffersAutoShowHelper();

  void AddOffer(IAPOffer* offer);
  void RemoveOffer(IAPOffer* offer);
  bool HasOffer(const IAPOffer* offer) const;
  void ShowOffer(IAPOffer* offer);
  // One pass of the check: drops used-up entries and asks for the earliest due show.
  void Check();

 private:
  Engine::Routine AutoShowRoutine();
};

}  // namespace Core::IAP
