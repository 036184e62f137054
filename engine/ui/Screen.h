#pragma once
// The screen lives with the rendering module (cameras need it too); the user interface re-fits its
// screen-space canvases whenever it changes.
#include "engine/render/Screen.h"
