#pragma once

#include "data/models/items/space_item_flag.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The flag picker's tooltip: the label alone for `none`, else the label and its signed bonus,
// "Pinned (+10)", "Down (-2)".
[[nodiscard]] QString flagTooltip(SpaceItemFlag flag);
// The flag's colour from the Material palette; none for `none`, which takes the theme's muted
// on-surface colour.
[[nodiscard]] std::optional<QColor> flagColor(SpaceItemFlag flag);

// How flags look, for the flag control and its picker. Flags travel to QML by their stored names.
class FlagPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The nine flags in picker order: {name, icon, color, tooltip}; the colour of `none` is
    // transparent (the view uses its theme colour).
    Q_INVOKABLE [[nodiscard]] QVariantList pickerFlags() const;
    Q_INVOKABLE [[nodiscard]] QString icon(const QString& name) const;
    // The flag's name as the user reads it ("On Fire"), translated.
    Q_INVOKABLE [[nodiscard]] QString label(const QString& name) const;
    // Transparent for `none`.
    Q_INVOKABLE [[nodiscard]] QColor color(const QString& name) const;
};
