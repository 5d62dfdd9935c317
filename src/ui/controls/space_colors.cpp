/*
 * Supplies the colours offered for spaces and decides whether a mark on a colour should be dark or
 * light. The decision goes from the ARGB bytes through linear light to one luminance value, which
 * is compared with a fixed threshold.
 */
#include "ui/controls/space_colors.h"

#include "foundation/translated_texts.h"

#include <cmath>

const QList<SpaceColorChoice>& spaceColorChoices()
{
    // Filled at the first call and then kept, so the labels stay in the language that tr gave at
    // that moment.
    static const QList<SpaceColorChoice> choices{
        {SpaceTexts::tr("Red", "colour"), 0xFFF44336u},
        {SpaceTexts::tr("Pink", "colour"), 0xFFE91E63u},
        {SpaceTexts::tr("Purple", "colour"), 0xFF9C27B0u},
        {SpaceTexts::tr("Deep Purple", "colour"), 0xFF673AB7u},
        {SpaceTexts::tr("Indigo", "colour"), 0xFF3F51B5u},
        {SpaceTexts::tr("Blue", "colour"), 0xFF2196F3u},
        {SpaceTexts::tr("Light Blue", "colour"), 0xFF03A9F4u},
        {SpaceTexts::tr("Cyan", "colour"), 0xFF00BCD4u},
        {SpaceTexts::tr("Teal", "colour"), 0xFF009688u},
        {SpaceTexts::tr("Green", "colour"), 0xFF4CAF50u},
        {SpaceTexts::tr("Light Green", "colour"), 0xFF8BC34Au},
        {SpaceTexts::tr("Amber", "colour"), 0xFFFFC107u},
        {SpaceTexts::tr("Orange", "colour"), 0xFFFF9800u},
        {SpaceTexts::tr("Deep Orange", "colour"), 0xFFFF5722u},
        {SpaceTexts::tr("Brown", "colour"), 0xFF795548u},
        {SpaceTexts::tr("Blue Grey", "colour"), 0xFF607D8Bu},
    };
    return choices;
}

namespace {

// Undoes the sRGB gamma for one channel of 0 to 255, giving 0 to 1. Very dark channels, up to 10,
// take the straight part of the curve.
double linear(std::uint32_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(std::uint32_t argb)
{
    const double r = linear((argb >> 16) & 0xFFu);
    const double g = linear((argb >> 8) & 0xFFu);
    const double b = linear(argb & 0xFFu);
    // The weights add up to 1, so black gives 0 and white 1; green counts most because the eye is
    // most sensitive to it.
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

bool wantsDarkMark(std::uint32_t argb)
{
    // Amber comes to about 0.59 and gets a dark mark, Blue to about 0.29 and gets a white one.
    return relativeLuminance(argb) > 0.4;
}
