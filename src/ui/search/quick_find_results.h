#pragma once

#include "data/search/search_repository.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// Quick find's results for QML, grouped by space (the `section` role names the group). Rows are keyed
// by item id: a new search keeps the delegates of the items it finds again.
class QuickFindResults : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Quick find results come from QuickFindModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        KindRole,
        KindIconRole,
        CodeRole,
        TitleRole,
        TitleMarkupRole,
        FieldCaptionRole,
        SnippetMarkupRole,
        SpaceNameRole,
        SectionRole,
        ClosedRole,
        AccessibleNameRole,
    };

    explicit QuickFindResults(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return static_cast<int>(m_hits.size()); }
    [[nodiscard]] const QList<SearchHit>& hits() const { return m_hits; }

    // Replaces the rows; matched words are shown bold in `markColor` (a colour name, "#rrggbb").
    void update(const QList<SearchHit>& hits, const QString& markColor);

Q_SIGNALS:
    void countChanged();

private:
    QList<SearchHit> m_hits;
    QString m_markColor;
};

// The words a screen reader and a result row use for an item's kind: "Task", "Item list" or "Goal".
[[nodiscard]] QString searchKindName(const QString& itemType);
// The Material icon of an item's kind, as the add-item sheet shows it.
[[nodiscard]] QString searchKindIcon(const QString& itemType);
// A marked text as Qt's styled text: escaped, the matched words bold in `color`.
[[nodiscard]] QString markedToStyledText(const QString& marked, const QString& color);
