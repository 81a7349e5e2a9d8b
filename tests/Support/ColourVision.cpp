/*
 * Converts sRGB colours to the CIELAB values perceived with a given colour vision, and measures
 * how different two such values look. Seen linearises the channels, applies the matrix of the
 * vision and goes through XYZ to Lab. DeltaE2000 compares two Lab values, and ClosestPair runs
 * both over the pairs of a palette. The only shared state is constant matrices, so calls may come
 * in any order.
 */
#include "Support/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace TestSupport::ColourVision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes 2009, severity 1.0, on linear RGB.
const Matrix& MatrixOf(Vision vision) {
    // A row holds the weights of linear red, green and blue for one output channel. In all four
    // matrices a row sums to 1 within rounding, which keeps greys grey.
    static const Matrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    switch (vision) {
    case Vision::Protanopia:
        return protanopia;
    case Vision::Deuteranopia:
        return deuteranopia;
    case Vision::Tritanopia:
        return tritanopia;
    case Vision::Typical:
        break;
    }
    return identity;
}

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

std::string NameOf(Vision vision) {
    switch (vision) {
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    case Vision::Typical:
        break;
    }
    return "typical vision";
}

Lab Seen(Engine::Color colour, Vision vision) {
    const std::array<double, 3> rgb{Linear(colour.r), Linear(colour.g), Linear(colour.b)};
    const Matrix& m = MatrixOf(vision);
    std::array<double, 3> l{};
    // The matrices can leave the displayable range: pure blue under protanopia gives red
    // -0.204868, clamped to 0, and pure green gives 1.052583, clamped to 1.
    for (int i = 0; i < 3; ++i)
        l[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    const double x = 0.4124564 * l[0] + 0.3575761 * l[1] + 0.1804375 * l[2];
    const double y = 0.2126729 * l[0] + 0.7151522 * l[1] + 0.0721750 * l[2];
    const double z = 0.0193339 * l[0] + 0.1191920 * l[1] + 0.9503041 * l[2];
    // Near black a straight line replaces the cube root. The branches meet at 216/24389, where
    // both give 6/29, and black comes out as 16/116, hence L = 0.
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Goes towards 0.5 for near-greys, stretching their a axis, and towards 0 for vivid colours.
    // Two greys give 0 / 25^7, so nothing divides by zero.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double c1p = std::hypot(a1, x.b), c2p = std::hypot(a2, y.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = std::atan2(b, a) * 180 / std::numbers::pi;
        // atan2 gives negative angles below the a axis; -90 becomes 270, as the hue arithmetic
        // below expects 0 to 360.
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
    const double dL = y.L - x.L, dC = c2p - c1p;
    double dh = 0;
    // A grey has no hue, so the difference stays 0 when either chroma is 0. Otherwise the shorter
    // way round counts: from 350 to 10 is -340, corrected to 20.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh) / 2);
    const double lMean = (x.L + y.L) / 2, cpMean = (c1p + c2p) / 2;
    // With a grey in the pair its hue is 0, so the sum is simply the other hue. For 350 and 10 the
    // mean across the wrap is (360 - 360) / 2 = 0, not 180.
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) +
                     0.24 * std::cos(Radians(2 * hMean)) + 0.32 * std::cos(Radians(3 * hMean + 6)) -
                     0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cp7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

Closest ClosestPair(std::span<const Engine::Color> palette, Vision vision) {
    // A palette with fewer than two colours returns this infinite distance unchanged. The strict
    // comparison below keeps the first pair on a tie.
    Closest closest{std::numeric_limits<double>::infinity(), 0, 0};
    for (std::size_t i = 0; i < palette.size(); ++i)
        for (std::size_t j = i + 1; j < palette.size(); ++j) {
            const double d = DeltaE2000(Seen(palette[i], vision), Seen(palette[j], vision));
            if (d < closest.distance)
                closest = {d, i, j};
        }
    return closest;
}

} // namespace TestSupport::ColourVision
