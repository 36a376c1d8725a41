#pragma once

#include "rigging/RigCalculation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The proportional view of the rig: what to draw, in pixels of an image with
// x to the right and y downwards. The window only paints these items.
namespace tvx::rigging {

using Rgb = std::uint32_t; // 0xRRGGBB

inline constexpr Rgb kDrawBackground = 0xA6CAF0;
inline constexpr Rgb kDrawLegA = 0xFFFF00;   // yellow
inline constexpr Rgb kDrawLegB = 0xFF0000;   // red
inline constexpr Rgb kDrawTruss = 0x0000FF;  // blue: truss and motors
inline constexpr Rgb kDrawFloor = 0x808080;  // grey
inline constexpr Rgb kDrawStage = 0x008000;  // green
inline constexpr Rgb kDrawFrame = 0x800000;  // maroon
inline constexpr Rgb kDrawBlack = 0x000000;

inline constexpr int kDrawSize = 250;

struct DrawPoint {
    int x = 0;
    int y = 0;
    bool operator==(const DrawPoint&) const = default;
};

// An open polyline (two points: a line).
struct DrawPath {
    std::vector<DrawPoint> points;
    Rgb colour = kDrawBlack;
    int penWidth = 2;
};

enum class TextAnchor { BottomLeft, BottomRight, TopCentre };

// A text placed at `at`: BottomLeft puts its bottom-left corner there,
// BottomRight its bottom-right corner, TopCentre the middle of its top edge.
struct DrawText {
    std::string text;
    DrawPoint at;
    TextAnchor anchor = TextAnchor::BottomLeft;
};

struct RigDrawing {
    int width = kDrawSize;
    int height = kDrawSize;
    Rgb background = kDrawBackground;
    bool hatched = false; // diagonal cross hatch: the results show "N/A"
    double scale = 0;     // pixels per length unit
    DrawPoint a, b;       // the hanging points
    DrawPoint pointA, pointB; // leg ends (the bridle point as each leg reaches it)
    int floorY = 0;
    // In painting order: leg A, leg B, marker A, marker B, truss (TM > 0),
    // floor, stage (Stage > 0).
    std::vector<DrawPath> paths;
    // The frame: a rectangle outline from `frameTopLeft` to `frameBottomRight`.
    DrawPoint frameTopLeft, frameBottomRight;
    Rgb frameColour = kDrawFrame;
    int framePenWidth = 1;
    // Ay, By and Ax with one decimal, in black Arial.
    DrawText ayText, byText, axText;
};

struct DrawInputs {
    double ax = 0, ay = 0, by = 0;
    double ax1 = 0, bx1 = 0;
    double dropA = 0, dropB = 0;
    double tm = 0, stage = 0;
    bool resultsShown = true; // false: the total-angle label shows "N/A"
};

DrawInputs drawInputs(const RigInputs& in, const RigGeometry& g);

RigDrawing drawRig(const DrawInputs& in, int width = kDrawSize, int height = kDrawSize,
                   std::string_view decimalSeparator = ".");

} // namespace tvx::rigging
