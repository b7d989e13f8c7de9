#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/clip.h"
#include "platform/stage.h"

namespace bs {

class AppShell;

// One core button of the core list: the core id it picks and its instance name on its page.
struct CoreButtonRow {
    std::string_view id;
    std::string_view instance;
};

// A page button of the core list and the page it shows.
struct CorePageLinkRow {
    std::string_view button;
    std::string_view page;
};

// One page of the core list, in frame order.
struct CorePageRow {
    std::string_view label;
    std::span<const CoreButtonRow> cores;
    std::span<const CorePageLinkRow> links;
};

std::span<const CorePageRow> coreListPages();

// A core picture: one frame per core id and a blank "none"; `crakIdCore` is its crack overlay.
// It is the ID core button's `selectIdCore` and the belt's entry-form picture `idCoreAll`.
class IdCorePicture : public Clip {
public:
    // Shows the crack overlay exactly while crack mode is on. Run on entering a core frame, so
    // a picture keeps the look of the moment it was last sent to a new core.
    void reloadCoreId();

protected:
    void setup() override;
};

// The ID core button `displayIdCore`: shows the chosen core; a tap on its picture opens the popup.
class IdCoreDisplay : public Clip {
protected:
    void setup() override;
};

// The ID core popup `areaSelectCore`: closed at "none", open at "active" with the close button,
// the crack-mode toggle `selectModeCore` and the core list `areaCoreId`. Its contents are made
// anew on each opening, so every opening starts on the list's first page.
class SelectCoreArea : public Clip {
protected:
    void setup() override;

private:
    void enterSelectCoreOpen();
    void toggleCrackMode();
};

// The core list `areaCoreId`: three pages of core buttons; a pick changes the core and empties
// the belt.
class CoreIdMenu : public Clip {
public:
    // The page shown.
    std::string pageCore;

    // The core change. Stops no sound: a standby loop plays on with both slots empty.
    void playCoreId(std::string_view id);
    // Sets the crack overlay of the core buttons of the page shown.
    void reloadCoreId();

protected:
    void setup() override;

private:
    AppShell& shell() const;
    void enterPage(const CorePageRow& page);
    const CorePageRow* shownPage() const;
};

void registerIdCoreClasses(ClipFactory& factory);

}  // namespace bs
