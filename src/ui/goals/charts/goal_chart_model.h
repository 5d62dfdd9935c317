#pragma once

#include "data/models/items/space_item.h"
#include "domain/graphs/graph_range.h"
#include "ui/items/item_holding_view_model.h"
#include "ui/goals/charts/chart_items.h"

#include <QVariant>

// The chart of a goal's detail screen: the goal kind's chart data over the chosen range, turned
// into the series its drawing takes. Without a space, a tracker or any entry there is no chart.
class GoalChartModel : public ItemHoldingViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Range range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(Chart chart READ chart NOTIFY changed)
    // The bars of a basic goal, the line of an increment chart, the readings and averages of a
    // value goal (a chart::Series).
    Q_PROPERTY(QVariant series READ series NOTIFY changed)
    // The count strip under an increment line.
    Q_PROPERTY(QVariant counts READ counts NOTIFY changed)
    // An interval goal's day columns (an IntervalChartData).
    Q_PROPERTY(QVariant days READ days NOTIFY changed)
    Q_PROPERTY(bool downIsGood READ downIsGood NOTIFY changed)
    // What the chart shows, in a sentence or two, for screen readers.
    Q_PROPERTY(QString description READ description NOTIFY changed)

public:
    // In the order of GraphRange: "1M", "6M", "1Y", "All".
    enum class Range { OneMonth, SixMonths, OneYear, AllTime };
    Q_ENUM(Range)
    enum class Chart { None, Bars, Increment, LetsGetThere, DayColumns };
    Q_ENUM(Chart)

    using ItemHoldingViewModel::ItemHoldingViewModel;

    [[nodiscard]] Range range() const { return m_range; }
    void setRange(Range range);
    [[nodiscard]] Chart chart() const { return m_chart; }
    [[nodiscard]] QVariant series() const { return QVariant::fromValue(m_series); }
    [[nodiscard]] QVariant counts() const { return QVariant::fromValue(m_counts); }
    [[nodiscard]] QVariant days() const { return QVariant::fromValue(m_days); }
    [[nodiscard]] bool downIsGood() const { return m_downIsGood; }
    [[nodiscard]] QString description() const { return m_description; }

    [[nodiscard]] const chart::Series& seriesValue() const { return m_series; }
    [[nodiscard]] const chart::Series& countsValue() const { return m_counts; }
    [[nodiscard]] const IntervalChartData& daysValue() const { return m_days; }

Q_SIGNALS:
    void rangeChanged();

protected:
    void build(BuildRef& ref) override;

private:
    Range m_range = Range::OneMonth;
    Chart m_chart = Chart::None;
    chart::Series m_series;
    chart::Series m_counts;
    IntervalChartData m_days;
    bool m_downIsGood = false;
    QString m_description;
};

// The screen-reader description of a chart: what it draws over which buckets, its highest and
// latest value and its target.
[[nodiscard]] QString chartDescription(GoalChartModel::Chart chart, const chart::Series& series,
                                       const IntervalChartData& days, bool weekly);
