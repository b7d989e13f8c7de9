#pragma once
#include <string_view>

#include "platform/clip.h"
#include "platform/stage.h"

namespace bs {

// The belt and weapon popup `areaMenuOther`: closed at "none", the weapon page at "weapon",
// the belt page at "henshinbelt". Each page's controls are created with the page, so each page
// entry wires its own controls once.
class MenuOtherArea : public Clip {
public:
    // Shows a weapon on `areaWeapon`; stops nothing, so the belt and an earlier weapon sound on.
    void selectSummonWeapon(std::string_view label);
    // Switches the belt screen; the only way between belt screens.
    void selectHenshinBelt(std::string_view label);

protected:
    void setup() override;

private:
    void enterWeaponPage();
    void enterBeltPage();
    void summonQb9();
    void close();
};

// Opens the belt page from every belt screen.
class HenshinBeltButton : public Clip {
protected:
    void setup() override;
};

// The notice popup `areaNoti`: closed at "none", open at "active" with its close button.
class NotiArea : public Clip {
protected:
    void setup() override;
};

class NotiButton : public Clip {
protected:
    void setup() override;
};

void registerShellPopupClasses(ClipFactory& factory);

}  // namespace bs
