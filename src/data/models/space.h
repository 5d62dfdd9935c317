#pragma once

#include "data/models/app_icon.h"
#include "data/models/source.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// One part of the user's life or one project, with its short upper-case code.
struct Space {
    QString id;
    QString name;
    QString code;
    std::optional<AppIcon> icon;
    // 32-bit ARGB: alpha in the top byte, then red, green, blue.
    std::optional<std::uint32_t> color;
    bool tasksEnabled = true;
    bool goalsEnabled = true;
    bool allowSubtasks = true;
    // None means subtasks may nest without limit.
    std::optional<int> maxTaskDepth;
    bool itemListsEnabled = true;
    // In storage order; new items go under the first.
    QList<Source> sources;
    // The contexts this space belongs to, in storage order.
    QStringList contextIds;

    // A space is identified by its id alone.
    bool operator==(const Space& other) const { return id == other.id; }
};
