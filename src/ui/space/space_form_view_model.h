#pragma once

#include "data/models/space.h"
#include "foundation/task.h"
#include "ui/controls/view_model.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The space form: name and code (the code follows the name for a new space until the code is
// edited, and is locked once the space has items), colour, icon and the feature switches. Saving
// and deleting go through the space repository and refresh the space list.
class SpaceFormViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Empty for a new space; set once, before the form is complete.
    Q_PROPERTY(QString spaceId READ spaceId WRITE setSpaceId NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(bool codeFollowsName READ codeFollowsName NOTIFY changed)
    Q_PROPERTY(bool codeLocked READ codeLocked NOTIFY changed)
    Q_PROPERTY(QString codeHelperText READ codeHelperText NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString codeError READ codeError NOTIFY changed)
    Q_PROPERTY(int colorIndex READ colorIndex NOTIFY changed)
    Q_PROPERTY(bool hasColor READ hasColor NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QString iconName READ iconName NOTIFY changed)
    Q_PROPERTY(bool tasksEnabled READ tasksEnabled WRITE setTasksEnabled NOTIFY changed)
    Q_PROPERTY(bool allowSubtasks READ allowSubtasks WRITE setAllowSubtasks NOTIFY changed)
    Q_PROPERTY(bool hasMaxTaskDepth READ hasMaxTaskDepth NOTIFY changed)
    Q_PROPERTY(int depthSliderValue READ depthSliderValue NOTIFY changed)
    Q_PROPERTY(QString depthSubtitle READ depthSubtitle NOTIFY changed)
    Q_PROPERTY(bool itemListsEnabled READ itemListsEnabled WRITE setItemListsEnabled NOTIFY changed)
    Q_PROPERTY(bool goalsEnabled READ goalsEnabled WRITE setGoalsEnabled NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // [{label, color, darkMark}] for the 16 colour circles.
    Q_PROPERTY(QVariantList colorChoices READ colorChoices CONSTANT)
    Q_PROPERTY(QStringList iconNames READ iconNames CONSTANT)

public:
    explicit SpaceFormViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString spaceId() const { return m_spaceId; }
    void setSpaceId(const QString& id);
    [[nodiscard]] bool editing() const { return !m_spaceId.isEmpty(); }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString code() const { return m_code; }
    [[nodiscard]] bool codeFollowsName() const { return m_codeFollowsName; }
    [[nodiscard]] bool codeLocked() const { return m_codeLocked; }
    [[nodiscard]] QString codeHelperText() const;
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] QString codeError() const { return m_codeError; }
    [[nodiscard]] int colorIndex() const;
    [[nodiscard]] bool hasColor() const { return m_color.has_value(); }
    [[nodiscard]] QColor color() const;
    [[nodiscard]] QString iconName() const;
    [[nodiscard]] bool tasksEnabled() const { return m_tasksEnabled; }
    [[nodiscard]] bool allowSubtasks() const { return m_allowSubtasks; }
    [[nodiscard]] bool hasMaxTaskDepth() const { return m_maxTaskDepth.has_value(); }
    [[nodiscard]] std::optional<int> maxTaskDepth() const { return m_maxTaskDepth; }
    [[nodiscard]] int depthSliderValue() const { return m_maxTaskDepth.value_or(1); }
    [[nodiscard]] QString depthSubtitle() const;
    [[nodiscard]] bool itemListsEnabled() const { return m_itemListsEnabled; }
    [[nodiscard]] bool goalsEnabled() const { return m_goalsEnabled; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] QVariantList colorChoices() const;
    [[nodiscard]] QStringList iconNames() const;
    [[nodiscard]] std::optional<AppIcon> icon() const { return m_icon; }
    [[nodiscard]] std::optional<std::uint32_t> argb() const { return m_color; }

    // Typed into the name field.
    Q_INVOKABLE void setName(const QString& text);
    // Typed into the code field: shown upper-cased, and the code no longer follows the name.
    Q_INVOKABLE void setCode(const QString& text);
    // Chooses a colour by its index among the choices; the chosen one again clears the colour.
    Q_INVOKABLE void toggleColor(int index);
    // Chooses a palette icon; the chosen one again clears the icon.
    Q_INVOKABLE void toggleIcon(const QString& name);
    void setTasksEnabled(bool on);
    void setAllowSubtasks(bool on);
    // The depth slider moved.
    Q_INVOKABLE void setMaxTaskDepth(double value);
    void setItemListsEnabled(bool on);
    void setGoalsEnabled(bool on);

    // Checks the name and code and shows their messages; true when both are valid.
    Q_INVOKABLE bool validate();
    // Validates, checks the code is free, stores the space, refreshes the space list and asks to close.
    Q_INVOKABLE void save();
    // Deletes the edited space, refreshes the space list and asks to close.
    Q_INVOKABLE void deleteSpace();

    // Runs one save or delete to its end (for callers that wait, such as tests).
    Task<void> saveTask();
    Task<void> deleteTask();

Q_SIGNALS:
    void closeRequested();
    // A transient message for the user, e.g. a taken code.
    void messageShown(const QString& message);

protected:
    void build(BuildRef& ref) override;

private:
    void loadFrom(const Space& space);
    Task<void> checkLock();
    void setSaving(bool on);

    QString m_spaceId;
    std::optional<Space> m_space;
    bool m_loaded = false;
    bool m_lockAsked = false;
    QString m_name;
    QString m_code;
    bool m_codeFollowsName = true;
    bool m_codeLocked = false;
    QString m_nameError;
    QString m_codeError;
    std::optional<std::uint32_t> m_color;
    std::optional<AppIcon> m_icon;
    bool m_tasksEnabled = true;
    bool m_allowSubtasks = true;
    std::optional<int> m_maxTaskDepth;
    bool m_itemListsEnabled = true;
    bool m_goalsEnabled = true;
    bool m_saving = false;
};
