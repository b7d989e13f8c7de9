// Plosion Rage in the belt: one face across both slots whose two buttons press this rack's slot.
#include <string>
#include <string_view>

#include "desire/buckle_faces.h"
#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

void BuckleRack::runPlosionRageHandleClick()
{
    Clip* face = &at("plosionrageSuperRB");
    for (std::string_view side : {"Left", "Right"}) {
        std::string half = "buckle" + std::string(side);
        face->at("button" + std::string(side) + "Over").onTap([this, face, half] {
            if (!slot().indriver)
                return;
            face->at({half, "activeButton"}).gotoAndPlay("active");
            commonPlosionRage();
        });
    }
}

void BuckleRack::commonPlosionRage()
{
    if (!slot().indriver)
        return;
    // The arms and the symbol open on the first press of each showing only.
    atAs<PlosionRageSuperFace>("plosionrageSuperRB").openArms();
    belt().playHenshinSound(slot());
}

}  // namespace bs
