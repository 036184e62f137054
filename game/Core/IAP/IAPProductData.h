#pragma once
// A store product the game sells.
#include <string>

namespace Core::IAP {

struct IAPProductData {
  std::string id;
};

}  // namespace Core::IAP
