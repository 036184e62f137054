#pragma once
// What the rewarded-offer windows do alike with their buttons: the gem button beside the video
// button once the shop is open, the video button centred without it; a tap on the video button
// that finds no advert shows the warning at the button.
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"

namespace Core::UI::RvOfferButtons {

// `savedPosition` keeps the video button's rest position (zero: not stored yet).
void SetupButtons(Engine::UI::Button* applyButton, Engine::UI::Button* gemApplyButton, Engine::Vector3& savedPosition);

// Asks for the rewarded advert; false when none could be shown (the warning is up then).
bool TryShowRewarded(const std::string& placement, Engine::UI::Button* applyButton, std::function<void(bool)> onResult);

// Whether the gem balance covers the skip price.
bool HasSkipGems();
void RemoveSkipGems(const std::string& source);
// Opens the gem offer for the skip price; `onBought` runs once a gem pack was bought there.
void OfferSkipGems(std::function<void()> onBought);
// Runs `paid` (which takes the price and grants, in the caller's order) at once when the balance
// covers the skip price; otherwise after the gem offer window sold a pack, and only if the balance
// then covers the price: a pack too small takes and grants nothing.
void PayWithGems(std::function<void()> paid);

// A rewarded button that needs the network: offline, the no-internet warning at the button;
// otherwise the video, and `onRewarded` once it reports success.
void ShowRewardedWhenOnline(const std::string& placement, Engine::UI::Button* at, std::function<void()> onRewarded);

// Takes the skip price and runs `onPaid`; when short, opens the gem offer and does the same once
// a pack was bought there, but only when the balance then covers the price.
void PayGemsOrOffer(const std::string& source, std::function<void()> onPaid);

void PlayClick();

}  // namespace Core::UI::RvOfferButtons
