/*
 * Passes the engine's load-time call on to the SDK's start-up.
 */
#include "sdk/OrvantaConfig.h"

#include "sdk/Orvanta.h"

void OrvantaConfig::init() { Orvanta::Init(); }
