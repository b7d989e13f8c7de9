#include "shell/app_shell.h"

namespace bs {

void AppShell::playLoopSound(Sound, bool) {}
void AppShell::stopAllLoopSound() {}
void AppShell::setArrowForSelectBuckleLeftAndRight() {}
bool AppShell::removeAllBuckleSpecial() { return false; }
void AppShell::selectBuckleLeftClick() {}
void AppShell::selectBuckleRightClick() {}
void AppShell::selectorTap(bool) {}

}  // namespace bs
