#pragma once

#include "domain/graphs/graph_range.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What an item's detail body keeps while its screen is open: the range the charts show and the
// filter of the activity section. Each new screen starts from one month and all activity.
class SpaceItemBodyState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Range range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(ActivityFilter activityFilter READ activityFilter WRITE setActivityFilter NOTIFY
                   activityFilterChanged)

public:
    // In the order of GraphRange.
    enum class Range { OneMonth, SixMonths, OneYear, AllTime };
    Q_ENUM(Range)
    enum class ActivityFilter { All, Comments, Tracking };
    Q_ENUM(ActivityFilter)

    using QObject::QObject;

    [[nodiscard]] Range range() const { return m_range; }
    void setRange(Range range)
    {
        if (m_range == range)
            return;
        m_range = range;
        Q_EMIT rangeChanged();
    }
    [[nodiscard]] GraphRange graphRange() const { return static_cast<GraphRange>(m_range); }
    [[nodiscard]] ActivityFilter activityFilter() const { return m_filter; }
    void setActivityFilter(ActivityFilter filter)
    {
        if (m_filter == filter)
            return;
        m_filter = filter;
        Q_EMIT activityFilterChanged();
    }

Q_SIGNALS:
    void rangeChanged();
    void activityFilterChanged();

private:
    Range m_range = Range::OneMonth;
    ActivityFilter m_filter = ActivityFilter::All;
};
