/*
 * Checks drawRig, which turns DrawInputs into a RigDrawing of integer pixel points. The inputs are
 * the span, beam heights, point position, leg drops, truss, stage and whether results are shown.
 * The drawing holds a scale, the two beam points, leg, marker, floor, truss and stage paths told
 * apart by colour, a frame, labels and a hatched flag. The expected pixels place a 200-pixel
 * drawing area from x 25 and y 25, scaled by the larger of the span and the higher beam. A last
 * test links drawInputs to the calculator.
 */
#include "rigging/RigDrawing.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tvx::rigging;

namespace {

// Bx1 is always derived as Ax − Ax1, so the two horizontal parts agree.
DrawInputs inputs(double ax, double ay, double by, double ax1, double dropA, double dropB, double tm = 0,
                  double stage = 0, bool shown = true)
{
    DrawInputs in;
    in.ax = ax;
    in.ay = ay;
    in.by = by;
    in.ax1 = ax1;
    in.bx1 = ax - ax1;
    in.dropA = dropA;
    in.dropB = dropB;
    in.tm = tm;
    in.stage = stage;
    in.resultsShown = shown;
    return in;
}

// Returns the first path of that colour, or nullptr; both markers are black, so the marker is
// checked by index instead.
const DrawPath* pathOf(const RigDrawing& d, Rgb colour)
{
    for (const DrawPath& p : d.paths)
        if (p.colour == colour)
            return &p;
    return nullptr;
}

} // namespace

TEST(RigDrawing, HigherThanWideCentresTheRig)
{
    const RigDrawing d = drawRig(inputs(20, 30, 30, 10, 30, 30));
    // Height 30 exceeds span 20, so scale = 200 / 30 and the span of about 133 px is centred on x
    // 125, putting A at 59 and B at 191, with the floor 200 px below at y 225.
    EXPECT_DOUBLE_EQ(d.scale, 200.0 / 30.0);
    EXPECT_EQ(d.a, (DrawPoint{59, 25}));
    EXPECT_EQ(d.b, (DrawPoint{191, 25}));
    EXPECT_EQ(d.floorY, 225);
    EXPECT_FALSE(d.hatched);
    EXPECT_EQ(d.background, 0xA6CAF0u);
    // Legs: A + (R(10 s), R(30 s)) = (59 + 67, 25 + 200); B - (67, -200).
    const DrawPath* legA = pathOf(d, kDrawLegA);
    ASSERT_NE(legA, nullptr);
    EXPECT_EQ(legA->points, (std::vector<DrawPoint>{{59, 25}, {126, 225}}));
    const DrawPath* legB = pathOf(d, kDrawLegB);
    ASSERT_NE(legB, nullptr);
    EXPECT_EQ(legB->points, (std::vector<DrawPoint>{{191, 25}, {124, 225}}));
    EXPECT_EQ(legA->penWidth, 2);
    // The beams' heights left and right of the rig, Ax centred at the top.
    EXPECT_EQ(d.ayText.text, "30.0");
    EXPECT_EQ(d.ayText.at, (DrawPoint{54, 25}));
    EXPECT_EQ(d.ayText.anchor, TextAnchor::BottomRight);
    EXPECT_EQ(d.byText.at, (DrawPoint{196, 25}));
    EXPECT_EQ(d.byText.anchor, TextAnchor::BottomLeft);
    EXPECT_EQ(d.axText.text, "20.0");
    EXPECT_EQ(d.axText.at, (DrawPoint{125, 0}));
    EXPECT_EQ(d.axText.anchor, TextAnchor::TopCentre);
}

TEST(RigDrawing, WiderThanHighSpansTheImage)
{
    const RigDrawing d = drawRig(inputs(40, 6, 10, 10, 2, 6));
    // Span 40 exceeds the higher beam 10, so scale = 5 and the span fills x 25 to 225; By is the
    // top at y 25, Ay lies at 25 + 4 · 5 = 45 and the floor at 25 + 10 · 5 = 75. The height labels
    // move inside the beams.
    EXPECT_DOUBLE_EQ(d.scale, 5.0);
    EXPECT_EQ(d.a, (DrawPoint{25, 45}));
    EXPECT_EQ(d.b, (DrawPoint{225, 25}));
    EXPECT_EQ(d.floorY, 75);
    EXPECT_EQ(d.ayText.at, (DrawPoint{30, 45}));
    EXPECT_EQ(d.ayText.anchor, TextAnchor::BottomLeft);
    EXPECT_EQ(d.byText.at, (DrawPoint{220, 25}));
    EXPECT_EQ(d.byText.anchor, TextAnchor::BottomRight);
    EXPECT_EQ(d.axText.text, "40.0");
}

