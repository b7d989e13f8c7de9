#include "app/engine.h"

#include <future>

#include "app/sound_lists.h"
#include "belts/belt_classes.h"
#include "desire/buckle_menu.h"
#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "desire/id_core.h"
#include "platform/sound_manifest.h"
#include "weapons/weapon_area.h"

namespace bs {

void registerAllClipClasses(ClipFactory& factory)
{
    registerShellClasses(factory);
    registerDesireBeltClasses(factory);
    registerBuckleMenuClasses(factory);
    registerDesireRackClasses(factory);
    registerIdCoreClasses(factory);
    registerWeaponClasses(factory);
    registerBeltClasses(factory);
    for (const char* popup : {"MenuListArea", "LaserMenuListArea", "SelectCoreArea", "NotiArea", "MenuOtherArea"})
        factory.panel(popup);
}

Engine::Engine(const AssetPaths& paths)
{
    // The sounds check their files while the clip library parses; a library fault is still the
    // one reported first.
    std::future<void> soundsRead = std::async(std::launch::async, [&] {
        registerSounds(readSoundManifest(paths.soundManifest), paths.soundDir, sounds);
    });
    library.loadDirectory(paths.library);
    soundsRead.get();
    // A sound the code asks for and the manifest lacks would end its handler much later.
    auto need = [&](std::string_view name) {
        if (!sounds.find(std::string(name) + "Class"))
            throw LibraryError(paths.soundManifest.filename().string() + ": no entry for sound " + std::string(name) +
                               ", which the app plays");
    };
    for (const SoundList& list : everySoundList())
        for (std::string_view name : list.names)
            need(name);
    registerAllClipClasses(factory);
    // A buckle on a rack covers what lies beneath it: the joined face that spans both slots
    // covers the core socket.
    for (std::string_view rack : {"buckleLeft", "buckleRight", "BuckleListRightOver", "buckleVision"})
        if (const ClipClassDef* def = library.find(rack))
            for (const Placement& p : def->children)
                factory.cover(p.className);
    for (const auto& [name, make] : factory.all())
        if (!library.find(name))
            throw LibraryError("clip class " + name + " has code but no entry in the clip library");
    for (const auto& name : factory.panels())
        if (!library.find(name))
            throw LibraryError("panel class " + name + " has no entry in the clip library");
}

AppShell& Engine::start(HttpClient& http, Ads& ads)
{
    m_stage = std::make_unique<Stage>(Services{loop, mixer, trace, sounds, http, ads}, library, factory);
    // shell() casts the root without a check, so the clip started here must be an AppShell.
    m_stage->start("AppShell");
    return shell();
}

}  // namespace bs
