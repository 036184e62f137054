#include "game/Core/UI/Warnings/NoInternetWarning.h"

#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"

void NoInternetWarning::OnGrown() { ::Core::UI::Providers::NoInternetWarningUIProvider::Hide(); }
