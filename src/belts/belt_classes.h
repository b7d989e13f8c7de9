#pragma once
#include "platform/stage.h"

namespace bs {

// The Vision and Zillion screens: both belts, their rack and their side buttons and caption.
void registerBeltClasses(ClipFactory& factory);

}  // namespace bs
