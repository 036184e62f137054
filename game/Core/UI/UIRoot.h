#pragma once
// The root moved to _Main/; this keeps existing includes building.
#include "game/Core/UI/_Main/UIRoot.h"
