#pragma once
#include "platform/stage.h"

namespace bs {

// The other belt screens: the Vision and Zillion belts with their rack, side buttons and caption,
// and the laser belt with its card button and card menu.
void registerBeltClasses(ClipFactory& factory);

}  // namespace bs
