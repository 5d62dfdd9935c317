#pragma once

#include "ui/items/activity.h"

#include <QAbstractListModel>
#include <QHashFunctions>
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

public:
    // What a row shows: its kind and the comment's or entry's id (a day's date for a day count).
    // Kinds are told apart, so a comment and an entry sharing an id stay two rows.
    struct Key {
        Kind kind = Kind::Comment;
        QString id;
        bool operator==(const Key&) const = default;
    };

private:
    struct Row {
        Key key;
        ActivityEntry activity;
        bool deletable = false;
        // The key follows from the activity.
        [[nodiscard]] bool sameAs(const Row& other) const
        {
            return deletable == other.deletable && activity == other.activity;
        }
    };
    [[nodiscard]] static Row makeRow(const ActivityEntry& activity, bool entriesDeletable);
    [[nodiscard]] static QString rowText(const Row& row);
    void replaceAll(QList<Row> rows);

    QList<Row> m_rows;
};

[[nodiscard]] inline size_t qHash(const ActivityRowsModel::Key& key, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(key.kind), key.id);
}
