#pragma once
// Family kinds of offers; the provider limits how many active offers share one.
namespace Core::IAP {

enum class IAPOfferType { None = 0, Generic = 1, Chained = 2, Disposable = 3, Pass = 4, Single = 5 };

}  // namespace Core::IAP
