/*
 * Defines a small store for numbers and rectangles under string keys, with one implementation
 * backed by QSettings and one held in memory. Callers can work through the abstract class, where a
 * read gives nullopt for an absent key and so leaves the default to them. Numbers and rectangles
 * share one set of keys, so writing one kind replaces the other under the same key.
 */
#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QVariant>
#include <optional>

// The key-value preferences store.
class Preferences {
public:
    virtual ~Preferences() = default;
    [[nodiscard]] virtual std::optional<double> readDouble(const QString& key) const = 0;
    virtual void writeDouble(const QString& key, double value) = 0;
    // A rectangle (a window's place and size); none when nothing is stored or it is not a rectangle.
    [[nodiscard]] virtual std::optional<QRect> readRect(const QString& key) const = 0;
    virtual void writeRect(const QString& key, const QRect& value) = 0;
};

// QSettings under the organisation and application names of the running app.
class SettingsPreferences final : public Preferences {
public:
    [[nodiscard]] std::optional<double> readDouble(const QString& key) const override;
    void writeDouble(const QString& key, double value) override;
    [[nodiscard]] std::optional<QRect> readRect(const QString& key) const override;
    void writeRect(const QString& key, const QRect& value) override;
};

// Its values last only as long as the object and are not shared with other instances.
class MemoryPreferences final : public Preferences {
public:
    [[nodiscard]] std::optional<double> readDouble(const QString& key) const override
    {
        const auto it = m_values.constFind(key);
        if (it == m_values.cend())
            return std::nullopt;
        return it->toDouble();
    }
    void writeDouble(const QString& key, double value) override { m_values.insert(key, value); }
    [[nodiscard]] std::optional<QRect> readRect(const QString& key) const override
    {
        const auto it = m_values.constFind(key);
        // A number is not turned into a rectangle: after writeDouble("a", 1.0), readRect("a")
        // gives nullopt.
        if (it == m_values.cend() || it->typeId() != QMetaType::QRect)
            return std::nullopt;
        return it->toRect();
    }
    void writeRect(const QString& key, const QRect& value) override { m_values.insert(key, value); }
    void clear() { m_values.clear(); }

private:
    QHash<QString, QVariant> m_values;
};
