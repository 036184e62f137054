#pragma once
// The shop window with its rows and cards and its HUD button; the piggy-bank window with its
// animation, coins and bought overlay and its HUD button.
#include "engine/core/Template.h"

namespace Content {

Engine::Template ShopUITemplate();
Engine::Template ShopButtonTemplate();
Engine::Template PiggyBankUITemplate();
Engine::Template PiggyBankOpenButtonTemplate();

// The free-gems card's key of its saved lock.
inline constexpr const char* kFreeGemsCardId = "shop_free_gems_card";

}  // namespace Content
