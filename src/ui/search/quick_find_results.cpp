/*
 * Turns search hits into rows for a QML view and changes those rows in place when a new search
 * answers. update() compares old and new hits by item id and reports the differences as removals,
 * inserts, moves and data changes, so the view never sees a full reset. data() derives the display
 * texts on demand from the stored hit and the current mark colour, using the free functions at the
 * end for kind names, icons and styled text.
 */
#include "ui/search/quick_find_results.h"

#include "domain/search/search_results.h"
#include "foundation/translated_texts.h"

#include <QSet>

QuickFindResults::QuickFindResults(QObject* parent) : QAbstractListModel(parent) {}

int QuickFindResults::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant QuickFindResults::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const SearchHit& hit = m_hits[index.row()];
    switch (role) {
    case ItemIdRole:
        return hit.itemId;
    case KindRole:
        return searchKindName(hit.itemType);
    case KindIconRole:
        return searchKindIcon(hit.itemType);
    case CodeRole:
        return hit.codeId;
    case TitleRole:
        return hit.title;
    case TitleMarkupRole:
        // Without a marked title the plain one takes the same path, because it still has to be
        // escaped for styled text.
        return markedToStyledText(hit.markedTitle.isEmpty() ? hit.title : hit.markedTitle, m_markColor);
    case FieldCaptionRole:
        // The caption names the field the snippet came from, so it disappears together with the
        // snippet.
        return hit.markedSnippet.isEmpty() ? QString() : searchFieldCaption(hit.field);
    case SnippetMarkupRole:
        return markedToStyledText(hit.markedSnippet, m_markColor);
    case SpaceNameRole:
        return hit.spaceName;
    case SectionRole:
        // Two spaces may share a name, never a code.
        return hit.spaceName + QStringLiteral(" \u00b7 ") + hit.spaceCode;
    case ClosedRole:
        return hit.closed;
    case AccessibleNameRole:
        // The three values are filled in by one arg() call, which replaces in a single pass; with
        // chained calls a title containing "%3" would itself be filled in.
        return SearchTexts::tr("%1 %2 in %3", "kind, title, space")
            .arg(searchKindName(hit.itemType), hit.title, hit.spaceName);
    default:
        return {};
    }
}

QHash<int, QByteArray> QuickFindResults::roleNames() const
{
    return {{ItemIdRole, "itemId"},
            {KindRole, "kind"},
            {KindIconRole, "kindIcon"},
            {CodeRole, "code"},
            {TitleRole, "title"},
            {TitleMarkupRole, "titleMarkup"},
            {FieldCaptionRole, "fieldCaption"},
            {SnippetMarkupRole, "snippetMarkup"},
            {SpaceNameRole, "spaceName"},
            {SectionRole, "section"},
            {ClosedRole, "closed"},
            {AccessibleNameRole, "accessibleName"}};
}

// Example: rows A, B, C and hits C, A, D. B is removed, C moves from row 1 to row 0, A is already
// in place and D is inserted at row 2. Ids must be unique within a list, since the removal pass
// only asks whether an id is wanted at all.
void QuickFindResults::update(const QList<SearchHit>& hits, const QString& markColor)
{
    const int before = count();
    const bool recolour = markColor != m_markColor;
    // Stored before any row signal, because a view may call data() for a new row as soon as it is
    // inserted.
    m_markColor = markColor;
    QSet<QString> wanted;
    for (const SearchHit& hit : hits)
        wanted.insert(hit.itemId);
    // Runs backwards so that a removal does not shift the rows still to be visited.
    for (int i = count() - 1; i >= 0; --i) {
        if (!wanted.contains(m_hits[i].itemId)) {
            beginRemoveRows({}, i, i);
            m_hits.removeAt(i);
            endRemoveRows();
        }
    }
    for (int i = 0; i < hits.size(); ++i) {
        int at = -1;
        // Rows before i already match the new hits, so the search starts at i.
        for (int j = i; j < count(); ++j) {
            if (m_hits[j].itemId == hits[i].itemId) {
                at = j;
                break;
            }
        }
        if (at < 0) {
            beginInsertRows({}, i, i);
            m_hits.insert(i, hits[i]);
            endInsertRows();
            continue;
        }
        if (at != i) {
            // The source row lies behind the target here, so i can be passed as the destination
            // directly; a move towards the end would need one more.
            beginMoveRows({}, at, at, {}, i);
            m_hits.move(at, i);
            endMoveRows();
        }
        // Compared before the row is overwritten. A new colour changes the markup of every kept
        // row even when its hit is equal.
        const bool changed = !(m_hits[i] == hits[i]);
        m_hits[i] = hits[i];
        if (changed || recolour)
            Q_EMIT dataChanged(index(i), index(i));
    }
    // Replacing one hit by another leaves the count unchanged and stays silent here.
    if (count() != before)
        Q_EMIT countChanged();
}

QString searchKindName(const QString& itemType)
{
    if (itemType == QLatin1String("task"))
        return SearchTexts::tr("Task");
    if (itemType == QLatin1String("itemList"))
        return SearchTexts::tr("Item list");
    // Every type other than the two above is called a goal, including one this function does not
    // know.
    return SearchTexts::tr("Goal");
}

QString searchKindIcon(const QString& itemType)
{
    static const QHash<QString, QString> icons{
        {QStringLiteral("task"), QStringLiteral("check_circle_outline")},
        {QStringLiteral("itemList"), QStringLiteral("checklist")},
        {QStringLiteral("goalBasic"), QStringLiteral("check_circle")},
        {QStringLiteral("goalAccumulate"), QStringLiteral("add_chart")},
        {QStringLiteral("goalPosition"), QStringLiteral("trending_up")},
        {QStringLiteral("goalCompound"), QStringLiteral("stacked_line_chart")},
        {QStringLiteral("goalValue"), QStringLiteral("flag_outlined")},
        {QStringLiteral("goalInterval"), QStringLiteral("timelapse")},
    };
    // An unknown type gets a neutral icon instead of an empty name.
    return icons.value(itemType, QStringLiteral("circle"));
}

QString markedToStyledText(const QString& marked, const QString& color)
{
    QString out;
    out.reserve(marked.size() + 32);
    // The colour ends up inside a quoted attribute, so it is escaped like the text.
    const QString open = color.isEmpty()
                             ? QStringLiteral("<b>")
                             : QStringLiteral("<b><font color=\"%1\">").arg(color.toHtmlEscaped());
    const QString close = color.isEmpty() ? QStringLiteral("</b>") : QStringLiteral("</font></b>");
    // Keeps the tags balanced: a second opening mark and a closing mark without an opening one add
    // nothing. The marks themselves never reach the output.
    bool inMark = false;
    for (const QChar ch : marked) {
        if (ch == SearchHit::kMarkOpen) {
            if (!inMark)
                out += open;
            inMark = true;
        } else if (ch == SearchHit::kMarkClose) {
            if (inMark)
                out += close;
            inMark = false;
        } else if (ch == u'\n') {
            // Line breaks become a separator, so the text stays on one line.
            out += QStringLiteral(" \u00b7 ");
        } else if (ch == u'<') {
            out += QStringLiteral("&lt;");
        } else if (ch == u'>') {
            out += QStringLiteral("&gt;");
        } else if (ch == u'&') {
            out += QStringLiteral("&amp;");
        } else if (ch == u'"') {
            out += QStringLiteral("&quot;");
        } else {
            out += ch;
        }
    }
    // A mark still open at the end of the text is closed here.
    if (inMark)
        out += close;
    return out;
}
