/*
 * Stores preferences through QSettings, with a fresh object per call and nothing cached in the
 * class.
 */
#include "foundation/preferences.h"

#include <QSettings>

std::optional<double> SettingsPreferences::readDouble(const QString& key) const
{
    const QSettings settings;
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    // Text that does not parse as a number counts as missing: "1.5" gives 1.5, "abc" gives
    // nullopt.
    if (!ok)
        return std::nullopt;
    return d;
}

void SettingsPreferences::writeDouble(const QString& key, double value)
{
    QSettings settings;
    settings.setValue(key, value);
}

std::optional<QRect> SettingsPreferences::readRect(const QString& key) const
{
    const QSettings settings;
    const QVariant value = settings.value(key);
    // An absent key fails this check too, as its invalid variant has no QRect type.
    if (value.typeId() != QMetaType::QRect)
        return std::nullopt;
    return value.toRect();
}

void SettingsPreferences::writeRect(const QString& key, const QRect& value)
{
    QSettings settings;
    settings.setValue(key, value);
}
