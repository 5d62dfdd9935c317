/*
 * Turns each new activity list into row removals, insertions and changes against the rows already
 * held, so that views keep the delegates of rows that stay. makeRow gives each activity a key, and
 * update compares keys first and contents second. It resets the model when one of the two lists is
 * empty or when staying rows have changed places. Text is made in rowText at the time of reading
 * and is not stored.
 */
#include "ui/items/activity_rows_model.h"

#include "foundation/overloaded.h"

#include <QSet>
#include <algorithm>

ActivityRowsModel::Row ActivityRowsModel::makeRow(const ActivityEntry& activity, bool entriesDeletable)
{
    // The ids are shared, not copied: a list of many thousand rows makes no new strings.
    return std::visit(Overloaded{
                          [&](const CommentActivity& c) {
                              return Row{{Kind::Comment, c.comment.id}, activity, false};
                          },
                          [&](const TrackerEntryActivity& e) {
                              return Row{{Kind::Entry, e.entry.id}, activity, entriesDeletable};
                          },
                          [&](const DayCountActivity& d) {
                              // The local date is the key, so a day whose count goes from 3 to 4
                              // is the same row with new content.
                              return Row{{Kind::DayCount, d.day.toLocalTime().date().toString(Qt::ISODate)},
                                         activity,
                                         false};
                          },
                      },
                      activity);
}

QString ActivityRowsModel::rowText(const Row& row)
{
    return std::visit(Overloaded{
                          [](const CommentActivity& c) { return commentRowText(c.comment); },
                          [](const TrackerEntryActivity& e) { return entryRowText(e); },
                          [](const DayCountActivity& d) { return dayCountRowText(d); },
                      },
                      row.activity);
}

int ActivityRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ActivityRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    const auto* comment = std::get_if<CommentActivity>(&row.activity);
    switch (role) {
    case KindRole:
        // As a number: delegates read it into an int property.
        return static_cast<int>(row.key.kind);
    case RowIdRole:
        return row.key.id;
    case TextRole:
        return rowText(row);
    case ActionCommentRole:
        // The null test comes first, so rows that are no comment answer false.
        return comment && comment->comment.type == CommentType::action;
    case EditableRole:
        return comment && comment->comment.type == CommentType::user;
    case DeletableRole:
        return row.deletable;
    case CommentBodyRole:
        return comment ? comment->comment.body : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ActivityRowsModel::roleNames() const
{
    return {{KindRole, "rowKind"},           {RowIdRole, "rowId"},
            {TextRole, "rowText"},           {ActionCommentRole, "actionComment"},
            {EditableRole, "editable"},      {DeletableRole, "deletable"},
            {CommentBodyRole, "commentBody"}};
}

QString ActivityRowsModel::textAt(int row) const
{
    return row >= 0 && row < count() ? rowText(m_rows.at(row)) : QString();
}

QStringList ActivityRowsModel::texts() const
{
    QStringList all;
    all.reserve(m_rows.size());
    for (const Row& row : m_rows)
        all << rowText(row);
    return all;
}

QString ActivityRowsModel::idAt(int row) const
{
    return row >= 0 && row < count() ? m_rows.at(row).key.id : QString();
}

void ActivityRowsModel::replaceAll(QList<Row> rows)
{
    // Views drop what they know of the rows between these two calls, so the swap must sit inside
    // them.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ActivityRowsModel::update(const QList<ActivityEntry>& activities, bool entriesDeletable)
{
    QList<Row> rows;
    rows.reserve(activities.size());
    for (const ActivityEntry& a : activities)
        rows.append(makeRow(a, entriesDeletable));
    // Kept so that countChanged goes out once, after the rows have settled, and only when the
    // number differs.
    const int before = count();
    // Going from or to an empty list keeps no row, so a reset is enough; empty to empty resets
    // nothing.
    if (m_rows.isEmpty() || rows.isEmpty()) {
        if (!m_rows.isEmpty() || !rows.isEmpty())
            replaceAll(std::move(rows));
        if (count() != before)
            Q_EMIT countChanged();
        return;
    }
    // The usual rebuild shows the same rows again (a provider settled, nothing changed): compare them
    // in place without hashing.
    if (rows.size() == m_rows.size() &&
        std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                   [](const Row& a, const Row& b) { return a.key == b.key; })) {
        for (int i = 0; i < count(); ++i) {
            // The keys match in order, so just the content or the deletable flag can differ; rows
            // where neither does send no signal.
            if (!m_rows.at(i).sameAs(rows.at(i))) {
                m_rows[i] = rows.at(i);
                Q_EMIT dataChanged(index(i), index(i));
            }
        }
        return;
    }
    // `wanted` holds the new keys, `kept` the held ones that stay. New rows whose key is not in
    // `kept` are the ones to insert.
    QSet<Key> wanted;
    wanted.reserve(rows.size());
    for (const Row& r : rows)
        wanted.insert(r.key);
    QSet<Key> kept;
    kept.reserve(m_rows.size());
    // Remove the rows that went, a run at a time from the end.
    for (int i = count() - 1; i >= 0;) {
        if (wanted.contains(m_rows.at(i).key)) {
            kept.insert(m_rows.at(i).key);
            --i;
            continue;
        }
        // Going backwards keeps the lower indexes valid after a removal. With A B C D held and A D
        // wanted, i = 2 finds first = 1, rows 1 to 2 go in one step and the loop goes on at 0.
        int first = i;
        while (first > 0 && !wanted.contains(m_rows.at(first - 1).key))
            --first;
        beginRemoveRows({}, first, i);
        m_rows.remove(first, i - first + 1);
        endRemoveRows();
        i = first - 1;
    }
    // The rows that stay keep their order (the list is sorted by time); insert the new ones between
    // them. Should the order of staying rows have changed, start over.
    int at = 0;
    for (int i = 0; i < rows.size();) {
        const Row& r = rows.at(i);
        // `i` walks the new list and `at` the held one. With A D held and A X Y D wanted, X and Y
        // go in at 1 to 2 and both indexes move to 3.
        if (!kept.contains(r.key)) {
            int last = i;
            while (last + 1 < rows.size() && !kept.contains(rows.at(last + 1).key))
                ++last;
            beginInsertRows({}, at, at + (last - i));
            // Empty rows make the room in one step and are filled before endInsertRows, after
            // which views may read them.
            m_rows.insert(at, last - i + 1, Row{});
            for (int k = i; k <= last; ++k)
                m_rows[at + (k - i)] = rows.at(k);
            endInsertRows();
            at += last - i + 1;
            i = last + 1;
            continue;
        }
        // A staying row is not where the new order wants it, such as B A after A B. replaceAll
        // takes `rows` by move, so the loop must end here: `rows` and `r` are no longer usable.
        if (at >= m_rows.size() || m_rows.at(at).key != r.key) {
            replaceAll(std::move(rows));
            break;
        }
        if (!m_rows.at(at).sameAs(r)) {
            m_rows[at] = r;
            Q_EMIT dataChanged(index(at), index(at));
        }
        ++at;
        ++i;
    }
    if (count() != before)
        Q_EMIT countChanged();
}
