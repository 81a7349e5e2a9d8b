/*
 * Draws button icons as stacks of flat rounded shapes placed on a face, most of them through Part,
 * which scales a 108-unit drawing to the real side. Coordinates run right and down from the face's
 * top left, while a positive localRotation turns counterclockwise. Later shapes cover earlier
 * ones, so the order of calls is part of each drawing. Holes and gaps are not cut out but painted
 * in Palette::Light, so they match only a face of that colour. ButtonLook in Kit.cpp recognises
 * them by their near-white colour when it greys an icon. Nothing is kept between calls, and
 * calling twice on one face stacks two icons.
 */
#include "Scenes/Kit/Icons.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/RectMask.h"
#include "Scenes/Kit/Kit.h"

#include <cmath>
#include <numbers>

namespace Halvane::Quillory::Icons {

using Engine::Object;
namespace Palette = Style::Palette;

namespace {

// A shape centred at (x, y) of a face whose side is 108: icons are drawn at that size and
// scaled to the face.
Object* Part(Object* face, float side, const char* name, float x, float y, float w, float h,
             Engine::Color color, float radius) {
    // On the 96 wide close button k is 96 / 108, so a centre of 54 lands at 48, again the middle.
    // The part is returned so that the caller can turn it.
    float k = side / 108;
    Object* part = Kit::Node(face, name, Place::Centred(x * k, y * k, w * k, h * k));
    Kit::Shape(part, color, radius * k);
    return part;
}

} // namespace

void Home(Object* face, float side) {
    // A square turned by 45 degrees: the body, drawn next from y 50 down, hides its lower half and
    // leaves the gable with its eaves sticking out at the sides.
    Part(face, side, "Roof", 54, 48, 40, 40, Palette::PrimaryText, 6)->Transform().localRotation =
        45;
    Part(face, side, "Body", 54, 66, 40, 32, Palette::PrimaryText, 6);
    Part(face, side, "Door", 54, 72, 12, 20, Palette::Light, 4);
}

void Back(Object* face, float side) {
    Part(face, side, "Shaft", 58, 54, 44, 11, Palette::PrimaryText, 5.5f);
    // The bar turned by 45 sits 10.5 above the shaft and the other as far below, so their left
    // ends meet at the arrow's tip. Swapping the signs would make the head point right.
    for (float angle : {45.0f, -45.0f})
        Part(face, side, "Head", 44, 54 + (angle > 0 ? -10.5f : 10.5f), 32, 11,
             Palette::PrimaryText, 5.5f)
            ->Transform()
            .localRotation = angle;
}

void Download(Object* face, float side) {
    Part(face, side, "Shaft", 54, 44, 11, 40, Palette::Light, 5.5f);
    // Here the bars sit left and right of the shaft, so it is their lower ends that meet and the
    // arrow points down.
    for (float angle : {45.0f, -45.0f})
        Part(face, side, "Head", 54 + (angle > 0 ? 9.5f : -9.5f), 56, 30, 11, Palette::Light, 5.5f)
            ->Transform()
            .localRotation = angle;
    Part(face, side, "Tray", 54, 80, 56, 10, Palette::Light, 5);
}

void Star(Object* face, float side) {
    // Both rim squares come before both faces. With each rim followed by its own face, the second
    // rim would paint over the first face. The sides of 60 and 46 leave a rim of 7.
    for (float angle : {0.0f, 45.0f})
        Part(face, side, "Point", 54, 54, 60, 60, Palette::CoinRim, 8)->Transform().localRotation =
            angle;
    for (float angle : {0.0f, 45.0f})
        Part(face, side, "Face", 54, 54, 46, 46, Palette::Coin, 6)->Transform().localRotation =
            angle;
}

void Video(Object* face, float side) {
    Part(face, side, "Screen", 50, 54, 58, 44, Palette::Light, 10);
    Part(face, side, "Lens", 84, 54, 14, 26, Palette::Light, 5);
    // The play triangle: a square turned on its corner, half hidden by the screen's edge.
    Object* play = Part(face, side, "Play", 50, 54, 22, 22, Palette::Primary, 3);
    play->Transform().localRotation = 45;
    play->Transform().localScale = {0.8f, 1.2f};
}

void Gear(Object* face, float side) {
    // Eight discs stand 45 degrees apart on a circle of radius 22. With their own radius of 9 they
    // reach 31 from the centre, 8 beyond the ring of radius 23 that covers their inner parts.
    for (int k = 0; k < 8; ++k) {
        float angle = k * std::numbers::pi_v<float> / 4;
        Part(face, side, "Tooth", 54 + 22 * std::cos(angle), 54 + 22 * std::sin(angle), 18, 18,
             Palette::PrimaryText, 9);
    }
    Part(face, side, "Ring", 54, 54, 46, 46, Palette::PrimaryText, 23);
    Part(face, side, "Hole", 54, 54, 18, 18, Palette::Light, 9);
}

void Picture(Object* face, float side) {
    Object* frame = Part(face, side, "Frame", 54, 54, 60, 48, Palette::PrimaryText, 8);
    float k = side / 108;
    // The inset of 6 leaves 48 by 36 of the 60 by 48 frame. The sun and hill are placed from this
    // inner corner, not from the face's, so their numbers need the scale k applied here.
    Object* inside = Kit::Node(frame, "Inside", Place::Fill(6 * k));
    Kit::Shape(inside, Palette::Light, 4 * k);
    // The mask trims the hill, which runs from x -12 to 40 and from y 20 to 60 and would otherwise
    // spill over the frame on the left and at the bottom.
    inside->AddComponent<Engine::RectMask>();
    Kit::Shape(Kit::Node(inside, "Sun", Place::Centred(34 * k, 10 * k, 12 * k, 12 * k)),
               Palette::Coin, 6 * k);
    Kit::Shape(Kit::Node(inside, "Hill", Place::Centred(14 * k, 40 * k, 52 * k, 40 * k)),
               Palette::Secondary, 20 * k);
}

void Podium(Object* face, float side) {
    // The three steps share a base line at y 80 (66 + 14, 58 + 22, 70 + 10). When changing a
    // height, move the centre by half as much to keep it.
    Part(face, side, "Second", 34, 66, 20, 28, Palette::PrimaryText, 4);
    Part(face, side, "First", 54, 58, 20, 44, Palette::Primary, 4);
    Part(face, side, "Third", 74, 70, 20, 20, Palette::PrimaryText, 4);
    Part(face, side, "Star", 54, 28, 14, 14, Palette::Coin, 3)->Transform().localRotation = 45;
}

void CoinPlus(Object* face, float side) {
    // The rim's centre is 2 lower than the coin's, so it shows 4 above the coin and 8 below, which
    // gives the coin its thickness.
    Part(face, side, "Rim", 50, 56, 52, 52, Palette::CoinRim, 26);
    Part(face, side, "Coin", 50, 54, 40, 40, Palette::Coin, 20);
    Part(face, side, "Plus", 78, 32, 28, 28, Palette::Secondary, 14);
    Part(face, side, "Across", 78, 32, 16, 5, Palette::Light, 2.5f);
    Part(face, side, "Down", 78, 32, 5, 16, Palette::Light, 2.5f);
}

void Cross(Object* face, float side) {
    for (float angle : {45.0f, -45.0f})
        Part(face, side, "Bar", 54, 54, 48, 10, Palette::PrimaryText, 5)
            ->Transform()
            .localRotation = angle;
}

void Note(Object* face, float side) {
    Part(face, side, "Stem", 46, 54, 7, 40, Palette::PrimaryText, 3.5f);
    Part(face, side, "Stem", 76, 48, 7, 40, Palette::PrimaryText, 3.5f);
    // The stems' tops are at y 34 and 28, 30 apart, a slope of about 11 degrees, which the beam
    // follows.
    Part(face, side, "Beam", 61, 33, 38, 10, Palette::PrimaryText, 4)->Transform().localRotation =
        11;
    Part(face, side, "Head", 38, 74, 22, 18, Palette::PrimaryText, 9);
    Part(face, side, "Head", 68, 68, 22, 18, Palette::PrimaryText, 9);
}

void Padlock(Object* face, float side) {
    // A filled shape, not an arch: the opening leaves 8 of it on either side, and the body, drawn
    // later from y 46 down, hides the closed lower end.
    Part(face, side, "Shackle", 54, 42, 40, 44, Palette::PrimaryText, 20);
    Part(face, side, "Opening", 54, 46, 24, 34, Palette::Light, 12);
    Part(face, side, "Body", 54, 66, 52, 40, Palette::PrimaryText, 9);
    Part(face, side, "Keyhole", 54, 64, 10, 14, Palette::Light, 5);
}

void Tick(Object* face, float side) {
    // The stroke falls to the right and the long one rises from its lower end. Both rounded ends
    // lie near (49, 66), so changing a length or angle means moving the centre too.
    Part(face, side, "Short", 42, 60, 30, 12, Palette::Light, 6)->Transform().localRotation = -45;
    Part(face, side, "Long", 62, 52, 50, 12, Palette::Light, 6)->Transform().localRotation = 50;
}

void LetterHint(Object* face, float side) {
    Object* dot = Part(face, side, "Dot", 54, 54, 64, 64, Style::WordColors[0], 32);
    // The box has no size, so the text must not wrap.
    Kit::Text(dot, "Letter", Place::Middle(0, -2 * side / 108, 0, 0), std::string("A"),
              Style::Face::Title, 44 * side / 108, Palette::OnColour)
        ->SetWrapping(false);
}

void WordHint(Object* face, float side) {
    // The dots are children of the capsule, placed from its middle, and so take on its turn of 30
    // degrees.
    Object* capsule = Part(face, side, "Capsule", 54, 54, 80, 32, Style::WordColors[5], 16);
    capsule->Transform().localRotation = 30;
    for (float x : {-22.0f, 0.0f, 22.0f}) {
        float k = side / 108;
        Kit::Shape(Kit::Node(capsule, "Letter", Place::Middle(x * k, 0, 12 * k, 12 * k)),
                   Palette::Light, 6 * k);
    }
}

void WindHint(Object* face, float side) {
    Part(face, side, "Gust", 46, 42, 48, 10, Palette::PrimaryText, 5);
    Part(face, side, "Gust", 52, 58, 68, 10, Palette::PrimaryText, 5);
    Part(face, side, "Gust", 40, 74, 40, 10, Palette::PrimaryText, 5);
    Part(face, side, "Curl", 80, 50, 22, 22, Palette::PrimaryText, 11);
    Part(face, side, "Curl Hole", 80, 50, 10, 10, Palette::Light, 5);
    // This patch opens the curl at its upper left. It ends at y 52, just above the long gust,
    // whose top is at 53.
    Part(face, side, "Curl Gap", 72, 46, 14, 12, Palette::Light, 2);
    Part(face, side, "Letter", 84, 78, 18, 18, Palette::Secondary, 4)->Transform().localRotation =
        -20;
}

void RotateHint(Object* face, float side) {
    Part(face, side, "Ring", 54, 56, 58, 58, Palette::PrimaryText, 29);
    Part(face, side, "Hole", 54, 56, 38, 38, Palette::Light, 19);
    // The gap comes before the arrow's head because the head lies partly inside it. The head's tip
    // is near y 32, midway through the ring's band at the top (27 to 37).
    Part(face, side, "Gap", 76, 36, 28, 26, Palette::Light, 2);
    // The arrow's head at the end of the ring, pointing along the turn (clockwise).
    for (float angle : {-45.0f, 45.0f})
        Part(face, side, "Head", 63, angle < 0 ? 28 : 36, 20, 8, Palette::PrimaryText, 4)
            ->Transform()
            .localRotation = angle;
}

} // namespace Halvane::Quillory::Icons
