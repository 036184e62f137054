/*
 * Passes the tween engine's warnings on to the engine log.
 */
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace Engine::Tweening {

void TweenLogWarning(const std::string& text) { Log::Warning(text); }

}  // namespace Engine::Tweening
