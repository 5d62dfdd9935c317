#pragma once

#include "data/models/space.h"

#include <QList>
#include <QString>

// The eight kinds of item the add-item flow offers, in the order of its sheet.
enum class AddItemKind {
    task,
    itemList,
    basicGoal,
    accumulateGoal,
    positionGoal,
    compoundGoal,
    valueGoal,
    intervalGoal
};

// One row of the kind sheet and the form it opens.
struct AddItemKindRow {
    AddItemKind kind;
    QString title;
    QString subtitle;
    // A Material icon name.
    QString icon;
    // The name under which ItemForms opens the kind's form.
    QString formName;
    // Whether a space offers the kind (its tasks, lists or goals switch).
    bool (*enabledFor)(const Space& space);
};

// Every kind, in sheet order.
[[nodiscard]] const QList<AddItemKindRow>& addItemKindTable();
// The kinds `space` offers, in sheet order; empty when all of its switches are off.
[[nodiscard]] QList<AddItemKindRow> addItemKindsFor(const Space& space);
// The name of the form that creates an item of `kind`.
[[nodiscard]] QString formScreenFor(AddItemKind kind);
