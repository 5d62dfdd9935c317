/*
 * Keeps the rows in step with a wanted list of entries through single row changes. An update first
 * removes the rows no longer wanted, then walks the wanted order and inserts, moves or changes
 * rows until each position matches. Every structural change sits between its begin and end call,
 * as Qt requires.
 */
#include "ui/lists/list_entry_rows_model.h"

#include <QSet>

int ListEntryRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ListEntryRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const ListEntryRef& entry = m_entries.at(index.row());
    switch (role) {
    case EntryIdRole:
        return entry.id;
    case TitleRole:
        return entry.title;
    case CheckedRole:
        return entry.checked;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListEntryRowsModel::roleNames() const
{
    return {{EntryIdRole, "entryId"}, {TitleRole, "entryTitle"}, {CheckedRole, "entryChecked"}};
}

QString ListEntryRowsModel::titleAt(int row) const
{
    return row >= 0 && row < count() ? m_entries.at(row).title : QString();
}

void ListEntryRowsModel::update(const QList<ListEntryRef>& entries)
{
    const int before = count();
    QSet<QString> wanted;
    for (const ListEntryRef& e : entries)
        wanted.insert(e.id);
    // Runs from the end, so a removal does not shift the rows still to be checked.
    for (int i = count() - 1; i >= 0; --i) {
        if (!wanted.contains(m_entries.at(i).id)) {
            beginRemoveRows({}, i, i);
            m_entries.removeAt(i);
            endRemoveRows();
        }
    }
    // Walk the wanted order: keep matching rows, insert new ones, move the others into place.
    for (int i = 0; i < entries.size(); ++i) {
        const ListEntryRef& e = entries.at(i);
        int at = -1;
        // Rows before i are already final, so the search starts at i.
        for (int j = i; j < count(); ++j) {
            if (m_entries.at(j).id == e.id) {
                at = j;
                break;
            }
        }
        if (at < 0) {
            beginInsertRows({}, i, i);
            m_entries.insert(i, e);
            endInsertRows();
            continue;
        }
        if (at != i) {
            // Here at is greater than i, so rows only move up and i is the destination as it
            // stands. From A B C to C A B, C moves from 2 to 0, and A and B then match.
            beginMoveRows({}, at, at, {}, i);
            m_entries.move(at, i);
            endMoveRows();
        }
        if (m_entries.at(i) != e) {
            m_entries[i] = e;
            Q_EMIT dataChanged(index(i), index(i));
        }
    }
    if (count() != before)
        Q_EMIT countChanged();
}
