#pragma once

#include "data/models/space.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The spaces as a list for QML, one row per space. Rows are keyed by the space id: an update
// inserts and removes only the rows that came or went, so the others keep their delegates.
// The first fill of a long list comes in steps of `kFillStep` rows, each when no other event waits:
// each row is a delegate to build, and building thirty of them at once held up the first home list
// by the time it took; in steps, they are built while the home list waits for the database.
class SpaceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Space lists come from view models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        SpaceIdRole = Qt::UserRole + 1,
        NameRole,
        CodeRole,
        IconKindRole,
        IconTextRole,
        BadgeIconRole,
        HasColorRole,
        SpaceColorRole,
        HighlightedRole,
        ContextIdsRole,
    };

    explicit SpaceListModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return static_cast<int>(m_spaces.size()); }
    [[nodiscard]] const QList<Space>& spaces() const { return m_spaces; }

    // Replaces the rows with `spaces`; `highlightedId` marks the highlighted row. Into an empty list,
    // only the first `kFillStep` rows come at once; an update before the rest came places them all.
    void update(const QList<Space>& spaces, const QString& highlightedId);

    static constexpr int kFillStep = 4;

Q_SIGNALS:
    void countChanged();

protected:
    void customEvent(QEvent* event) override;

private:
    void placeAll(const QList<Space>& spaces, const QString& highlightedId);
    void fillStep();

    QList<Space> m_spaces;
    QString m_highlightedId;
    // The rest of a first fill, still to come, and whether a step is already asked for.
    QList<Space> m_toFill;
    bool m_fillAsked = false;
};
