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
    if (!ok)
        return std::nullopt;
    return d;
}

void SettingsPreferences::writeDouble(const QString& key, double value)
{
    QSettings settings;
    settings.setValue(key, value);
}
