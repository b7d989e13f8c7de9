#pragma once
#include <string>

namespace bs {

// The advertising service: start once with defaults, then show a 320x50 banner at the top
// right of the screen for an ad unit.
class Ads {
public:
    virtual ~Ads() = default;
    virtual void start() = 0;
    virtual void showBanner(const std::string& unitId) = 0;
    virtual bool bannerShown() const = 0;
};

}  // namespace bs
