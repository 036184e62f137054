#pragma once
// Marks a button that plays a rewarded advert; it has no behaviour of its own.
#include "engine/core/Component.h"

class RvButtonHelper : public Engine::Behaviour {};
