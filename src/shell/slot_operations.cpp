#include "shell/app_shell.h"

namespace bs {

bool AppShell::isExistBuckle(std::string_view) const { return false; }
bool AppShell::findInArray(std::string_view, bool) { return false; }
void AppShell::clearBuckleDataLeft() {}
void AppShell::clearBuckleDataRight() {}
bool AppShell::isAllFanmadeBoost9() const { return false; }
Sound AppShell::getSoundBestMatch() const { return {}; }
bool AppShell::findMemberVision(std::string_view) { return false; }
void AppShell::clearMemberVision() {}
void AppShell::clearMemberZillion() {}

}  // namespace bs
