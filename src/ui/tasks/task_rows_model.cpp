/*
 * Turns a freshly built list of row maps into the smallest steps that a view can follow. An update
 * first drops rows whose id is no longer wanted, then walks the wanted order from the top, so that
 * after step i the first i + 1 rows are final. Rows are matched by id alone, so ids within a list
 * must be distinct.
 */
#include "ui/tasks/task_rows_model.h"

#include <QSet>

namespace {

QString idOf(const QVariant& row)
{
    return row.toMap().value(QStringLiteral("id")).toString();
}

} // namespace

TaskRowsModel::TaskRowsModel(QByteArray roleName, QObject* parent)
    : QAbstractListModel(parent), m_roleName(std::move(roleName))
{
}

int TaskRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TaskRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::UserRole)
        return {};
    return m_rows.at(index.row());
}

QHash<int, QByteArray> TaskRowsModel::roleNames() const
{
    return {{Qt::UserRole, m_roleName}};
}

bool TaskRowsModel::update(const QVariantList& rows)
{
    const int before = count();
    bool changed = false;
    QSet<QString> wanted;
    for (const QVariant& row : rows)
        wanted.insert(idOf(row));
    // Goes backwards so that a removal does not shift the rows still to be checked.
    for (int i = count() - 1; i >= 0; --i) {
        if (!wanted.contains(idOf(m_rows.at(i)))) {
            beginRemoveRows({}, i, i);
            m_rows.removeAt(i);
            endRemoveRows();
            changed = true;
        }
    }
    // Walk the wanted order: keep matching rows, insert new ones, move the others into place.
    for (int i = 0; i < rows.size(); ++i) {
        const QString id = idOf(rows.at(i));
        int at = -1;
        // Rows before i are already in place, so the search starts at i.
        for (int j = i; j < count(); ++j) {
            if (idOf(m_rows.at(j)) == id) {
                at = j;
                break;
            }
        }
        if (at < 0) {
            beginInsertRows({}, i, i);
            m_rows.insert(i, rows.at(i));
            endInsertRows();
            changed = true;
            continue;
        }
        if (at != i) {
            // The row can only move up, since at is greater than i here, so i is the destination
            // index without adjustment.
            beginMoveRows({}, at, at, {}, i);
            m_rows.move(at, i);
            endMoveRows();
            changed = true;
        }
        if (m_rows.at(i) != rows.at(i)) {
            m_rows[i] = rows.at(i);
            Q_EMIT dataChanged(index(i), index(i));
            changed = true;
        }
    }
    // Swapping one row for another leaves the count alone and sends no signal.
    if (count() != before)
        Q_EMIT countChanged();
    return changed;
}
