/*
 * Draws the word pictures as vector shapes and stores each in the Library under its prefixed name.
 * addPictures walks the table in painters(), gives every painter a fresh Gfx and keeps the shape
 * it recorded. Painters work around an origin near the picture's middle, with y growing downwards
 * and about 100 units to either side, and share helpers for faces, leaves, wheels, eyes and
 * curves. Later figures cover earlier ones, so the order of calls inside a painter is part of the
 * picture.
 */
#include "art/symbols/Pictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

namespace art::symbols {

namespace {

constexpr std::uint32_t Ink = 0x3b2a25;
constexpr std::uint32_t White = 0xffffff;
constexpr std::uint32_t Blush = 0xff8fa3;
constexpr std::uint32_t Wheel = 0x37474f;
constexpr std::uint32_t Outline = 0xb0bec5;  // keeps white parts visible on white cards and tabs

// Angles are given in degrees throughout: 0 points right and, because y grows downwards, 90 points
// down and -90 up.
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The blush is translucent and takes on the colour beneath it, so the head has to be painted
// first.
void cheeks(Gfx& g, double x1, double x2, double y, double r) {
    g.disc(x1, y, r, Blush, 0.55).disc(x2, y, r, Blush, 0.55);
}

// The hub is drawn over the tyre at 0.45 of its radius, so a wheel of 20 has a hub of 9.
void wheel(Gfx& g, double x, double y, double r) { g.disc(x, y, r, Wheel).disc(x, y, r * 0.45, 0xcfd8dc); }

void triangle(Gfx& g, Point a, Point b, Point c, std::uint32_t rgb) { g.blob({a, b, c}, rgb); }

// Every feature is a fraction of r, so a head can be resized with one number. For the cat, at (0,
// 10) with r = 68, the eyes sit at x = -24.5 and 24.5, y = 1.8, with radius 9.5. Ears go before
// this call to be tucked behind the head; noses, muzzles and stripes go after it.
void face(Gfx& g, double cx, double cy, double r, std::uint32_t rgb) {
    g.disc(cx, cy, r, rgb);
    drawEyes(g, cx - r * 0.36, cy - r * 0.12, cx + r * 0.36, cy - r * 0.12, r * 0.14);
    drawSmile(g, cx, cy + r * 0.3, r * 0.5);
    cheeks(g, cx - r * 0.6, cx + r * 0.6, cy + r * 0.22, r * 0.15);
}

// Two quadratic curves run from base to tip and back, with control points 0.3 * length to either
// side of the middle. Such a curve reaches half as far as its control point, so a leaf of length
// 50 bulges 7.5 each way and is 15 wide.
void leaf(Gfx& g, double x, double y, double length, double angle, std::uint32_t rgb = 0x66bb6a) {
    const double a = radians(angle);
    const Point base{x, y};
    const Point tip{x + length * std::cos(a), y + length * std::sin(a)};
    const Point side{-std::sin(a) * length * 0.3, std::cos(a) * length * 0.3};
    const Point mid = lerp(base, tip, 0.5);
    g.fill(rgb).moveTo(base.x, base.y).curveTo(mid.x + side.x, mid.y + side.y, tip.x, tip.y)
        .curveTo(mid.x - side.x, mid.y - side.y, base.x, base.y).end();
}

using Painter = std::function<void(Gfx&)>;

// Animals.
void ant(Gfx& g) {
    // Legs come before the body, which then hides their upper ends.
    for (double x : {-12.0, 8.0, 28.0}) {
        g.stroke({{x, 10}, {x - 10, 45}, {x - 16, 50}}, 5, Ink);
    }
    g.oval(48, 12, 40, 32, 0xc0392b).oval(0, 10, 22, 18, 0xa93226);
    g.stroke({{-52, -20}, {-62, -62}}, 5, Ink).stroke({{-34, -22}, {-28, -64}}, 5, Ink);
    g.disc(-62, -64, 7, 0xc0392b).disc(-28, -66, 7, 0xc0392b);
    face(g, -44, 2, 30, 0xe74c3c);
}

// Both layers of the ears are painted before the face, whose disc cuts off their lower parts and
// gives them a rounded base.
void cat(Gfx& g) {
    triangle(g, {-62, -30}, {-48, -88}, {-12, -52}, 0xf39c3d);
    triangle(g, {62, -30}, {48, -88}, {12, -52}, 0xf39c3d);
    triangle(g, {-52, -42}, {-46, -74}, {-26, -54}, Blush);
    triangle(g, {52, -42}, {46, -74}, {26, -54}, Blush);
    face(g, 0, 10, 68, 0xffa94d);
    g.stroke({{-20, -48}, {-14, -30}}, 6, 0xe8832a).stroke({{0, -52}, {0, -34}}, 6, 0xe8832a).stroke({{20, -48}, {14, -30}}, 6, 0xe8832a);
    triangle(g, {-8, 18}, {8, 18}, {0, 27}, 0xe75480);
    // The sign mirrors the whiskers, so one pair of coordinates serves both cheeks; tiger and
    // puppet use the same trick.
    for (double side : {-1.0, 1.0}) {
        g.stroke({{side * 30, 26}, {side * 88, 14}}, 3, Ink).stroke({{side * 30, 34}, {side * 88, 40}}, 3, Ink);
    }
}

void dog(Gfx& g) {
    g.oval(-62, 0, 24, 50, 0x8d5a3b).oval(62, 0, 24, 50, 0x8d5a3b);
    face(g, 0, 6, 64, 0xe0b07a);
    // The muzzle covers the smile that face has just drawn, which reaches down only to about y =
    // 28, so the nose and tongue make up the mouth.
    g.oval(0, 30, 30, 22, 0xf6dcb8).oval(0, 18, 14, 10, Ink);
    g.oval(0, 54, 10, 12, 0xff6f8a);
    g.oval(30, -30, 16, 12, 0xc48a57);
}

void butterfly(Gfx& g) {
    g.oval(-44, -30, 44, 38, 0xff7eb6).oval(44, -30, 44, 38, 0xff7eb6);
    g.oval(-36, 34, 32, 28, 0xb388ff).oval(36, 34, 32, 28, 0xb388ff);
    g.disc(-50, -34, 14, 0xffd54f).disc(50, -34, 14, 0xffd54f).disc(-36, 36, 10, 0xfff59d).disc(36, 36, 10, 0xfff59d);
    // The body goes over the inner edges of the wings and hides where left and right meet.
    g.oval(0, 8, 10, 52, 0x5d4037);
    g.stroke({{-4, -42}, {-22, -80}}, 4, Ink).stroke({{4, -42}, {22, -80}}, 4, Ink).disc(-22, -80, 6, Ink).disc(22, -80, 6, Ink);
    drawEyes(g, -4, -32, 4, -32, 3);
}

void camel(Gfx& g) {
    for (double x : {-52.0, -30.0, 22.0, 44.0}) {
        g.box(x, 20, 14, 60, 6, 0xc8923f);
    }
    g.oval(-4, 6, 64, 34, 0xd9a45b).disc(-24, -24, 26, 0xd9a45b).disc(18, -22, 24, 0xd9a45b);
    g.blob({{48, 0}, {62, -60}, {80, -58}, {70, 10}}, 0xd9a45b);
    g.oval(78, -64, 22, 15, 0xd9a45b);
    // In profile only one eye shows: passing the same point twice paints it twice in the same
    // spot, which looks like a single eye. Fish, ostrich and stork do this too.
    drawEyes(g, 82, -70, 82, -70, 5);
    g.stroke({{-66, 0}, {-84, 22}}, 6, 0xc8923f);
}

void racoon(Gfx& g) {
    triangle(g, {-66, -24}, {-56, -82}, {-20, -52}, 0x8e8e8e);
    triangle(g, {66, -24}, {56, -82}, {20, -52}, 0x8e8e8e);
    g.disc(0, 8, 70, 0xa8a8a8);
    // These patches are nearly as dark as Ink, so it is mostly the white glint from drawEyes that
    // makes the eyes stand out.
    g.oval(-30, -6, 30, 20, 0x424242).oval(30, -6, 30, 20, 0x424242);
    drawEyes(g, -28, -6, 28, -6, 10);
    g.oval(0, 34, 34, 26, White).oval(0, 24, 12, 9, Ink);
    drawSmile(g, 0, 42, 24, 4);
}

void pig(Gfx& g) {
    triangle(g, {-60, -30}, {-62, -86}, {-18, -58}, 0xf48fb1);
    triangle(g, {60, -30}, {62, -86}, {18, -58}, 0xf48fb1);
    face(g, 0, 8, 68, 0xf8bbd0);
    // The snout hides the smile from face, as the dog's muzzle does, and so must follow it.
    g.oval(0, 22, 28, 20, 0xf48fb1).oval(-9, 22, 5, 7, 0xc2185b).oval(9, 22, 5, 7, 0xc2185b);
}

void snail(Gfx& g) {
    g.blob({{-90, 60}, {80, 60}, {96, 40}, {70, 34}, {-60, 34}}, 0xc5e1a5);
    g.disc(10, -6, 58, 0xffa726);
    std::vector<Point> spiral;
    // 40 steps of 18 degrees make two full turns while the radius grows from 4 to 52. With half
    // the stroke's width added the spiral reaches 55, just inside the shell's 58.
    for (int i = 0; i <= 40; ++i) {
        const double a = radians(i * 18.0);
        const double r = 4 + i * 1.2;
        spiral.push_back({10 + r * std::cos(a), -6 + r * std::sin(a)});
    }
    g.stroke(spiral, 6, 0xe65100);
    g.stroke({{-66, 40}, {-80, -10}}, 5, 0x9ccc65).stroke({{-58, 40}, {-60, -14}}, 5, 0x9ccc65);
    g.disc(-80, -12, 8, Ink).disc(-60, -16, 8, Ink);
    drawSmile(g, -74, 48, 18, 3);
}

void squirrel(Gfx& g) {
    // The tail is painted first, so the body and head lie in front of it.
    g.fill(0xb5651d).moveTo(20, 70).curveTo(110, 60, 90, -40).curveTo(70, -100, 20, -60).curveTo(60, -30, 30, 20).end();
    g.oval(-10, 30, 40, 44, 0xcd853f).oval(-10, 40, 24, 30, 0xf5deb3);
    triangle(g, {-40, -64}, {-30, -94}, {-16, -62}, 0xcd853f);
    face(g, -20, -34, 36, 0xcd853f);
    g.oval(-40, 60, 14, 16, 0x8d6e63).box(-46, 40, 12, 8, 4, 0x5d4037);
}

void furseal(Gfx& g) {
    // The ball's lowest point is y = -78 + 18 = -60, level with the top of the head at -20 - 40,
    // so it seems to balance there. Moving one means moving the other.
    g.disc(-4, -78, 18, 0xef5350).stroke(arc(-4, -78, 18, 200, 340, 8), 6, White);
    g.blob({{-60, 80}, {60, 80}, {40, 0}, {20, -30}, {-20, -30}, {-44, 10}}, 0x78909c);
    face(g, 0, -20, 40, 0x90a4ae);
    g.oval(0, -6, 14, 9, Ink);
    g.oval(-58, 64, 26, 12, 0x607d8b).oval(58, 64, 26, 12, 0x607d8b);
}

void mosquito(Gfx& g) {
    g.oval(-30, -40, 30, 18, 0xb3e5fc, 0.85).oval(30, -40, 30, 18, 0xb3e5fc, 0.85);
    // Multiplying x spreads the legs: the one at 20 bends at 40 and ends at 48, while the one at 0
    // hangs straight.
    for (double x : {-20.0, 0.0, 20.0}) {
        g.stroke({{x, 10}, {x * 2, 50}, {x * 2.4, 80}}, 3, Ink);
    }
    g.oval(40, 0, 44, 16, 0x6d4c41);
    // At x = 20 and 60 the abdomen is about 14.2 high to either side of its axis, so bands of 14
    // just stay inside it.
    for (double x : {20.0, 40.0, 60.0}) {
        g.stroke({{x, -14}, {x, 14}}, 4, 0xffcc80);
    }
    g.disc(-26, -4, 22, 0x8d6e63);
    drawEyes(g, -34, -8, -18, -8, 6);
    g.stroke({{-46, 2}, {-92, 14}}, 3, Ink);
}

void lion(Gfx& g) {
    // Tufts stand 30 degrees apart, about 32 units between centres, and with a radius of 30 they
    // overlap into a closed mane. The disc after them fills the middle, and the face lies on top.
    for (int i = 0; i < 12; ++i) {
        const double a = radians(i * 30.0);
        g.disc(62 * std::cos(a), 62 * std::sin(a), 30, 0xd2691e);
    }
    g.disc(0, 0, 66, 0xe58a2b);
    face(g, 0, 4, 52, 0xffc857);
    g.oval(0, 14, 10, 7, Ink);
}

void duck(Gfx& g) {
    g.oval(10, 30, 70, 44, 0xffeb3b).oval(30, 24, 34, 20, 0xfdd835);
    g.disc(-40, -30, 40, 0xffeb3b);
    g.blob({{-74, -30}, {-104, -22}, {-74, -12}}, 0xff9800);
    drawEyes(g, -50, -42, -30, -42, 7);
    g.disc(-58, -20, 7, Blush, 0.5);
}

void fish(Gfx& g) {
    g.blob({{50, 0}, {96, -44}, {90, 0}, {96, 44}}, 0xff7043);
    g.oval(-8, 0, 70, 46, 0xff8a50);
    for (double x : {-10.0, 14.0, 38.0}) {
        // Each scale is the right-hand part of a circle; the last reaches x = 38 + 18 = 56, short
        // of the body's end at 62.
        g.stroke(arc(x, 0, 18, -60, 60, 6), 4, 0xf4511e);
    }
    g.blob({{-10, -40}, {20, -70}, {30, -38}}, 0xffab91);
    drawEyes(g, -48, -10, -48, -10, 9);
    drawSmile(g, -62, 16, 14, 4);
}

void cow(Gfx& g) {
    g.stroke({{-40, -58}, {-62, -86}}, 10, 0xfff3e0).stroke({{40, -58}, {62, -86}}, 10, 0xfff3e0);
    // The line style is set ahead of the figures it should border and stays on until noLine, so
    // the white ears and head get an edge and the patches do not.
    g.line(3, Outline).oval(-74, -30, 22, 12, White).oval(74, -30, 22, 12, White);
    g.disc(0, 0, 64, White).noLine();
    g.oval(-30, -30, 22, 16, Ink).oval(36, 8, 14, 18, Ink);
    drawEyes(g, -22, -10, 22, -10, 9);
    g.oval(0, 36, 40, 26, 0xf8bbd0).oval(-14, 36, 6, 8, 0xc2185b).oval(14, 36, 6, 8, 0xc2185b);
}

void dragonfly(Gfx& g) {
    g.oval(-40, -30, 40, 14, 0xb3e5fc, 0.85).oval(40, -30, 40, 14, 0xb3e5fc, 0.85);
    g.oval(-36, -6, 36, 12, 0xe1f5fe, 0.85).oval(36, -6, 36, 12, 0xe1f5fe, 0.85);
    for (int i = 0; i < 6; ++i) {
        // The tail tapers from radius 9 at y = 6 to radius 6 at y = 76.
        g.disc(0, 6 + i * 14, 9 - i * 0.6, 0x1e88e5);
    }
    g.disc(0, -34, 18, 0x1565c0).disc(-12, -44, 10, 0x42a5f5).disc(12, -44, 10, 0x42a5f5);
    drawEyes(g, -12, -44, 12, -44, 5);
}

void worm(Gfx& g) {
    for (int i = 0; i < 7; ++i) {
        g.disc(70 - i * 24, 30 - 24 * std::sin(i * 0.9), 24, i % 2 ? 0xf48fb1 : 0xf8a5c2);
    }
    // Repeats the loop's formula for i = 6, which puts the head exactly over the last segment at x
    // = 70 - 6 * 24 = -74. A change to the segment spacing or count has to be made here as well.
    face(g, -74, 30 - 24 * std::sin(6 * 0.9), 30, 0xf8a5c2);
}

void elephant(Gfx& g) {
    g.oval(-62, 0, 40, 50, 0x90a4ae).oval(62, 0, 40, 50, 0x90a4ae);
    g.oval(-62, 0, 26, 34, 0xf8bbd0, 0.6).oval(62, 0, 26, 34, 0xf8bbd0, 0.6);
    g.disc(0, -6, 54, 0xb0bec5);
    // The trunk starts inside the head and has the same colour, so the two read as one piece.
    g.fill(0xb0bec5).moveTo(-16, 20).curveTo(-20, 80, 20, 86).lineTo(24, 70).curveTo(10, 60, 16, 20).end();
    drawEyes(g, -22, -14, 22, -14, 8);
    cheeks(g, -34, 34, 8, 8);
}

void chameleon(Gfx& g) {
    std::vector<Point> tail;
    // The tail curls around (90, 10), through 420 degrees, while its radius shrinks from 40 to 7.
    // It starts at (50, 10), just inside the body's right end at x = 54, so the body painted next
    // covers the root.
    for (int i = 0; i <= 30; ++i) {
        const double a = radians(180 + i * 14.0);
        const double r = 40 - i * 1.1;
        tail.push_back({50 + r * std::cos(a) + 40, 10 + r * std::sin(a)});
    }
    g.stroke(tail, 14, 0x66bb6a);
    g.oval(-6, 0, 60, 36, 0x81c784);
    g.blob({{-60, -20}, {-100, 4}, {-56, 26}}, 0x81c784);
    g.stroke({{-30, 30}, {-40, 60}}, 8, 0x66bb6a).stroke({{20, 30}, {30, 60}}, 8, 0x66bb6a);
    g.disc(-54, -8, 14, 0xc5e1a5).disc(-54, -8, 6, Ink);
    g.stroke(arc(-6, -4, 30, 200, 340, 8), 4, 0xaed581);
}

void koala(Gfx& g) {
    g.disc(-64, -40, 36, 0x9e9e9e).disc(64, -40, 36, 0x9e9e9e).disc(-64, -40, 20, 0xf5f5f5).disc(64, -40, 20, 0xf5f5f5);
    face(g, 0, 6, 64, 0xbdbdbd);
    // The large nose lies over most of the smile that face draws.
    g.oval(0, 16, 18, 24, 0x424242);
}

void rabbit(Gfx& g) {
    g.line(3, Outline).oval(-26, -64, 16, 48, White).oval(26, -64, 16, 48, White).disc(0, 24, 56, White).noLine();
    g.oval(-26, -64, 8, 36, Blush).oval(26, -64, 8, 36, Blush);
    // Repaints the outlined head at the same centre and radius without a line. This covers the
    // inner half of the 3-wide outline and leaves a rim of about 1.5.
    face(g, 0, 24, 56, White);
    g.oval(0, 26, 8, 6, 0xe75480).box(-8, 36, 16, 12, 3, White);
    g.stroke({{-8, 36}, {8, 36}}, 2, 0xbdbdbd);
}

void ostrich(Gfx& g) {
    g.stroke({{-20, 30}, {-26, 90}}, 6, 0xf48fb1).stroke({{20, 30}, {26, 90}}, 6, 0xf48fb1);
    g.oval(10, 14, 60, 40, 0x424242).oval(40, 0, 30, 20, 0x616161);
    g.stroke({{-36, 0}, {-50, -50}, {-44, -76}}, 12, 0xf8bbd0);
    g.disc(-44, -80, 18, 0xf8bbd0);
    g.blob({{-58, -80}, {-80, -74}, {-58, -70}}, 0xffb74d);
    drawEyes(g, -42, -84, -42, -84, 5);
}

void penguin(Gfx& g) {
    // The white oval reaches up to y = -40, so the eyes at y = -30 lie mostly on white rather than
    // on the dark coat.
    g.oval(0, 10, 60, 80, 0x263238).oval(0, 22, 42, 62, White);
    g.oval(-60, 16, 14, 36, 0x263238).oval(60, 16, 14, 36, 0x263238);
    drawEyes(g, -18, -30, 18, -30, 9);
    g.blob({{-12, -14}, {12, -14}, {0, 0}}, 0xffa000);
    g.oval(-22, 88, 20, 8, 0xffa000).oval(22, 88, 20, 8, 0xffa000);
    cheeks(g, -30, 30, -12, 8);
}

void tiger(Gfx& g) {
    g.disc(-54, -50, 22, 0xf57c00).disc(54, -50, 22, 0xf57c00).disc(-54, -50, 10, Ink).disc(54, -50, 10, Ink);
    face(g, 0, 6, 68, 0xff9800);
    for (double side : {-1.0, 1.0}) {
        g.stroke({{side * 68, -10}, {side * 46, -4}}, 7, Ink).stroke({{side * 66, 20}, {side * 44, 18}}, 7, Ink);
    }
    g.stroke({{-12, -58}, {-8, -40}}, 7, Ink).stroke({{0, -62}, {0, -42}}, 7, Ink).stroke({{12, -58}, {8, -40}}, 7, Ink);
    // Painted after face so that the white muzzle replaces the smile.
    g.oval(0, 30, 30, 20, White).oval(0, 22, 10, 7, Ink);
}

void hippo(Gfx& g) {
    g.disc(-40, -56, 14, 0x9575cd).disc(40, -56, 14, 0x9575cd);
    g.disc(0, -20, 50, 0xb39ddb);
    g.oval(0, 36, 68, 44, 0xb39ddb).oval(-22, 26, 8, 10, 0x5e35b1).oval(22, 26, 8, 10, 0x5e35b1);
    drawEyes(g, -20, -34, 20, -34, 9);
    drawSmile(g, 0, 52, 46, 5);
}

void stork(Gfx& g) {
    g.stroke({{0, 40}, {-6, 92}}, 5, 0xe53935).stroke({{20, 40}, {26, 92}}, 5, 0xe53935);
    // The neck is stroked twice, 16 wide in the outline colour and later 12 wide in white, which
    // leaves an edge of 2 on either side. The white pass has to follow the outlined body, because
    // it also wipes out the body's edge where the neck joins it.
    g.stroke({{-22, 10}, {-40, -40}, {-32, -64}}, 16, Outline);
    g.line(3, Outline).oval(14, 20, 54, 32, White).disc(-32, -68, 18, White).noLine();
    g.blob({{40, 4}, {90, 10}, {60, 40}}, Ink);
    g.stroke({{-22, 10}, {-40, -40}, {-32, -64}}, 12, White);
    g.disc(-32, -68, 16, White).blob({{-46, -70}, {-96, -56}, {-46, -60}}, 0xff9800);
    drawEyes(g, -28, -72, -28, -72, 5);
}

void monkey(Gfx& g) {
    g.disc(-62, -6, 22, 0x8d6e63).disc(62, -6, 22, 0x8d6e63).disc(-62, -6, 12, 0xffccbc).disc(62, -6, 12, 0xffccbc);
    g.disc(0, 0, 64, 0x8d6e63);
    g.oval(-18, -8, 24, 26, 0xffccbc).oval(18, -8, 24, 26, 0xffccbc).oval(0, 26, 40, 28, 0xffccbc);
    drawEyes(g, -18, -10, 18, -10, 9);
    drawSmile(g, 0, 32, 30, 5);
}

void baby(Gfx& g) {
    g.disc(0, 8, 74, 0xffe0c4);
    g.stroke({{-6, -64}, {4, -80}, {16, -70}, {8, -62}}, 6, 0x8d6e63);
    drawEyes(g, -26, -4, 26, -4, 9);
    cheeks(g, -44, 44, 22, 14);
    // The dummy sits where a smile would go, which is why this head is built from a disc, eyes and
    // cheeks instead of face.
    g.disc(0, 40, 14, 0x81d4fa).disc(0, 40, 7, 0x4fc3f7);
}

void witch(Gfx& g) {
    face(g, 0, 26, 56, 0xffe0c4);
    // Brim, crown and band go over the face in that order: the brim hides the top of the head, and
    // the band covers the crown's lower edge.
    g.blob({{-86, -16}, {86, -16}, {70, -2}, {-70, -2}}, 0x7e57c2);
    g.blob({{-46, -14}, {46, -14}, {20, -100}, {6, -86}}, 0x673ab7);
    g.box(-44, -30, 88, 14, 4, 0xffca28);
}

void santa(Gfx& g) {
    // The beard comes before the face so that only the part below the chin shows.
    g.line(3, Outline).blob({{-60, 20}, {60, 20}, {46, 80}, {0, 96}, {-46, 80}}, White).noLine();
    face(g, 0, 6, 52, 0xffe0c4);
    g.oval(0, 30, 30, 10, White);
    g.blob({{-56, -30}, {56, -30}, {30, -90}, {70, -70}}, 0xe53935);
    g.box(-62, -40, 124, 20, 10, White).disc(72, -70, 14, White);
}

void skier(Gfx& g) {
    g.blob({{-100, 90}, {-40, 40}, {40, 20}, {100, 30}, {100, 90}}, 0xe3f2fd);
    g.stroke({{-80, 70}, {60, 30}}, 6, 0xe53935).stroke({{-70, 84}, {70, 44}}, 6, 0xe53935);
    g.stroke({{-20, 20}, {-50, 66}}, 3, Ink).stroke({{30, 10}, {20, 50}}, 3, Ink);
    g.blob({{-20, -30}, {24, -30}, {20, 40}, {-12, 46}}, 0x1e88e5);
    face(g, 0, -56, 26, 0xffe0c4);
    g.blob({{-26, -62}, {26, -62}, {0, -96}}, 0xffca28).disc(0, -98, 8, White);
}

// Vehicles.
void train(Gfx& g) {
    // The puffs grow from 12 to 20 as they rise, and the chimney reaches 6 units into the boiler,
    // which is painted over its foot.
    g.disc(-70, -76, 12, 0xcfd8dc).disc(-52, -90, 16, 0xeceff1).disc(-28, -100, 20, 0xf5f5f5);
    g.box(-62, -64, 22, 40, 4, 0x455a64);
    g.box(-90, -30, 120, 64, 14, 0xe53935).box(20, -76, 70, 110, 12, 0xc62828);
    g.box(34, -62, 42, 34, 8, 0xbbdefb);
    g.box(-96, 30, 192, 14, 6, 0x37474f);
    wheel(g, -62, 52, 20);
    wheel(g, -12, 52, 20);
    wheel(g, 56, 52, 24);
    face(g, -30, -2, 22, 0xffcdd2);
}

void bus(Gfx& g) {
    g.box(-96, -56, 192, 110, 22, 0xffca28);
    // Windows are 32 wide at a pitch of 40, so the last ends at x = 32 and leaves room for the
    // door at 44.
    for (double x : {-80.0, -40.0, 0.0}) {
        g.box(x, -42, 32, 34, 6, 0xbbdefb);
    }
    g.box(44, -42, 38, 78, 6, 0x90caf9);
    g.box(-96, 16, 192, 10, 0, 0xf57f17);
    wheel(g, -54, 58, 20);
    wheel(g, 54, 58, 20);
}

void airplane(Gfx& g) {
    // Wings and tail go first; their roots lie within the fuselage, which then covers them.
    g.blob({{-10, -10}, {-60, -80}, {-30, -80}, {40, -10}}, 0x42a5f5);
    g.blob({{-10, 10}, {-60, 80}, {-30, 80}, {40, 10}}, 0x1e88e5);
    g.blob({{-80, -4}, {-100, -46}, {-76, -46}, {-56, -4}}, 0x42a5f5);
    g.oval(0, 0, 96, 24, White).blob({{84, -14}, {100, 0}, {84, 14}}, 0xe53935);
    for (double x : {-40.0, -14.0, 12.0, 38.0}) {
        g.disc(x, -4, 7, 0x90caf9);
    }
}

void ship(Gfx& g) {
    g.box(-18, -84, 26, 40, 4, 0xe53935);
    g.line(3, Outline).box(-60, -50, 110, 44, 10, White).noLine();
    for (double x : {-46.0, -16.0, 14.0}) {
        g.disc(x, -28, 9, 0x90caf9);
    }
    g.blob({{-100, -6}, {100, -6}, {70, 50}, {-70, 50}}, 0x1565c0);
    // The crests stand at y = 70 - 20 = 50, exactly the bottom of the hull.
    g.stroke(arc(-60, 70, 20, 200, 340, 8), 6, 0x4fc3f7).stroke(arc(0, 70, 20, 200, 340, 8), 6, 0x4fc3f7)
        .stroke(arc(60, 70, 20, 200, 340, 8), 6, 0x4fc3f7);
}

void ambulance(Gfx& g) {
    g.line(3, Outline).box(-96, -50, 150, 100, 16, White).box(40, -20, 56, 70, 14, White).noLine();
    // A second white box, 3 smaller on each side, covers the cab's left edge where cab and body
    // overlap, so the outline runs around the whole vehicle without a seam.
    g.box(-93, -47, 144, 94, 14, White);
    g.box(54, -10, 30, 26, 6, 0x90caf9);
    g.box(-96, 18, 192, 12, 0, 0xe53935);
    // Both bars of the cross are centred on (-42, -6); move them together.
    g.box(-52, -34, 20, 56, 3, 0xe53935).box(-70, -16, 56, 20, 3, 0xe53935);
    g.box(-20, -66, 30, 16, 6, 0x29b6f6);
    wheel(g, -54, 54, 20);
    wheel(g, 54, 54, 20);
}

void car(Gfx& g) {
    g.blob({{-50, -10}, {-30, -56}, {36, -56}, {60, -10}}, 0xef5350);
    g.blob({{-34, -14}, {-22, -46}, {0, -46}, {0, -14}}, 0xbbdefb).blob({{8, -14}, {8, -46}, {30, -46}, {46, -14}}, 0xbbdefb);
    g.box(-96, -14, 192, 56, 22, 0xe53935);
    g.disc(86, 6, 8, 0xfff59d);
    wheel(g, -52, 44, 22);
    wheel(g, 52, 44, 22);
}

void truck(Gfx& g) {
    g.box(-96, -60, 120, 96, 10, 0x43a047);
    g.box(30, -30, 66, 66, 14, 0xfb8c00).box(44, -20, 34, 24, 6, 0xbbdefb);
    wheel(g, -60, 46, 20);
    wheel(g, -10, 46, 20);
    wheel(g, 62, 46, 20);
}

void remote(Gfx& g) {
    g.stroke({{30, -60}, {60, -96}}, 5, 0x455a64).disc(60, -96, 7, 0xe53935);
    g.box(-40, -70, 90, 160, 26, 0x546e7a);
    g.disc(4, -40, 18, 0xe53935);
    g.disc(-16, 0, 10, 0x66bb6a).disc(24, 0, 10, 0xffca28).disc(-16, 32, 10, 0x42a5f5).disc(24, 32, 10, 0xab47bc);
    g.box(-16, 58, 40, 12, 6, 0xcfd8dc);
}

void robot(Gfx& g) {
    g.stroke({{0, -70}, {0, -96}}, 5, 0x78909c).disc(0, -98, 9, 0xe53935);
    g.box(-50, -72, 100, 74, 18, 0x90a4ae);
    g.disc(-22, -38, 13, White).disc(22, -38, 13, White).disc(-22, -38, 6, 0x1e88e5).disc(22, -38, 6, 0x1e88e5);
    g.box(-22, -16, 44, 8, 4, 0x455a64);
    g.box(-40, 8, 80, 80, 14, 0x78909c);
    g.disc(-14, 36, 8, 0xffca28).disc(14, 36, 8, 0x66bb6a);
    g.box(-66, 16, 20, 54, 10, 0x90a4ae).box(46, 16, 20, 54, 10, 0x90a4ae);
}

// Food and plants.
void carrot(Gfx& g) {
    leaf(g, 0, -50, 50, -110);
    leaf(g, 0, -50, 46, -70);
    leaf(g, 0, -50, 40, -150);
    g.blob({{-34, -56}, {34, -56}, {6, 96}, {-6, 96}}, 0xff8f00);
    for (double y : {-20.0, 14.0, 48.0}) {
        // The start shifts right as y grows, from -22.4 to -14.2, to follow the tapering side of
        // the root.
        g.stroke({{-20 + y * 0.12, y}, {-4, y + 4}}, 4, 0xe65100);
    }
}

void lemon(Gfx& g) {
    g.blob({{-96, 0}, {-70, -44}, {0, -62}, {70, -44}, {96, 0}, {70, 44}, {0, 62}, {-70, 44}}, 0xfff176);
    g.oval(0, 0, 78, 54, 0xffee58).oval(-24, -22, 22, 10, White, 0.6);
    leaf(g, 60, -46, 40, -40);
}

void apple(Gfx& g) {
    g.disc(-26, 12, 58, 0xe53935).disc(26, 12, 58, 0xe53935);
    g.stroke({{0, -40}, {6, -80}}, 8, 0x6d4c41);
    leaf(g, 6, -66, 40, -30);
    g.oval(-40, -14, 14, 22, White, 0.5);
}

void banana(Gfx& g) {
    // One filled path: the first curve is the outer edge, the second returns along the inner one,
    // and the end closes the short gap at the stalk.
    g.fill(0xffe135).moveTo(-90, -40).curveTo(-60, 80, 90, 40).curveTo(20, 40, -70, -50).end();
    g.stroke({{-90, -40}, {-76, -56}}, 10, 0x6d4c41).disc(90, 40, 6, 0x6d4c41);
}

void watermelon(Gfx& g) {
    // Rind and flesh are the same kind of curve from the same top line. Their lowest points are
    // (150 - 20) / 2 = 65 and (124 - 20) / 2 = 52, so the rind is 13 thick at the bottom and 12 at
    // the corners.
    g.fill(0x43a047).moveTo(-96, -20).curveTo(0, 150, 96, -20).end();
    g.fill(0xef5350).moveTo(-84, -20).curveTo(0, 124, 84, -20).end();
    for (double x : {-40.0, -12.0, 16.0, 44.0}) {
        g.oval(x, 8 + std::abs(x) * -0.1, 4, 7, Ink);
    }
}

void garlic(Gfx& g) {
    g.line(4, Outline).fill(0xfafafa).moveTo(0, -70).curveTo(90, -10, 50, 70).lineTo(-50, 70).curveTo(-90, -10, 0, -70).end().noLine();
    g.stroke({{0, -60}, {-24, 66}}, 3, 0xe0e0e0).stroke({{0, -60}, {24, 66}}, 3, 0xe0e0e0);
    g.stroke({{0, -68}, {0, -96}}, 10, 0xaed581);
    g.stroke({{-30, 70}, {-36, 84}}, 3, 0xbcaaa4).stroke({{0, 70}, {0, 86}}, 3, 0xbcaaa4).stroke({{30, 70}, {36, 84}}, 3, 0xbcaaa4);
}

void cheese(Gfx& g) {
    g.blob({{-96, 50}, {96, 50}, {96, -10}, {-40, -70}}, 0xffca28);
    g.blob({{-96, 50}, {96, 50}, {96, 64}, {-96, 64}}, 0xffb300);
    g.disc(-20, 10, 14, 0xffa000).disc(40, 24, 10, 0xffa000).disc(54, -8, 8, 0xffa000).disc(-56, 36, 8, 0xffa000);
}

void cherry(Gfx& g) {
    // Both stalks start at (10, -70) and end inside the fruits, which are painted later and hide
    // the ends.
    g.stroke({{-36, 30}, {10, -70}}, 5, 0x558b2f).stroke({{40, 40}, {10, -70}}, 5, 0x558b2f);
    leaf(g, 10, -70, 50, -10);
    g.disc(-40, 40, 38, 0xd32f2f).disc(44, 50, 38, 0xc62828);
    g.oval(-52, 28, 8, 12, White, 0.6).oval(32, 38, 8, 12, White, 0.6);
}

void tomato(Gfx& g) {
    g.oval(0, 10, 88, 74, 0xf44336);
    g.blob(starPoints(0, -56, 40, 14, 5), 0x43a047);
    g.oval(-36, -14, 16, 10, White, 0.5);
}

void grapes(Gfx& g) {
    // Rows of four, three, two and one. Centres in a row are 32 apart with a radius of 19, so
    // neighbours overlap by 6 and leave no gaps between them.
    const double rows[][2] = {{-48, -40}, {-16, -40}, {16, -40}, {48, -40}, {-32, -8}, {0, -8}, {32, -8},
                              {-16, 24}, {16, 24}, {0, 56}};
    for (const auto& row : rows) {
        g.disc(row[0], row[1], 19, 0x8e24aa).disc(row[0] - 6, row[1] - 6, 5, 0xce93d8);
    }
    g.stroke({{0, -58}, {4, -90}}, 6, 0x6d4c41);
    leaf(g, 4, -80, 50, -20);
}

void lilac(Gfx& g) {
    g.stroke({{0, 40}, {0, 96}}, 8, 0x558b2f);
    leaf(g, 0, 70, 50, -20);
    leaf(g, 0, 76, 50, 200);
    // Row 0 has six florets and row 5 has one, 21 in all, forming a cone that narrows upwards.
    for (int row = 0; row < 6; ++row) {
        for (int i = 0; i <= 5 - row; ++i) {
            // Dividing by 2.0 keeps the half steps that centre each row: row 0 runs from -65 to
            // 65. Integer division would push every other row 13 to the right.
            const double x = (i - (5 - row) / 2.0) * 26;
            g.disc(x, 40 - row * 24, 15, row % 2 ? 0xb388ff : 0xce93d8);
        }
    }
}

void mugungwha(Gfx& g) {
    for (int i = 0; i < 5; ++i) {
        const double a = radians(i * 72.0 - 90);
        g.oval(50 * std::cos(a), 50 * std::sin(a), 46, 46, 0xf48fb1);
    }
    g.disc(0, 0, 30, 0xd81b60);
    for (int i = 0; i < 5; ++i) {
        // Starting at -54 instead of -90 turns the veins by 36 degrees, half a petal's step, so
        // they fall between the petals.
        const double a = radians(i * 72.0 - 54);
        g.stroke({{0, 0}, {44 * std::cos(a), 44 * std::sin(a)}}, 4, 0xad1457);
    }
    g.disc(0, -10, 10, 0xfff176);
}

void tulip(Gfx& g) {
    g.stroke({{0, 10}, {0, 96}}, 8, 0x43a047);
    leaf(g, 0, 90, 70, -60);
    leaf(g, 0, 90, 60, -130);
    g.blob({{-50, -70}, {-25, -40}, {0, -80}, {25, -40}, {50, -70}, {44, 0}, {0, 20}, {-44, 0}}, 0xef5350);
}

void flowerpot(Gfx& g) {
    g.stroke({{0, 0}, {0, -50}}, 7, 0x43a047);
    leaf(g, 0, -10, 40, -30);
    leaf(g, 0, -16, 40, -150);
    for (int i = 0; i < 6; ++i) {
        const double a = radians(i * 60.0);
        g.disc(30 * std::cos(a), -64 + 30 * std::sin(a), 20, 0xffb300);
    }
    // The petals reach in to 30 - 20 = 10 from the middle, so a centre of radius 18 closes the
    // hole and also covers the end of the stem.
    g.disc(0, -64, 18, 0xe65100);
    g.blob({{-60, 10}, {60, 10}, {44, 96}, {-44, 96}}, 0xd2691e).box(-68, 0, 136, 24, 8, 0xbf5b17);
}

// Things.
void bag(Gfx& g) {
    // The upper half of a circle. Its ends at y = -56 lie inside the bag, whose top is at -60, and
    // are covered by it.
    g.stroke(arc(0, -56, 34, 180, 360, 12), 12, 0xc62828);
    g.box(-66, -60, 132, 150, 34, 0xef5350);
    g.box(-44, 10, 88, 60, 18, 0xe53935).box(-44, 10, 88, 14, 6, 0xc62828);
    g.disc(0, 40, 8, 0xffca28);
}

void basketball(Gfx& g) {
    g.disc(0, 0, 86, 0xff8a3d);
    g.stroke({{0, -86}, {0, 86}}, 5, Ink).stroke({{-86, 0}, {86, 0}}, 5, Ink);
    // The side seams belong to circles centred outside the ball. At 46 degrees they end near
    // (-59.6, 60.4), about 85 from the middle, so they stop just inside the rim at 86.
    g.stroke(arc(-118, 0, 84, -46, 46, 16), 5, Ink).stroke(arc(118, 0, 84, 134, 226, 16), 5, Ink);
}

void snowman(Gfx& g) {
    for (const auto& flake : {Point{-80, -70}, Point{80, -40}, Point{-70, 40}, Point{84, 60}}) {
        g.disc(flake.x, flake.y, 7, 0xb3e5fc);
    }
    g.line(4, 0x90caf9).fill(White).circle(0, 44, 52).end().fill(White).circle(0, -34, 36).end().noLine();
    g.box(-28, -90, 56, 34, 6, 0x37474f).box(-40, -62, 80, 10, 4, 0x37474f);
    drawEyes(g, -12, -40, 12, -40, 5);
    g.blob({{0, -30}, {30, -24}, {0, -20}}, 0xff9800);
    // The scarf covers the place where the head's lower edge overlaps the body.
    g.stroke({{-36, 4}, {36, 4}}, 10, 0xe53935);
    g.disc(0, 30, 6, Ink).disc(0, 54, 6, Ink);
}

void iron(Gfx& g) {
    g.stroke({{-30, -70}, {-40, -92}}, 4, 0xb3e5fc).stroke({{0, -74}, {0, -98}}, 4, 0xb3e5fc);
    g.stroke({{-40, -20}, {-30, -60}, {50, -60}, {60, -20}}, 14, 0x1565c0);
    g.fill(0x42a5f5).moveTo(-90, 40).lineTo(80, 40).curveTo(80, -30, -20, -30).curveTo(-70, -20, -90, 40).end();
    g.box(-92, 40, 174, 14, 6, 0xcfd8dc);
    g.disc(10, 6, 8, 0xffca28);
}

void recorder(Gfx& g) {
    g.blob({{-16, -96}, {16, -96}, {20, 70}, {36, 96}, {-36, 96}, {-20, 70}}, 0xffe0a3);
    g.box(-18, -96, 36, 30, 8, 0xbf8c52);
    for (int i = 0; i < 6; ++i) {
        g.disc(0, -46 + i * 20, 6, 0x6d4c41);
    }
    g.disc(50, -50, 10, 0x42a5f5).stroke({{58, -50}, {58, -90}, {72, -84}}, 4, 0x42a5f5);
}

void star(Gfx& g) {
    g.blob(starPoints(0, 6, 96, 42), 0xffd54f);
    // A smaller, lighter star on the same centre leaves the first one showing as a rim.
    g.blob(starPoints(0, 6, 80, 34), 0xffe082);
    drawEyes(g, -16, 0, 16, 0, 7);
    drawSmile(g, 0, 22, 24, 4);
}

void chopstick(Gfx& g) {
    g.line(3, Outline).fill(0xfff8e1).moveTo(-80, 30).curveTo(0, 110, 80, 30).end().noLine();
    g.box(-80, 22, 160, 12, 6, 0x4fc3f7);
    g.disc(-10, 8, 22, 0xfffde7);
    g.blob({{-90, -90}, {-82, -96}, {10, 10}, {4, 14}}, 0xa1887f);
    g.blob({{-60, -100}, {-52, -104}, {18, 4}, {12, 8}}, 0x8d6e63);
}

void book(Gfx& g) {
    g.blob({{-96, -50}, {0, -36}, {96, -50}, {96, 60}, {0, 74}, {-96, 60}}, 0x1e88e5);
    g.line(2, Outline).blob({{-86, -56}, {0, -40}, {0, 64}, {-86, 50}}, White).blob({{86, -56}, {0, -40}, {0, 64}, {86, 50}}, 0xfafafa).noLine();
    for (double y : {-20.0, 0.0, 20.0}) {
        // The lines drop by 8 towards the spine, following the slope of the open pages.
        g.stroke({{-70, y - 8}, {-16, y}}, 4, 0xbdbdbd).stroke({{16, y}, {70, y - 8}}, 4, 0xbdbdbd);
    }
}

void skirt(Gfx& g) {
    g.box(-50, -70, 100, 24, 8, 0xad1457);
    g.blob({{-50, -48}, {50, -48}, {92, 74}, {-92, 74}}, 0xec407a);
    for (const auto& dot : {Point{-30, -10}, Point{20, 0}, Point{-50, 40}, Point{0, 44}, Point{50, 40}}) {
        g.disc(dot.x, dot.y, 8, 0xfce4ec);
    }
}

void toothbrush(Gfx& g) {
    g.blob({{-96, 40}, {40, -20}, {48, -4}, {-88, 56}}, 0x29b6f6);
    g.line(3, Outline).box(30, -56, 64, 36, 8, White).noLine().box(30, -30, 64, 12, 4, 0xe0f7fa);
    g.oval(60, -70, 34, 14, 0x80deea);
}

void cake(Gfx& g) {
    g.box(-80, 0, 160, 70, 12, 0xf8bbd0).box(-60, -50, 120, 56, 12, 0xfce4ec);
    g.stroke({{-80, 10}, {-60, 22}, {-40, 10}, {-20, 22}, {0, 10}, {20, 22}, {40, 10}, {60, 22}, {80, 10}}, 8, White);
    g.box(-6, -86, 12, 38, 4, 0x4fc3f7).oval(0, -96, 8, 12, 0xffb300);
    g.disc(-34, -50, 10, 0xe53935).disc(34, -50, 10, 0xe53935);
}

void cup(Gfx& g) {
    g.stroke({{-20, -60}, {-10, -80}, {-20, -96}}, 5, 0xb0bec5).stroke({{14, -60}, {24, -80}, {14, -96}}, 5, 0xb0bec5);
    g.stroke(arc(60, 10, 28, -70, 70, 12), 14, 0x4db6ac);
    g.box(-66, -46, 126, 116, 24, 0x4db6ac).box(-66, -46, 126, 20, 10, 0x80cbc4);
    g.disc(-4, 16, 18, White, 0.8);
}

void letter(Gfx& g) {
    g.box(-96, -60, 192, 124, 12, 0xfff3e0);
    g.stroke({{-90, -54}, {0, 14}, {90, -54}}, 6, 0xffcc80);
    // The heart is one closed path of four curves from its lower tip and back; the right half
    // mirrors the left in x.
    g.fill(0xe53935).moveTo(0, 40).curveTo(-40, 8, -20, -6).curveTo(-6, -14, 0, 0).curveTo(6, -14, 20, -6)
        .curveTo(40, 8, 0, 40).end();
}

void piano(Gfx& g) {
    g.box(-96, -60, 192, 130, 14, 0x3e2723);
    for (int i = 0; i < 8; ++i) {
        g.box(-84 + i * 21, -10, 19, 70, 3, White);
    }
    // Skipping 2 and 6 gives the groups of two and three black keys. Each is centred on the gap
    // between two white ones: for i = 0 it spans -70 to -58, centred on -64, between white edges
    // at -65 and -63.
    for (int i : {0, 1, 3, 4, 5}) {
        g.box(-70 + i * 21, -10, 12, 40, 2, 0x212121);
    }
    g.disc(40, -90, 8, 0x212121).stroke({{46, -90}, {46, -124}, {66, -118}}, 4, 0x212121);
}

void balloon(Gfx& g) {
    // Both strings end at (-30, 98), where they are held together, and their upper ends disappear
    // behind the balloons.
    g.stroke({{-20, 40}, {-10, 70}, {-30, 98}}, 3, 0x9e9e9e).stroke({{40, 30}, {30, 70}, {-30, 98}}, 3, 0x9e9e9e);
    g.oval(40, -30, 42, 52, 0x42a5f5).oval(-26, -20, 48, 58, 0xef5350);
    g.oval(-40, -46, 10, 16, White, 0.6).oval(28, -54, 8, 12, White, 0.6);
}

void puppet(Gfx& g) {
    // The post and crossbar come first, so the shirt and head cover them and only the arms and
    // foot stick out.
    g.stroke({{0, -20}, {0, 96}}, 10, 0x8d6e63).stroke({{-90, 10}, {90, 10}}, 10, 0x8d6e63);
    g.blob({{-40, -10}, {40, -10}, {50, 70}, {-50, 70}}, 0x42a5f5).box(-14, 20, 20, 20, 3, 0xffca28);
    for (double side : {-1.0, 1.0}) {
        g.stroke({{side * 90, 10}, {side * 104, 0}}, 4, 0xfdd835).stroke({{side * 90, 10}, {side * 104, 20}}, 4, 0xfdd835);
    }
    face(g, 0, -44, 34, 0xffe0b2);
    g.blob({{-70, -66}, {70, -66}, {30, -80}, {0, -110}, {-30, -80}}, 0xfdd835);
}

// The keys, not the function names, become the symbols' names: snowman is stored under "snow" and
// skier under "ski". The table is built on the first call and then reused. A std::map keeps the
// first of two equal keys in its initializer, so a repeated key would silently lose its second
// painter.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> all = {
        {"ant", ant}, {"bag", bag}, {"cat", cat}, {"dog", dog}, {"train", train},
        {"basketball", basketball}, {"butterfly", butterfly}, {"camel", camel}, {"racoon", racoon}, {"snow", snowman},
        {"iron", iron}, {"pig", pig}, {"snail", snail}, {"squirrel", squirrel}, {"carrot", carrot},
        {"remote", remote}, {"lemon", lemon}, {"lilac", lilac}, {"recorder", recorder}, {"robot", robot},
        {"furseal", furseal}, {"garlic", garlic}, {"mosquito", mosquito}, {"mugungwha", mugungwha}, {"witch", witch},
        {"airplane", airplane}, {"bus", bus}, {"ship", ship}, {"star", star}, {"banana", banana},
        {"apple", apple}, {"lion", lion}, {"santa", santa}, {"ski", skier}, {"watermelon", watermelon},
        {"baby", baby}, {"duck", duck}, {"monkey", monkey}, {"ambulance", ambulance}, {"fish", fish},
        {"car", car}, {"chopstick", chopstick}, {"cow", cow}, {"dragonfly", dragonfly}, {"worm", worm},
        {"cheese", cheese}, {"cherry", cherry}, {"book", book}, {"skirt", skirt}, {"toothbrush", toothbrush},
        {"elephant", elephant}, {"chameleon", chameleon}, {"cake", cake}, {"koala", koala}, {"cup", cup},
        {"rabbit", rabbit}, {"truck", truck}, {"tomato", tomato}, {"tulip", tulip}, {"ostrich", ostrich},
        {"letter", letter}, {"grapes", grapes}, {"piano", piano}, {"penguin", penguin}, {"balloon", balloon},
        {"tiger", tiger}, {"hippo", hippo}, {"flowerpot", flowerpot}, {"puppet", puppet}, {"stork", stork},
    };
    return all;
}

}  // namespace

