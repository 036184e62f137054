/*
 * Forwards the load-time entry and both game-facing shows to the manager's statics; the form
 * without an argument asks for the delayed window.
 */
#include "sdk_extensions/CrossPromo/CrossPromo.h"

#include "sdk_extensions/CrossPromo/CrossPromoManager.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

void CrossPromo::Initialize() { CrossPromoManager::Init(); }
void CrossPromo::Show() { CrossPromoManager::Show(false); }
void CrossPromo::Show(bool showImmediately) { CrossPromoManager::Show(showImmediately); }

}  // namespace Kestrow::OrvantaExternals::CrossPromo
