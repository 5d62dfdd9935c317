/*
 * Turns flags into the texts, icons and colours that QML shows. QML passes a flag's stored name,
 * which is parsed back to the enum before each lookup, while pickerFlags() goes from enum to name.
 * The free functions hold the tooltip and colour rules, and the class adapts them to QML types.
 */
#include "ui/items/flag_palette.h"

#include "foundation/translated_texts.h"

QString flagTooltip(SpaceItemFlag flag)
{
    // The label itself is the translation key, looked up at run time.
    const QString label = ItemTexts::tr(qPrintable(spaceItemFlagLabel(flag)));
    if (flag == SpaceItemFlag::none)
        return label;
    const int bonus = spaceItemFlagBonus(flag);
    // Only a plus has to be added, since a negative number brings its own minus: 10 gives "+" and
    // "10", -2 gives "" and "-2".
    return QStringLiteral("%1 (%2%3)").arg(label, bonus > 0 ? QStringLiteral("+") : QString()).arg(bonus);
}

std::optional<QColor> flagColor(SpaceItemFlag flag)
{
    switch (flag) {
    case SpaceItemFlag::none:
        return std::nullopt;
    case SpaceItemFlag::pinned:
        return QColor(0x67, 0x3a, 0xb7); // deep purple
    case SpaceItemFlag::onFire:
        return QColor(0xff, 0x57, 0x22); // deep orange
    case SpaceItemFlag::hot:
        return QColor(0xf4, 0x43, 0x36); // red
    case SpaceItemFlag::flag:
        return QColor(0x21, 0x96, 0xf3); // blue
    case SpaceItemFlag::star:
        return QColor(0xff, 0x98, 0x00); // orange
    case SpaceItemFlag::down:
        return QColor(0x60, 0x7d, 0x8b); // blue grey
    case SpaceItemFlag::cold:
        return QColor(0x03, 0xa9, 0xf4); // light blue
    case SpaceItemFlag::dropped:
        // The same red as `hot`, so a colour alone does not identify a flag.
        return QColor(0xf4, 0x43, 0x36); // red
    }
    // Reached only by a value outside the enumerators above.
    return std::nullopt;
}

QVariantList FlagPalette::pickerFlags() const
{
    QVariantList flags;
    for (const SpaceItemFlag flag : spaceItemFlagPickerOrder()) {
        const QString name = spaceItemFlagName(flag);
        flags.append(QVariantMap{{QStringLiteral("name"), name},
                                 {QStringLiteral("icon"), spaceItemFlagIcon(flag)},
                                 {QStringLiteral("color"), color(name)},
                                 {QStringLiteral("tooltip"), flagTooltip(flag)}});
    }
    return flags;
}

QString FlagPalette::icon(const QString& name) const
{
    return spaceItemFlagIcon(parseSpaceItemFlag(name));
}

QString FlagPalette::label(const QString& name) const
{
    return ItemTexts::tr(qPrintable(spaceItemFlagLabel(parseSpaceItemFlag(name))));
}

QColor FlagPalette::color(const QString& name) const
{
    // QML gets a valid colour even for `none`, where flagColor() has no value.
    return flagColor(parseSpaceItemFlag(name)).value_or(QColor(Qt::transparent));
}
