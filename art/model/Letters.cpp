/*
 * Builds the table of letters on the first call of letters() and returns the same vector from then
 * on. Stroke coordinates are written as fractions of the letter box, which at() scales to stage
 * pixels before the small helpers pass them to the Stroke factories. The position of a letter in
 * the table is its content number, and narrationText looks names up by it, so entries must not be
 * reordered on their own.
 */
#include "art/model/Letters.h"

namespace art::model {

namespace {

constexpr double Cut = 60;  // how far a rounded corner reaches along each of its edges

// A point of the letter's unit box.
Point at(double u, double v) { return {LetterBox::Left + LetterBox::Size * u, LetterBox::Top + LetterBox::Size * v}; }

// Two corners give a straight stroke and more give rounded bends. The corner (0.12, 0.14) lands at
// 170 + 57.6 = 227.6 and 78 + 67.2 = 145.2.
Stroke line(std::initializer_list<std::pair<double, double>> corners) {
    std::vector<Point> points;
    for (const auto& [u, v] : corners) {
        points.push_back(at(u, v));
    }
    // The shortest edge next to a bend in the table is 0.37 of the box, 177.6 pixels, in the first
    // stroke of ㄹ. Half of it is still more than Cut, so no bend is cut shorter.
    return Stroke::corners(points, Cut);
}

// The control point only pulls the curve towards itself; the stroke does not pass through it.
Stroke sweep(std::pair<double, double> start, std::pair<double, double> control, std::pair<double, double> end) {
    return Stroke::curves(at(start.first, start.second), {{at(control.first, control.second), at(end.first, end.second)}});
}

// The hooked stroke of ㅈ and ㅊ: along the top, then a sweep down to the left.
Stroke hook(double top) {
    const Point start = at(0.14, top);
    const Point straight = at(0.6, top);
    // A control point halfway along keeps the first piece straight. The second starts with its
    // control at the same height, so it leaves the bar without a kink. The end point is fixed, so
    // a lower top gives a shorter sweep.
    return Stroke::curves(start, {{lerp(start, straight, 0.5), straight},
                                  {at(0.8, top), at(0.64, top + 0.14)},
                                  {at(0.42, top + 0.46), at(0.1, 0.9)}});
}

Stroke circle(double u, double v, double radiusUnits) {
    return Stroke::circle(at(u, v), LetterBox::Size * radiusUnits);
}

// Each entry needs as many strokes as its content has guides in contentPlans(): ㅂ has four in both
// tables, for example.
std::vector<Letter> makeLetters() {
    std::vector<Letter> all;
    all.push_back({"ㄱ", "기역", {line({{0.12, 0.14}, {0.86, 0.14}, {0.86, 0.92}})}});
    all.push_back({"ㄴ", "니은", {line({{0.16, 0.08}, {0.16, 0.86}, {0.9, 0.86}})}});
    all.push_back({"ㄷ", "디귿", {line({{0.14, 0.14}, {0.86, 0.14}}), line({{0.14, 0.14}, {0.14, 0.86}, {0.9, 0.86}})}});
    all.push_back({"ㄹ", "리을",
                   {line({{0.14, 0.1}, {0.84, 0.1}, {0.84, 0.47}}), line({{0.16, 0.47}, {0.84, 0.47}}),
                    line({{0.16, 0.47}, {0.16, 0.9}, {0.9, 0.9}})}});
    all.push_back({"ㅁ", "미음",
                   {line({{0.14, 0.12}, {0.14, 0.88}}), line({{0.14, 0.12}, {0.86, 0.12}, {0.86, 0.88}}),
                    line({{0.14, 0.88}, {0.86, 0.88}})}});
    all.push_back({"ㅂ", "비읍",
                   {line({{0.16, 0.08}, {0.16, 0.9}}), line({{0.84, 0.08}, {0.84, 0.9}}), line({{0.16, 0.47}, {0.84, 0.47}}),
                    line({{0.16, 0.9}, {0.84, 0.9}})}});
    all.push_back({"ㅅ", "시옷", {sweep({0.5, 0.08}, {0.44, 0.62}, {0.08, 0.9}), sweep({0.5, 0.44}, {0.6, 0.74}, {0.92, 0.9})}});
    all.push_back({"ㅇ", "이응", {circle(0.5, 0.5, 0.28)}});
    all.push_back({"ㅈ", "지읒", {hook(0.12), sweep({0.47, 0.47}, {0.58, 0.76}, {0.92, 0.9})}});
    all.push_back({"ㅊ", "치읓",
                   {line({{0.36, 0.03}, {0.64, 0.03}}), hook(0.22), sweep({0.46, 0.56}, {0.58, 0.8}, {0.92, 0.92})}});
    all.push_back({"ㅋ", "키읔", {line({{0.12, 0.12}, {0.86, 0.12}, {0.86, 0.92}}), line({{0.12, 0.5}, {0.86, 0.5}})}});
    all.push_back({"ㅌ", "티읕",
                   {line({{0.14, 0.1}, {0.86, 0.1}}), line({{0.14, 0.48}, {0.86, 0.48}}),
                    line({{0.14, 0.1}, {0.14, 0.88}, {0.9, 0.88}})}});
    all.push_back({"ㅍ", "피읖",
                   {line({{0.1, 0.12}, {0.9, 0.12}}), line({{0.32, 0.12}, {0.35, 0.86}}), line({{0.68, 0.12}, {0.65, 0.86}}),
                    line({{0.08, 0.86}, {0.92, 0.86}})}});
    // The ring reaches from 0.63 - 0.22 = 0.41 to 0.85 of the box height, so it stays clear of the
    // bar at 0.2.
    all.push_back({"ㅎ", "히읗",
                   {line({{0.36, 0.03}, {0.64, 0.03}}), line({{0.12, 0.2}, {0.88, 0.2}}), circle(0.5, 0.63, 0.22)}});
    return all;
}

}  // namespace

const std::vector<Letter>& letters() {
    static const std::vector<Letter> all = makeLetters();
    return all;
}

}  // namespace art::model
