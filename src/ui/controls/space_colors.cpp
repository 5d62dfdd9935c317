#include "ui/controls/space_colors.h"

#include <cmath>

const QList<SpaceColorChoice>& spaceColorChoices()
{
    static const QList<SpaceColorChoice> choices{
        {QStringLiteral("Red"), 0xFFF44336u},         {QStringLiteral("Pink"), 0xFFE91E63u},
        {QStringLiteral("Purple"), 0xFF9C27B0u},      {QStringLiteral("Deep Purple"), 0xFF673AB7u},
        {QStringLiteral("Indigo"), 0xFF3F51B5u},      {QStringLiteral("Blue"), 0xFF2196F3u},
        {QStringLiteral("Light Blue"), 0xFF03A9F4u},  {QStringLiteral("Cyan"), 0xFF00BCD4u},
        {QStringLiteral("Teal"), 0xFF009688u},        {QStringLiteral("Green"), 0xFF4CAF50u},
        {QStringLiteral("Light Green"), 0xFF8BC34Au}, {QStringLiteral("Amber"), 0xFFFFC107u},
        {QStringLiteral("Orange"), 0xFFFF9800u},      {QStringLiteral("Deep Orange"), 0xFFFF5722u},
        {QStringLiteral("Brown"), 0xFF795548u},       {QStringLiteral("Blue Grey"), 0xFF607D8Bu},
    };
    return choices;
}

namespace {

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
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

bool wantsDarkMark(std::uint32_t argb)
{
    return relativeLuminance(argb) > 0.4;
}
