#pragma once
// A gem pack: a currency pack of its own kind, so that screens and searches can tell it apart.
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"

namespace Core::ConsumableItems {

class GemCurrencyConsumableItem : public CurrencyConsumableItem {};

}  // namespace Core::ConsumableItems
