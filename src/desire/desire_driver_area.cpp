#include "desire/desire_driver_area.h"

#include "shell/app_shell.h"

namespace bs {

AppShell& DesireDriverArea::shell() const { return AppShell::of(*this); }

void DesireDriverArea::setup() {}
void DesireDriverArea::playHenshinSound(BuckleSlot&) {}
void DesireDriverArea::playHenshinSoundBoost(BuckleSlot&, Sound) {}
void DesireDriverArea::selectAndPlayBuckleIX(std::string_view, bool) {}
void DesireDriverArea::checkAndRemoveBoostOutBelt() {}
void DesireDriverArea::clearDesireDriver() {}

void registerDesireBeltClasses(ClipFactory& factory) { factory.add<DesireDriverArea>("DesireDriverArea"); }

}  // namespace bs
