/*
 * Ties class names to the clip types of the Vision, Zillion and laser screens in the given
 * factory. The laser types are added through their own function.
 */
#include "belts/belt_classes.h"

#include "belts/laser_driver.h"
#include "belts/vision_driver.h"
#include "belts/vision_rack.h"
#include "belts/zillion_driver.h"

namespace bs {

void registerBeltClasses(ClipFactory& factory)
{
    // The compiler does not compare the string with the type, so a misspelt name still builds.
    factory.add<VisionDriver>("VisionDriver");
    factory.add<VisionBuckleDisplay>("VisionBuckleDisplay");
    factory.add<VisionHenshinDisplay>("VisionHenshinDisplay");
    factory.add<ZillionDriver>("ZillionDriver");
    factory.add<ZillionBuckleDisplay>("ZillionBuckleDisplay");
    factory.add<ZillionHenshinDisplay>("ZillionHenshinDisplay");
    factory.add<ModeTextDisplay>("ModeTextDisplay");
    factory.add<buckleVision>("buckleVision");
    factory.add<PlosionRageSingleFace>("PlosionRageSingleFace");
    registerLaserClasses(factory);
}

}  // namespace bs
