#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What a screen's list shows: still loading, the error, the empty text, or its rows.
namespace LoadState {
Q_NAMESPACE
QML_ELEMENT

enum class Value { Loading, Error, Empty, Shown };
Q_ENUM_NS(Value)

} // namespace LoadState