TEST(RigDrawing, MarkersFloorFrameTrussAndStage)
{
    const RigDrawing plain = drawRig(inputs(20, 30, 30, 10, 30, 30));
    EXPECT_EQ(pathOf(plain, kDrawTruss), nullptr);
    EXPECT_EQ(pathOf(plain, kDrawStage), nullptr);
    // leg A, leg B, two markers, floor
    EXPECT_EQ(plain.paths.size(), 5u);
    // The third path is A's marker: a 6 by 12 pixel outline above A, closed by repeating its first
    // corner.
    EXPECT_EQ(plain.paths[2].points,
              (std::vector<DrawPoint>{{56, 25}, {62, 25}, {62, 13}, {56, 13}, {56, 25}}));
    EXPECT_EQ(plain.paths[2].colour, kDrawBlack);
    const DrawPath* floor = pathOf(plain, kDrawFloor);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->points, (std::vector<DrawPoint>{{25, 225}, {225, 225}}));
    EXPECT_EQ(plain.frameTopLeft, (DrawPoint{21, 12}));
    EXPECT_EQ(plain.frameBottomRight, (DrawPoint{228, 238}));
    EXPECT_EQ(plain.frameColour, kDrawFrame);
    EXPECT_EQ(plain.framePenWidth, 1);

    // TM 3 and Stage 1.5 at s = 200 / 30: truss 20 px below leg A's end,
    // stage top R(10) px above the floor.
    const RigDrawing full = drawRig(inputs(20, 30, 30, 10, 25.5, 25.5, 3, 1.5));
    const DrawPath* truss = pathOf(full, kDrawTruss);
    ASSERT_NE(truss, nullptr);
    EXPECT_EQ(truss->points, (std::vector<DrawPoint>{{126, 195}, {126, 215}}));
    const DrawPath* stage = pathOf(full, kDrawStage);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->points, (std::vector<DrawPoint>{{30, 223}, {30, 215}, {220, 215}, {220, 223}}));
}

TEST(RigDrawing, NotAvailableHatchesButStillDraws)
{
    const RigDrawing d = drawRig(inputs(20, 30, 30, 25, 30, 30, 0, 0, false));
    EXPECT_TRUE(d.hatched);
    ASSERT_NE(pathOf(d, kDrawLegA), nullptr);
    // Ax1 25 lies past beam B, yet leg A is still drawn 25 · 200 / 30 ≈ 167 px right of A, only
    // hatched.
    EXPECT_EQ(pathOf(d, kDrawLegA)->points.back(), (DrawPoint{59 + 167, 225}));
}

TEST(RigDrawing, DegenerateAndHugeInputsStayFinite)
{
    const RigDrawing zero = drawRig(inputs(0, 0, 0, 0, 0, 0));
    // A zero size gives scale 0 and places A at the top centre (125, 25); values near 1e300 must
    // still leave every x within 2,000,000 px.
    EXPECT_EQ(zero.scale, 0.0);
    EXPECT_EQ(zero.a, (DrawPoint{125, 25}));
    const RigDrawing huge = drawRig(inputs(1, 0, 1e-300, 1e300, 1e300, -1e300));
    EXPECT_GT(huge.scale, 0.0);
    for (const DrawPath& p : huge.paths)
        for (const DrawPoint& q : p.points)
            EXPECT_LE(std::abs(q.x), 2'000'000);
}

TEST(RigDrawing, FromTheCalculation)
{
    RigInputs in;
    in.ax = 20;
    in.ay = 30;
    in.by = 30;
    in.legA = 15;
    in.legB = 15;
    in.tm = 1;
    const RigGeometry g = calculatePosition(in);
    const DrawInputs d = drawInputs(in, g);
    // Point and drops come from the geometry and TM from the inputs; a LegA of 2, which cannot
    // reach the point, turns resultsShown off.
    EXPECT_DOUBLE_EQ(d.ax1, g.ax1);
    EXPECT_DOUBLE_EQ(d.dropB, g.dropB);
    EXPECT_EQ(d.tm, 1);
    EXPECT_TRUE(d.resultsShown);
    in.legA = 2;
    EXPECT_FALSE(drawInputs(in, calculatePosition(in)).resultsShown);
}
