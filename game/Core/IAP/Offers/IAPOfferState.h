#pragma once
// Where an offer stands; Purchased and Expired count as completed.
namespace Core::IAP {

enum class IAPOfferState { None = 0, Started = 1, Purchased = 2, Expired = 3 };

}  // namespace Core::IAP
