#pragma once
#include <cmath>

namespace bs {

struct Point {
    double x = 0;
    double y = 0;
};

// A clip's box in its parent's coordinates, before rotation; a clip turns about its centre.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    Point center() const { return {x + w / 2, y + h / 2}; }
};

// Maps a point from the parent's coordinates into the local coordinates of a clip whose box
// is `box` (top-left at 0,0) and which is turned by `degrees` about the box centre.
inline Point toLocal(const Rect& box, double degrees, Point p)
{
    double dx = p.x - (box.x + box.w / 2);
    double dy = p.y - (box.y + box.h / 2);
    double r = -degrees * M_PI / 180.0;
    double c = std::cos(r), s = std::sin(r);
    return {dx * c - dy * s + box.w / 2, dx * s + dy * c + box.h / 2};
}

inline Point toParent(const Rect& box, double degrees, Point p)
{
    double dx = p.x - box.w / 2;
    double dy = p.y - box.h / 2;
    double r = degrees * M_PI / 180.0;
    double c = std::cos(r), s = std::sin(r);
    return {dx * c - dy * s + box.x + box.w / 2, dx * s + dy * c + box.y + box.h / 2};
}

}  // namespace bs
