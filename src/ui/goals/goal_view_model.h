#pragma once

#include "data/models/items/position_goal_item.h"
#include "data/models/items/space_item.h"
#include "ui/controls/view_model.h"
#include "ui/items/space_item_list_model.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// One goal of any of the six kinds as its card, body, progress rows, actions and detail screen
// show it. Every figure comes from the kind's model view, made afresh on each build; every change
// goes through it. Writes that read first (the amount dialog's total, the position dialog's last
// reading) announce their answer only while this object, and so the control holding it, still
// exists.
class GoalViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The goal as a SpaceItemHandle (a card's `item`, a detail screen's live item).
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(Kind kind READ kind NOTIFY itemChanged)
    Q_PROPERTY(QString goalId READ goalId NOTIFY itemChanged)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QString description READ description NOTIFY itemChanged)
    Q_PROPERTY(bool hasDescription READ hasDescription NOTIFY itemChanged)
    Q_PROPERTY(bool done READ done NOTIFY itemChanged)
    // The goal's unit, empty without one.
    Q_PROPERTY(QString unit READ unit NOTIFY itemChanged)
    Q_PROPERTY(bool hasTarget READ hasTarget NOTIFY itemChanged)
    // The goal form that edits this kind ("BasicGoalFormScreen" …).
    Q_PROPERTY(QString formName READ formName NOTIFY itemChanged)
    // A sub-goal's fields as its dialog shows them when editing.
    Q_PROPERTY(QString targetText READ targetText NOTIFY itemChanged)
    Q_PROPERTY(QString startingPositionText READ startingPositionText NOTIFY itemChanged)
    Q_PROPERTY(QString deleteText READ deleteText NOTIFY itemChanged)

    // Empty until the goal's space is known; "Edit" and logging do nothing meanwhile.
    Q_PROPERTY(QString spaceId READ spaceId NOTIFY changed)
    // The primary button's icon: add, queue, play_circle_outline or stop_circle_outlined.
    Q_PROPERTY(QString primaryIcon READ primaryIcon NOTIFY changed)
    // An interval goal's newest span has no end.
    Q_PROPERTY(bool running READ running NOTIFY changed)
    // An interval goal's newest entry; empty without one.
    Q_PROPERTY(QString lastEntryId READ lastEntryId NOTIFY changed)
    // Progress rows: {unit, current, target, complete, running, toolTip}.
    Q_PROPERTY(QVariantList progressRows READ progressRows NOTIFY changed)
    // A basic goal without target: "3 times", "1 time", "4 glasses"; empty while none was counted.
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    // A value goal's summary: {reading, change, good, target}; empty without readings.
    Q_PROPERTY(QVariantMap valueSummary READ valueSummary NOTIFY changed)
    Q_PROPERTY(QString lastLoggedText READ lastLoggedText NOTIFY changed)
    // An interval goal's newest five spans as text.
    Q_PROPERTY(QStringList recentSpans READ recentSpans NOTIFY changed)
    // The status block: {statusValue, statusCaption, noteText, noteGood (absent: neutral),
    // targetValue, targetCaption}; empty while loading.
    Q_PROPERTY(QVariantMap statusTarget READ statusTarget NOTIFY changed)
    // A compound goal's sub-goals, in the provider's order.
    Q_PROPERTY(SpaceItemListModel* subGoals READ subGoals CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    enum class Kind { None, Basic, Accumulate, Position, Compound, Value, Interval };
    Q_ENUM(Kind)

    explicit GoalViewModel(QObject* parent = nullptr);

    [[nodiscard]] QVariant item() const;
    void setItem(const QVariant& item);
    [[nodiscard]] Kind kind() const;
    [[nodiscard]] QString goalId() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] bool hasDescription() const;
    [[nodiscard]] bool done() const;
    [[nodiscard]] QString unit() const;
    [[nodiscard]] bool hasTarget() const;
    [[nodiscard]] QString formName() const;
    [[nodiscard]] QString targetText() const;
    [[nodiscard]] QString startingPositionText() const;
    [[nodiscard]] QString deleteText() const;
    [[nodiscard]] QString spaceId() const { return m_spaceId; }
    [[nodiscard]] QString primaryIcon() const;
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] QString lastEntryId() const { return m_lastEntryId; }
    [[nodiscard]] QVariantList progressRows() const { return m_progressRows; }
    [[nodiscard]] QString countText() const { return m_countText; }
    [[nodiscard]] QVariantMap valueSummary() const { return m_valueSummary; }
    [[nodiscard]] QString lastLoggedText() const { return m_lastLoggedText; }
    [[nodiscard]] QStringList recentSpans() const { return m_recentSpans; }
    [[nodiscard]] QVariantMap statusTarget() const { return m_statusTarget; }
    [[nodiscard]] SpaceItemListModel* subGoals() const { return m_subGoals; }
    [[nodiscard]] bool busy() const { return m_busy; }

    // The menu's entries in order, by name ("edit", "markDone", "addComment", "delete"): "Mark done"
    // while the goal is not done, "Add comment" only in the detail screen's title bar.
    Q_INVOKABLE [[nodiscard]] QStringList menuEntries(bool screenForm) const;
    // The container clock's time: the span dialog's first moment.
    Q_INVOKABLE [[nodiscard]] QDateTime now() const;

    // Each write returns whether it started; a failed write ends without a message.
    Q_INVOKABLE bool logOccurrence();
    // Reads the running total, then announces `amountWanted(total)`.
    Q_INVOKABLE bool requestAmount();
    Q_INVOKABLE bool logAmount(qint64 amount);
    // A position goal reads its current reading first; a value goal asks with no last reading.
    // Announces `readingWanted(last)`, `last` undefined for none.
    Q_INVOKABLE bool requestReading();
    Q_INVOKABLE bool logReading(double value);
    // A compound goal's new sub-goal; `target` a number or undefined.
    Q_INVOKABLE bool addChild(const QString& name, const QVariant& target, double startingPosition);
    // A sub-goal's new name, target (a number or undefined) and starting position.
    Q_INVOKABLE bool updateBasics(const QString& name, const QVariant& target, double startingPosition);
    Q_INVOKABLE bool startSpan(const QDateTime& time);
    Q_INVOKABLE bool stopSpan(const QString& entryId, const QDateTime& time);
    // Restarts the span now.
    Q_INVOKABLE bool restartSpan(const QString& entryId);
    Q_INVOKABLE bool cancelSpan(const QString& entryId);
    Q_INVOKABLE bool markDone();
    // Deletes the goal (a compound goal with its sub-goals), then announces `deleted`.
    Q_INVOKABLE bool deleteGoal();

Q_SIGNALS:
    void itemChanged();
    void busyChanged();
    void amountWanted(double total);
    void readingWanted(const QVariant& last);
    // A write finished and stored what it was asked to.
    void written();
    void deleted();

protected:
    void build(BuildRef& ref) override;

private:
    using Step = std::function<Task<void>(QPointer<state::Container>)>;
    bool write(Step step, bool deletes = false);
    Task<void> run(Step step, bool deletes);
    Task<void> readTotal();
    Task<void> readPosition();
    void setBusy(bool busy);

    std::shared_ptr<const SpaceItem> m_item;
    SpaceItemListModel* m_subGoals;
    QList<PositionGoalItem> m_children;
    QString m_spaceId;
    bool m_running = false;
    QString m_lastEntryId;
    QVariantList m_progressRows;
    QString m_countText;
    QVariantMap m_valueSummary;
    QString m_lastLoggedText;
    QStringList m_recentSpans;
    QVariantMap m_statusTarget;
    bool m_busy = false;
};
