#include "game/Core/Interactable/TextArea.h"
