#include "game/Core/UI/Warnings/NoRvAvailableWarning.h"

#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"

void NoRvAvailableWarning::OnGrown() { ::Core::UI::Providers::NoRvAvailableWarningUIProvider::Hide(); }
