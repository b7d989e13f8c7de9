// The fever slot's lever: held, a reel turns one step per displayed frame through seven
// symbols; released, it settles on a result, which the first time transforms the belt.
#include <array>
#include <cstddef>
#include <string_view>

#include "desire/buckle_rack.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

struct FeverResult {
    std::string_view name;
    int windowFrame;
    std::string_view item;  // the fever item that forces it
    std::string_view nameSound;
    std::string_view henshinSound;
};

// In window order; the reel turns through entries 1 to 7, two counter values each. Golden
// comes only from its fever item.
constexpr std::array<FeverResult, 8> kFeverResults = {{
    {"golden", 1, "feverGolden", "feverslotGolden", "feverslotGoldenHenshin"},
    {"beat", 2, "feverBeat", "feverslotBeat", "feverslotBeatHenshin"},
    {"monster", 3, "feverMonster", "feverslotMonster", "feverslotMonsterHenshin"},
    {"ninja", 4, "feverNinja", "feverslotNinja", "feverslotNinjaHenshin"},
    {"zombie", 5, "feverZombie", "feverslotZombie", "feverslotZombieHenshin"},
    {"magnum", 6, "feverMagnum", "feverslotMagnum", "feverslotMagnumHenshin"},
    {"fantasy", 7, "feverFantasy", "feverslotFantasy", "feverslotFantasyHenshin"},
    {"boost", 8, "feverBoost", "boostFinishNameSound", "feverslotBoostHenshin"},
}};

constexpr int kReelWrap = 16;    // the counter value that sends the reel back to rest
constexpr int kLeverRest = 1;    // `buttonAnimation` frames
constexpr int kLeverHeld = 11;

const FeverResult* resultNamed(std::string_view name)
{
    for (const FeverResult& r : kFeverResults)
        if (r.name == name)
            return &r;
    return nullptr;
}

const FeverResult* resultForcedBy(std::string_view item)
{
    for (const FeverResult& r : kFeverResults)
        if (r.item == item)
            return &r;
    return nullptr;
}

}  // namespace

SoundList FeverPage::soundList()
{
    SoundList list{"the fever page", {"feverslotLeverSound", "feverslotLeverLoopSound", "feverslotSelectedSound",
                                      "feverslotVictorySound"}};
    for (const FeverResult& r : kFeverResults)
        list.add({r.nameSound, r.henshinSound});
    return list;
}

void BuckleRack::enterFeverslot(Clip& rb)
{
    m_fever.sounds = shell().soundSet(FeverPage::soundList());
    m_fever.result.clear();
    // A reel left turning on an earlier visit belongs to a buckle that is gone.
    stopFeverTick();
    m_fever.clip = &rb;
    m_fever.clipLife = rb.lifetime();
    Clip& lever = rb.at("feverslotActiveButton");
    lever.onPress([this] { onButtonDown(); });
    lever.onRelease([this] { onButtonUp(); });
    // The menu hands a fever item over right after this, so the forced result is cleared first.
    m_fever.specialText.clear();
    m_fever.numberFever = 1;
}

Clip* BuckleRack::feverClip() const { return m_fever.clipLife.expired() ? nullptr : m_fever.clip; }

void BuckleRack::onButtonDown()
{
    AppShell& app = shell();
    app.stopAllSounds();
    Sound loop = m_fever.sounds["feverslotLeverLoopSound"];
    m_fever.sounds["feverslotLeverSound"].play().then(*this, [loop] { loop.loop(); });
    if (Clip* rb = feverClip())
        rb->at("buttonAnimation").gotoAndStop(kLeverHeld);
    if (!m_fever.held) {
        m_fever.held = true;
        scheduleFeverTick();
    }
}

void BuckleRack::scheduleFeverTick()
{
    // On the next displayed frame, right after the stage has drawn it.
    std::weak_ptr<void> life = lifetime();
    Stage& s = stage();
    m_fever.tick = s.loop().at(Stage::frameTime(s.frameCount() + 1), EventKind::Frame, [this, life] {
        if (!life.expired())
            handleButtonHold();
    });
}

void BuckleRack::stopFeverTick()
{
    m_fever.tick.cancel();
    m_fever.held = false;
}

void BuckleRack::handleButtonHold()
{
    Clip* rb = feverClip();
    if (!rb) {
        // The page was left while the lever was held: nothing left to turn.
        stopFeverTick();
        return;
    }
    if (++m_fever.numberFever >= kReelWrap) {
        m_fever.numberFever = 1;
    } else {
        const FeverResult& r = kFeverResults[static_cast<std::size_t>(m_fever.numberFever / 2)];
        m_fever.result = r.name;
        rb->at("selectedAnimation").gotoAndStop(r.windowFrame);
    }
    scheduleFeverTick();
}

void BuckleRack::onButtonUp()
{
    AppShell& app = shell();
    app.stopAllSounds();
    m_fever.numberFever = 1;
    Clip* rb = feverClip();
    if (rb)
        rb->at("buttonAnimation").gotoAndStop(kLeverRest);
    if (const FeverResult* forced = resultForcedBy(m_fever.specialText)) {
        m_fever.result = forced->name;
        if (rb)
            rb->at("selectedAnimation").gotoAndStop(forced->windowFrame);
    }
    Channel selected = m_fever.sounds["feverslotSelectedSound"].play();
    // No tick follows a release, whatever the sound does.
    stopFeverTick();
    selected.then(*this, [this] {
        DesireMember& m = shell().desireMember;
        if (!m.isHenshin && slot().indriver) {
            shell().stopAllSounds();
            // Set before the chain: a stop that cuts it still leaves the belt transformed.
            m.isHenshin = true;
            playFeverHenshinSound();
        } else if (m.isHenshin) {
            m_fever.sounds["feverslotVictorySound"].play();
        }
    });
}

void BuckleRack::playFeverHenshinSound()
{
    // A spin that settled on no result keeps the calls of this rack's previous fever henshin.
    if (const FeverResult* r = resultNamed(m_fever.result)) {
        m_fever.soundName = m_fever.sounds[r->nameSound];
        m_fever.soundHenshin = m_fever.sounds[r->henshinSound];
    }
    if (m_fever.soundName) {
        Sound henshin = m_fever.soundHenshin;
        m_fever.soundName.play().then(*this, [henshin] {
            if (henshin)
                henshin.play();
        });
    }
    m_fever.numberFever = 1;
    m_fever.specialText.clear();
}

}  // namespace bs
