#pragma once

#include <QString>

// A named set of spaces that filters the home screen.
struct Context {
    QString id;
    QString name;
    bool operator==(const Context&) const = default;
};
