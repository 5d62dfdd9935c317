#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// One of the colours a space can take: a Material palette colour's primary shade.
struct SpaceColorChoice {
    QString label;
    // 32-bit ARGB, as a space stores it.
    std::uint32_t argb = 0;
};

// The 16 colour choices in the order the space form shows them.
[[nodiscard]] const QList<SpaceColorChoice>& spaceColorChoices();

// Relative luminance (sRGB, 0 … 1) of an ARGB colour; the alpha byte is ignored.
[[nodiscard]] double relativeLuminance(std::uint32_t argb);

// Whether a mark drawn on this colour should be black (light colours) rather than white.
[[nodiscard]] bool wantsDarkMark(std::uint32_t argb);
