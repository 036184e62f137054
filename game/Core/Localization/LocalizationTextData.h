#pragma once
// Moved to game/Localization/; this keeps existing includes building.
#include "game/Localization/Core/LocalizationTextData.h"
