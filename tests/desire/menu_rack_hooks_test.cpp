#include <gtest/gtest.h>

#include "desire/buckle_menu.h"
#include "menu_fixture.h"

namespace bs::test {
namespace {

struct RackCall {
    std::string rack;
    std::string operation;
    std::string argument;
    std::string rackLabel;  // the rack's frame when it was called
    bool operator==(const RackCall&) const = default;
};

std::vector<RackCall>& rackCalls()
{
    static std::vector<RackCall> calls;
    return calls;
}

// Stands in for a Desire rack and records what the menu asks of it.
class RecordingRack : public Clip, public BuckleMenuRack {
public:
    void setSpecialText(std::string_view itemKey) override
    {
        rackCalls().push_back({name(), "setSpecialText", std::string(itemKey), frameLabel()});
    }
    void displayGigantItem(std::string_view item) override
    {
        rackCalls().push_back({name(), "displayGigantItem", std::string(item), frameLabel()});
    }
};

void useRecordingRacks(ClipFactory& factory)
{
    rackCalls().clear();
    factory.add<RecordingRack>("buckleLeft");
    factory.add<RecordingRack>("buckleRight");
}

// The gigant page hands the item to the rack whose item button opened it (isLeftMenu), with
// no regard to the turn; it plays nothing itself, resets the remembered page and closes.
TEST(MenuGigant, ItemGoesToTheRackThatAskedForIt)
{
    struct Case {
        const char* instance;
        const char* item;
        bool isLeftMenu;
        bool turned;
        const char* rack;
    };
    const Case cases[] = {
        {"menuItemGigantSword", "sword", true, false, "buckleListLeft"},
        {"menuItemGigantHammer", "hammer", false, false, "buckleListRight"},
        {"menuItemGigantBlaster", "blaster", true, true, "buckleListLeft"},
        {"menuItemGigantShooter", "shooter", false, true, "buckleListRight"},
        {"menuItemGigantDueler", "dueler", true, false, "buckleListLeft"},
        {"menuItemGigantBreaker", "breaker", false, false, "buckleListRight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        MenuApp app(useRecordingRacks);
        DesireMember& m = app.shell().desireMember;
        m.isRevolveon = c.turned;
        // As the Powered Builder's item button opens the menu.
        m.selectMenu = "gigant";
        m.isLeftMenu = c.isLeftMenu;
        app.shell().at("areaMenuList").gotoAndStop("active");
        app.clearTrace();
        app.run(std::string("tap areaMenuList.") + c.instance);

        EXPECT_EQ(rackCalls(), (std::vector<RackCall>{{c.rack, "displayGigantItem", c.item, "none"}}));
        EXPECT_EQ(m.selectMenu, "main");
        EXPECT_EQ(app.label("areaMenuList"), "none");
        TraceView t = app.trace();
        EXPECT_TRUE(t.soundsStarted().empty()) << t.str();
        EXPECT_FALSE(t.has("playfrom")) << t.str();
    }
}

// The fever page clears its text when it is shown, so the item key is handed over after.
TEST(MenuFever, ItemKeyReachesTheRackAfterItShowsTheFeverPage)
{
    struct Case {
        bool turned;
        const char* selector;
        bool fillsLeft;
    };
    for (const Case& c : {Case{false, "selectBuckleLeft", true}, Case{true, "selectBuckleLeft", false}}) {
        SCOPED_TRACE(c.turned ? "turned" : "not turned");
        MenuApp app(useRecordingRacks);
        app.shell().desireMember.isRevolveon = c.turned;
        app.steps("tap " + std::string(c.selector) + "\nmenu upgrade menuItemFeverslotBoost");
        const char* rack = c.fillsLeft ? "buckleListLeft" : "buckleListRight";
        EXPECT_EQ(rackCalls(), (std::vector<RackCall>{{rack, "setSpecialText", "feverBoost", "feverslot"}}));
        EXPECT_EQ(app.value(c.fillsLeft ? "desireMember.buckleLeft.name" : "desireMember.buckleRight.name"),
                  "feverslot");
        EXPECT_EQ(app.label("areaMenuList"), "none");
    }
}

// The real racks take both hand-overs: a fever pick and a gigant pick end without an error and
// close the popup.
TEST(MenuRackHooks, RealRacksTakeTheFeverTextAndTheGigantItem)
{
    MenuApp app;
    app.steps("tap selectBuckleLeft\nmenu upgrade menuItemFeverslotMagnum");
    app.steps("tap selectBuckleRight\nmenu upgrade menuItemPoweredbuilder");
    DesireMember& m = app.shell().desireMember;
    m.selectMenu = "gigant";
    m.isLeftMenu = false;
    app.shell().at("areaMenuList").gotoAndStop("active");
    app.run("tap areaMenuList.menuItemGigantSword");
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
    EXPECT_EQ(app.label("areaDesireDriver.buckleListLeft"), "feverslot");
    EXPECT_EQ(app.label("areaDesireDriver.buckleListRight"), "poweredBuilder");
    EXPECT_EQ(app.label("areaMenuList"), "none");
}

}  // namespace
}  // namespace bs::test
