#pragma once
// The settings window: audio, vibration and graphics panels, restoring purchases, the community
// link, the version label and the hidden console opener on it.
#include "engine/core/Template.h"

namespace Content {

Engine::Template SettingsUITemplate();

}  // namespace Content
