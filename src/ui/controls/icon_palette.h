#pragma once

#include "data/models/app_icon.h"

#include <QString>
#include <QStringList>
#include <optional>

// The 50 Material icons a space can wear, in the order the space form shows them.
[[nodiscard]] const QStringList& iconPaletteNames();

// The palette icon of that name, or none for a name the palette does not hold.
[[nodiscard]] std::optional<QString> iconDataForName(const QString& name);

// The Material icon that stands for a space where only a Material icon fits (its badge, its row):
// the palette icon, or "category" for an emoji icon, no icon or an icon the palette does not know.
[[nodiscard]] QString spaceMaterialIconName(const std::optional<AppIcon>& icon);
