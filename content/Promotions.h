#pragma once
// The publisher SDK's promotion modules as the application ships them: the templates
// "CrossPromoAdsManager" (the house adverts' manager, banner and fullscreen controllers with their
// web-view players, config and items database), "CrossPromoPlacementsManager" and
// "CrossPromoManager" (the cross-promotion's manager, window, media loader and reward handler) in
// the resource folder, and the placement widgets a screen carries.
#include "engine/core/GameObject.h"

namespace Content {

void RegisterPromotionTemplates();

// A wide and a square placement widget under `parent` (a rectangle of the screen), each sized by
// its AdaptiveBanner.
void BuildPromotionPlacements(Engine::GameObject& parent);

}  // namespace Content
