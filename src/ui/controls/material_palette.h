#pragma once

#include <QColor>

// The primary (500) shades of the Material colour palette that labels and chips use.
namespace material_palette {
inline QColor red()
{
    return QColor(0xF4, 0x43, 0x36);
}
inline QColor deepOrange()
{
    return QColor(0xFF, 0x57, 0x22);
}
inline QColor orange()
{
    return QColor(0xFF, 0x98, 0x00);
}
inline QColor amber()
{
    return QColor(0xFF, 0xC1, 0x07);
}
inline QColor lightGreen()
{
    return QColor(0x8B, 0xC3, 0x4A);
}
inline QColor green()
{
    return QColor(0x4C, 0xAF, 0x50);
}
inline QColor lightBlue()
{
    return QColor(0x03, 0xA9, 0xF4);
}
inline QColor blue()
{
    return QColor(0x21, 0x96, 0xF3);
}
inline QColor blueGrey()
{
    return QColor(0x60, 0x7D, 0x8B);
}
inline QColor deepPurple()
{
    return QColor(0x67, 0x3A, 0xB7);
}
// Shade 600 of green and red: a value on the good or the wrong side of its target.
inline QColor green600()
{
    return QColor(0x43, 0xA0, 0x47);
}
inline QColor red600()
{
    return QColor(0xE5, 0x39, 0x35);
}
} // namespace material_palette