// Returns pieces + 1 points, both ends included, and needs pieces above zero because it divides by
// it. From 180 to 360 degrees the path runs over the top: centre (36, 26), radius 10 and 10 pieces
// give (26, 26), then (36, 16) halfway, then (46, 26).
std::vector<Point> arc(double cx, double cy, double radius, double fromDegrees, double toDegrees, int pieces) {
    std::vector<Point> points;
    for (int i = 0; i <= pieces; ++i) {
        const double a = radians(fromDegrees + (toDegrees - fromDegrees) * i / pieces);
        points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return points;
}

// Corners alternate between outer and inner radius, starting with a tip straight up. For the
// tomato's five-pointed star at (0, -56), with radii 40 and 14, there are ten corners 36 degrees
// apart, the first at (0, -96) and the second near (8.2, -67.3).
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int points) {
    std::vector<Point> result;
    for (int i = 0; i < points * 2; ++i) {
        const double a = radians(-90 + i * 180.0 / points);
        const double r = i % 2 == 0 ? outer : inner;
        result.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return result;
}

// The glint sits up and to the right by 0.35 of the radius on each axis. Its far edge is about
// 0.85 of the radius from the centre, so it stays within the eye at any size.
void drawEyes(Gfx& g, double x1, double y1, double x2, double y2, double radius) {
    for (const Point eye : {Point{x1, y1}, Point{x2, y2}}) {
        g.disc(eye.x, eye.y, radius, Ink).disc(eye.x + radius * 0.35, eye.y - radius * 0.35, radius * 0.35, White);
    }
}

// Takes the lower part of a circle centred half a width above cy. A width of 24 gives a radius of
// 14.4, ends about 11.8 to either side, and a lowest point 2.4 below cy, so width is close to the
// real span.
void drawSmile(Gfx& g, double cx, double cy, double width, double thickness) {
    g.stroke(arc(cx, cy - width * 0.5, width * 0.6, 35, 145, 10), thickness, Ink);
}

// Both storing and placing a picture go through this function, so the prefix is set in one place.
// The name is not checked against the table.
std::string pictureSymbol(const std::string& name) { return "pic_" + name; }

void addPictures(Library& library) {
    for (const auto& [name, paint] : painters()) {
        // A new recorder for each picture keeps commands and line or fill settings from carrying
        // over into the next.
        Gfx g;
        paint(g);
        library.add(pictureSymbol(name), g.shape());
    }
}

}  // namespace art::symbols
