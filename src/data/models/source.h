#pragma once

#include <QString>
#include <variant>

// The one kind of item container: a source kept in this database.
struct LocalSource {
    QString id;
    bool operator==(const LocalSource&) const = default;
};

// A container that owns a space's items. Items point at a source, never at the space itself.
using Source = std::variant<LocalSource>;

[[nodiscard]] inline const QString& sourceId(const Source& source)
{
    return std::visit([](const LocalSource& local) -> const QString& { return local.id; }, source);
}
