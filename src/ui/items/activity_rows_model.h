#pragma once

#include "ui/items/activity.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The rows of an activity list, newest first, keyed by what each row shows (a comment, a tracker
// entry, a day): an update removes and inserts rows instead of resetting, so a comment added to a
// long list adds one row and every other row keeps its delegate. Row texts are made when a row is
// asked for, so a list of many thousand entries costs only the rows on screen.
class ActivityRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Activity rows come from ActivityMergedList")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum class Kind { Comment, Entry, DayCount };
    Q_ENUM(Kind)
    enum Role {
        KindRole = Qt::UserRole + 1,
        RowIdRole,
        TextRole,
        // An action comment: drawn in italics, without actions.
        ActionCommentRole,
        // A user comment, whose action edits it.
        EditableRole,
        // A tracker entry whose action deletes it.
        DeletableRole,
        CommentBodyRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // `entriesDeletable`: the tracker-entry rows offer deletion.
    void update(const QList<ActivityEntry>& activities, bool entriesDeletable);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return static_cast<int>(m_rows.size()); }

    // For tests: the row's text, and every row's text in order.
    Q_INVOKABLE [[nodiscard]] QString textAt(int row) const;
    Q_INVOKABLE [[nodiscard]] QStringList texts() const;
    Q_INVOKABLE [[nodiscard]] QString idAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        QString key;
        ActivityEntry activity;
        bool deletable = false;
        bool operator==(const Row&) const = default;
    };
    [[nodiscard]] static Row makeRow(const ActivityEntry& activity, bool entriesDeletable);
    [[nodiscard]] static QString rowText(const Row& row);
    void replaceAll(QList<Row> rows);

    QList<Row> m_rows;
};
