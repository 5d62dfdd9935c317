#pragma once

#include "foundation/task.h"
#include "ui/controls/view_model.h"
#include "ui/goals/goal_form_values.h"

#include <QStringList>
#include <QVariant>

// The six goal forms: creates a goal of `kind` in a space (no `goal`) or edits the given goal.
// Texts are kept as typed and parsed when "Save" is pressed; only a blank title stops a save.
class GoalFormViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY inputsChanged)
    // The space a new goal goes into (its first source).
    Q_PROPERTY(QString spaceId READ spaceId WRITE setSpaceId NOTIFY inputsChanged)
    // The goal to edit, as a SpaceItemHandle; unset for a new goal.
    Q_PROPERTY(QVariant goal READ goal WRITE setGoal NOTIFY inputsChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY inputsChanged)
    Q_PROPERTY(QString formTitle READ formTitle NOTIFY inputsChanged)

    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY changed)
    Q_PROPERTY(QString titleError READ titleError NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    // A Reminder, or undefined.
    Q_PROPERTY(QVariant reminder READ reminder NOTIFY changed)
    Q_PROPERTY(QString targetText READ targetText WRITE setTargetText NOTIFY changed)
    Q_PROPERTY(QString unitText READ unitText WRITE setUnitText NOTIFY changed)
    Q_PROPERTY(
        QString startingPositionText READ startingPositionText WRITE setStartingPositionText NOTIFY changed)
    Q_PROPERTY(QString childTargetText READ childTargetText WRITE setChildTargetText NOTIFY changed)
    Q_PROPERTY(QString childUnitText READ childUnitText WRITE setChildUnitText NOTIFY changed)
    Q_PROPERTY(QString targetHoursPerDayText READ targetHoursPerDayText WRITE setTargetHoursPerDayText NOTIFY
                   changed)
    Q_PROPERTY(QString targetDaysPerWeekText READ targetDaysPerWeekText WRITE setTargetDaysPerWeekText NOTIFY
                   changed)
    // Index into "At least", "At most".
    Q_PROPERTY(int directionIndex READ directionIndex WRITE setDirectionIndex NOTIFY changed)
    // Index into the period names (total, daily, weekly, monthly, yearly).
    Q_PROPERTY(int periodIndex READ periodIndex WRITE setPeriodIndex NOTIFY changed)
    // Index into "Higher is better", "Lower is better", "Closer to target".
    Q_PROPERTY(int orientationIndex READ orientationIndex WRITE setOrientationIndex NOTIFY changed)
    Q_PROPERTY(QStringList directionLabels READ directionLabels CONSTANT)
    Q_PROPERTY(QStringList periodNames READ periodNames CONSTANT)
    Q_PROPERTY(QStringList orientationLabels READ orientationLabels CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    enum Kind { Basic, Accumulate, Position, Compound, Value, Interval };
    Q_ENUM(Kind)

    using ViewModel::ViewModel;

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(m_kind); }
    // A new form takes the kind's default choices; an edited goal decides its own kind.
    void setKind(Kind kind);
    [[nodiscard]] QString spaceId() const { return m_spaceId; }
    void setSpaceId(const QString& id);
    [[nodiscard]] QVariant goal() const;
    // Ignores anything that is not a goal.
    void setGoal(const QVariant& goal);
    void setGoal(const SpaceItem& goal);
    [[nodiscard]] bool editing() const { return m_editing.has_value(); }
    [[nodiscard]] QString formTitle() const;

    [[nodiscard]] QString titleText() const { return m_values.title; }
    void setTitleText(const QString& text);
    [[nodiscard]] QString titleError() const { return m_titleError; }
    [[nodiscard]] QString description() const { return m_values.description; }
    void setDescription(const QString& text);
    [[nodiscard]] QVariant reminder() const;
    // A Reminder, or nothing to remove it.
    Q_INVOKABLE void setReminder(const QVariant& reminder);
    [[nodiscard]] QString targetText() const { return m_values.target; }
    void setTargetText(const QString& text);
    [[nodiscard]] QString unitText() const { return m_values.unit; }
    void setUnitText(const QString& text);
    [[nodiscard]] QString startingPositionText() const { return m_values.startingPosition; }
    void setStartingPositionText(const QString& text);
    [[nodiscard]] QString childTargetText() const { return m_values.childTarget; }
    void setChildTargetText(const QString& text);
    [[nodiscard]] QString childUnitText() const { return m_values.childUnit; }
    void setChildUnitText(const QString& text);
    [[nodiscard]] QString targetHoursPerDayText() const { return m_values.targetHoursPerDay; }
    void setTargetHoursPerDayText(const QString& text);
    [[nodiscard]] QString targetDaysPerWeekText() const { return m_values.targetDaysPerWeek; }
    void setTargetDaysPerWeekText(const QString& text);
    [[nodiscard]] int directionIndex() const;
    void setDirectionIndex(int index);
    [[nodiscard]] int periodIndex() const;
    void setPeriodIndex(int index);
    [[nodiscard]] int orientationIndex() const;
    void setOrientationIndex(int index);
    [[nodiscard]] QStringList directionLabels() const;
    [[nodiscard]] QStringList periodNames() const;
    [[nodiscard]] QStringList orientationLabels() const;
    [[nodiscard]] bool saving() const { return m_saving; }

    [[nodiscard]] const GoalFormValues& values() const { return m_values; }

    // Shows "Title is required" for a blank title; true when the form may be saved.
    Q_INVOKABLE bool validate();
    // Validates, stores the goal, refreshes the item lists after the frame and asks to close. A
    // failed write leaves the form open and is reported through `saveFailed`.
    Q_INVOKABLE void save();
    // One save to its end, for callers that wait (tests); a failed write ends it with the form open
    // and throws.
    Task<void> saveTask();

Q_SIGNALS:
    void inputsChanged();
    void closeRequested();
    void saveFailed(const QString& message);

protected:
    void build(BuildRef&) override {}

private:
    Task<void> saveReporting();
    void setSaving(bool on);
    void setText(QString GoalFormValues::*field, const QString& text);

    GoalFormKind m_kind = GoalFormKind::basic;
    QString m_spaceId;
    std::optional<SpaceItem> m_editing;
    GoalFormValues m_values = goal_form::defaults(GoalFormKind::basic);
    QString m_titleError;
    bool m_saving = false;
};
