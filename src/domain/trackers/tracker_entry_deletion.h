#pragma once

#include "foundation/task.h"
#include "state/container.h"

#include <QPointer>
#include <QString>

// Deletes one tracker entry, then renews the tracker repository at once so that every count, sum,
// chart and list that showed the entry recomputes without it. Deleting a running span's entry
// leaves its goal idle. A failed delete refreshes nothing.
Task<void> deleteTrackerEntry(QPointer<state::Container> container, QString entryId);
