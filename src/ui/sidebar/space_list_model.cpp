/*
 * Serves a list of spaces to a view and edits it in place, so that each change is announced by the
 * matching insert, remove, move or data signal. `update` chooses between two paths: a long first
 * list is queued and appended in steps, driven by events the model posts to itself, and any other
 * goes through `placeAll`. An update during a stepped fill drops the queue first, or old leftovers
 * would be appended after the new rows.
 */
#include "ui/sidebar/space_list_model.h"

#include "ui/controls/icon_palette.h"
#include "ui/sidebar/space_row_icon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <algorithm>

namespace {

const QEvent::Type kFillEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

SpaceListModel::SpaceListModel(QObject* parent) : QAbstractListModel(parent) {}

int SpaceListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_spaces.size());
}

QVariant SpaceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_spaces.size())
        return {};
    const Space& space = m_spaces[index.row()];
    switch (role) {
    case SpaceIdRole:
        return space.id;
    case NameRole:
        return space.name;
    case CodeRole:
        return space.code;
    case IconKindRole:
        return spaceRowIconKindName(spaceRowIcon(space).kind);
    case IconTextRole:
        return spaceRowIcon(space).text;
    case BadgeIconRole:
        return spaceMaterialIconName(space.icon);
    case HasColorRole:
        return space.color.has_value();
    case SpaceColorRole:
        return space.color ? QColor::fromRgba(*space.color) : QColor();
    case HighlightedRole:
        return space.id == m_highlightedId;
    case ContextIdsRole:
        return space.contextIds;
    default:
        return {};
    }
}

QHash<int, QByteArray> SpaceListModel::roleNames() const
{
    return {{SpaceIdRole, "spaceId"},
            {NameRole, "name"},
            {CodeRole, "code"},
            {IconKindRole, "iconKind"},
            {IconTextRole, "iconText"},
            {BadgeIconRole, "badgeIcon"},
            {HasColorRole, "hasColor"},
            {SpaceColorRole, "spaceColor"},
            {HighlightedRole, "highlighted"},
            {ContextIdsRole, "contextIds"}};
}

namespace {

// Compares just the fields that `data` serves. A change in another one, such as the task settings,
// is stored by `placeAll` without a signal to the views.
bool sameContent(const Space& a, const Space& b)
{
    return a.id == b.id && a.name == b.name && a.code == b.code && a.icon == b.icon && a.color == b.color &&
           a.contextIds == b.contextIds;
}

} // namespace

void SpaceListModel::update(const QList<Space>& spaces, const QString& highlightedId)
{
    // Five spaces for an empty list come as four rows and then one; four or fewer are placed at
    // once.
    if (m_spaces.isEmpty() && m_toFill.isEmpty() && spaces.size() > kFillStep) {
        m_toFill = spaces;
        m_highlightedId = highlightedId;
        fillStep();
        return;
    }
    m_toFill.clear();
    placeAll(spaces, highlightedId);
}

void SpaceListModel::fillStep()
{
    // An update may have emptied the queue after the event was posted; the late event then ends
    // here.
    if (m_toFill.isEmpty())
        return;
    const int at = count();
    const int n = static_cast<int>(std::min<qsizetype>(kFillStep, m_toFill.size()));
    // The last row is inclusive: ten spaces arrive as rows 0 to 3, 4 to 7 and 8 to 9.
    beginInsertRows({}, at, at + n - 1);
    m_spaces.append(m_toFill.mid(0, n));
    m_toFill.remove(0, n);
    endInsertRows();
    Q_EMIT countChanged();
    if (!m_toFill.isEmpty() && !m_fillAsked) {
        // Behind every other event waiting: the answers of the first home list go first.
        m_fillAsked = true;
        QCoreApplication::postEvent(this, new QEvent(kFillEvent), Qt::LowEventPriority);
    }
}

void SpaceListModel::customEvent(QEvent* event)
{
    if (event->type() != kFillEvent) {
        QAbstractListModel::customEvent(event);
        return;
    }
    // Cleared before the step, because `fillStep` posts the next event only while none is marked
    // as asked for.
    m_fillAsked = false;
    fillStep();
}

void SpaceListModel::placeAll(const QList<Space>& spaces, const QString& highlightedId)
{
    const int before = count();
    // The new highlight is in place before any row announces its change, so that views reading
    // the row on dataChanged see it.
    const QString previousHighlight = m_highlightedId;
    m_highlightedId = highlightedId;
    QSet<QString> wanted;
    for (const Space& s : spaces)
        wanted.insert(s.id);
    // Rows whose space went away.
    for (int i = count() - 1; i >= 0; --i) {
        // Going from the end, a removal does not shift the rows still to be checked.
        if (!wanted.contains(m_spaces[i].id)) {
            beginRemoveRows({}, i, i);
            m_spaces.removeAt(i);
            endRemoveRows();
        }
    }
    // Walk the wanted order: keep matching rows, insert new ones, move the rest into place.
    for (int i = 0; i < spaces.size(); ++i) {
        const Space& s = spaces[i];
        int at = -1;
        // Rows before `i` are settled, so the search starts at `i` and a match can only move up.
        // With rows A, C and wanted C, A, D: C moves from 1 to 0, A is then in place at 1, and D
        // is inserted at 2.
        for (int j = i; j < count(); ++j) {
            if (m_spaces[j].id == s.id) {
                at = j;
                break;
            }
        }
        if (at < 0) {
            beginInsertRows({}, i, i);
            m_spaces.insert(i, s);
            endInsertRows();
            continue;
        }
        if (at != i) {
            // For a move upwards, the destination Qt expects, counted before the move, is the same
            // index that QList::move takes.
            beginMoveRows({}, at, at, {}, i);
            m_spaces.move(at, i);
            endMoveRows();
        }
        // True for the row that loses the highlight and the row that gains it, not for one that
        // keeps it.
        const bool highlightChanged = (previousHighlight == s.id) != (highlightedId == s.id);
        const bool contentChanged = !sameContent(m_spaces[i], s);
        m_spaces[i] = s;
        if (contentChanged || highlightChanged)
            Q_EMIT dataChanged(index(i), index(i));
    }
    if (count() != before)
        Q_EMIT countChanged();
}
