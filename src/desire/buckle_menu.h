#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace bs {

class AppShell;

// What the menu asks of a Desire rack beyond sending it to a page: the fever page's item text
// and the Powered Builder's gigant attach. The rack classes (`buckleLeft`, `buckleRight`)
// implement it; a rack that does not ends the pick with a logged error.
class BuckleMenuRack {
public:
    virtual void setSpecialText(std::string_view itemKey) = 0;
    virtual void displayGigantItem(std::string_view item) = 0;

protected:
    ~BuckleMenuRack() = default;
};

// One item of a menu page: the menu key it carries and its instance name on the page.
struct MenuItemRow {
    std::string_view key;
    std::string_view instance;
};

// One page of the menu: its frame label, the tab that lights for it ("" for none) and its items.
struct MenuPageRow {
    std::string_view label;
    std::string_view tab;
    std::span<const MenuItemRow> items;
};

// The pages in frame order; the gigant page's items carry gigant item keys, not menu keys.
std::span<const MenuPageRow> buckleMenuPages();

// The sound a pick of `key` plays over what is sounding, "" for none.
std::string_view pickSoundName(std::string_view key, std::string_view coreId);
// The rack page that shows a picked key (the slot keeps the key itself).
std::string_view foldMenuKey(std::string_view key);
bool isFeverItem(std::string_view key);

// The popup `areaMenuList`: closed at "none", open at "active" with the menu `areaBuckle` and
// its close button.
class MenuListArea : public Clip {
protected:
    void setup() override;

private:
    void enterMenuListOpen();
};

// The menu `areaBuckle` inside the popup: nine pages and seven tabs. It is created each time
// the popup opens, so its set-up is the menu's start.
class BuckleMenu : public Clip {
public:
    // A pick on pages "main" to "fanmade".
    void selectItem(Clip& item, std::string_view key);
    // A pick on the gigant page: hands the item to the Powered Builder of the side it came from.
    void selectItemGigant(std::string_view item);

protected:
    void setup() override;

private:
    AppShell& shell() const;
    void autoOpenSelectButton();
    void removeActiveButton();
    void enterPage(const MenuPageRow& page);
    Clip& desireRack(bool left) const;
    void showOnVisionRack(std::string_view belt, std::string_view buckleButton, std::string_view page);
    void closeMenu();

    SoundSet m_pickSounds;
};

// The sounds of the pick table.
SoundList pickSoundList();

void registerBuckleMenuClasses(ClipFactory& factory);

}  // namespace bs
