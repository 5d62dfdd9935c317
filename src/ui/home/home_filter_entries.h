#pragma once

#include "data/models/context.h"
#include "data/models/space.h"

#include <QList>
#include <QString>

// One entry of the home filter's drop-down. Headers ("header:Contexts", "header:Spaces") only
// introduce their group and cannot be chosen.
struct HomeFilterEntry {
    QString key;
    QString text;
    bool header = false;
    bool operator==(const HomeFilterEntry&) const = default;
};

// All of Me, then the contexts under their header, then the spaces under theirs; a group without
// members has no header.
[[nodiscard]] QList<HomeFilterEntry> homeFilterEntries(const QList<Context>& contexts,
                                                       const QList<Space>& spaces);

// The key the drop-down shows for a selection: the selection's own key when an entry has it, else
// "home" (a just-deleted context or space shows All of Me).
[[nodiscard]] QString shownHomeFilterKey(const QList<HomeFilterEntry>& entries, const QString& selectionKey);
