/*
 * Holds the state of a form that creates or edits a space and writes it through the space
 * repository. An empty space id means a new space, ready at once; with an id set, `build` waits
 * for that space in the watched list and copies it in once, so later list updates leave the user's
 * edits alone. `save` and `deleteSpace` start coroutines that may outlive the form, so these hold
 * a guarded pointer to it and check that before asking for the form to close.
 */
#include "ui/space/space_form_view_model.h"

#include "data/database/app_database.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/translated_texts.h"
#include "state/after_frame.h"
#include "state/seams.h"
#include "state/write_failure_sink.h"
#include "ui/controls/icon_palette.h"
#include "ui/controls/space_colors.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QVariantMap>
#include <cmath>

SpaceFormViewModel::SpaceFormViewModel(QObject* parent) : ViewModel(parent)
{
    m_loaded = true; // a new space has nothing to load
}

void SpaceFormViewModel::setSpaceId(const QString& id)
{
    if (m_spaceId == id)
        return;
    m_spaceId = id;
    // An existing space: its values arrive with the next build, and its code never follows the name.
    m_loaded = id.isEmpty();
    m_codeFollowsName = id.isEmpty();
    Q_EMIT changed();
    scheduleBuild();
}

void SpaceFormViewModel::build(BuildRef& ref)
{
    if (m_loaded)
        return;
    const auto spaces = ref.watch(activeSpaces);
    if (!spaces.value())
        return;
    // An id that is not in the list leaves the form unloaded, and `saveTask` does nothing in that
    // state.
    for (const Space& space : *spaces.value()) {
        if (space.id == m_spaceId) {
            loadFrom(space);
            return;
        }
    }
}

void SpaceFormViewModel::loadFrom(const Space& space)
{
    m_space = space;
    m_loaded = true;
    m_name = space.name;
    m_code = space.code;
    m_codeFollowsName = false;
    m_color = space.color;
    m_icon = space.icon;
    m_tasksEnabled = space.tasksEnabled;
    m_allowSubtasks = space.allowSubtasks;
    m_maxTaskDepth = space.maxTaskDepth;
    m_itemListsEnabled = space.itemListsEnabled;
    m_goalsEnabled = space.goalsEnabled;
    // The check is not awaited, so the form fills without waiting for the repository. Until the
    // answer comes, the code counts as unlocked.
    if (!m_lockAsked) {
        m_lockAsked = true;
        [[maybe_unused]] Task<void> lock = checkLock();
    }
}

// Locks the code once the repository reports items for the space. A canceled wait ends quietly and
// leaves the lock as it was.
Task<void> SpaceFormViewModel::checkLock()
{
    state::Container* c = container();
    if (!c)
        co_return;
    const auto repo = c->read(spaceRepositoryProvider);
    try {
        // Resumes only while the form is still open.
        const bool hasItems = co_await awaitOn(repo->hasAnyItems(m_spaceId), this);
        if (hasItems && !m_codeLocked) {
            m_codeLocked = true;
            Q_EMIT changed();
        }
    } catch (const CanceledError&) {
    }
}

QString SpaceFormViewModel::title() const
{
    return editing() ? SpaceTexts::tr("Edit Space") : SpaceTexts::tr("New Space");
}

QString SpaceFormViewModel::codeHelperText() const
{
    return m_codeLocked ? SpaceTexts::tr("Locked — this space already has items")
                        : SpaceTexts::tr("3-5 letters, like a Jira project key");
}

int SpaceFormViewModel::colorIndex() const
{
    // -1 stands both for no color and for a stored color that is not among the choices.
    if (!m_color)
        return -1;
    const auto& choices = spaceColorChoices();
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i].argb == *m_color)
            return i;
    }
    return -1;
}

QColor SpaceFormViewModel::color() const
{
    // An invalid QColor stands for no color; `fromRgba` keeps the alpha part of a set one.
    return m_color ? QColor::fromRgba(*m_color) : QColor();
}

QString SpaceFormViewModel::iconName() const
{
    // An emoji icon gives an empty name, just as no icon does.
    if (m_icon) {
        if (const MaterialIcon* material = m_icon->material())
            return material->name;
    }
    return {};
}

QString SpaceFormViewModel::depthSubtitle() const
{
    const int n = depthSliderValue();
    return SpaceTexts::tr("Up to %n level(s)", nullptr, n);
}

QVariantList SpaceFormViewModel::colorChoices() const
{
    QVariantList list;
    for (const SpaceColorChoice& choice : spaceColorChoices()) {
        list << QVariantMap{{QStringLiteral("label"), choice.label},
                            {QStringLiteral("color"), QColor::fromRgba(choice.argb)},
                            {QStringLiteral("darkMark"), wantsDarkMark(choice.argb)}};
    }
    return list;
}

QStringList SpaceFormViewModel::iconNames() const
{
    return iconPaletteNames();
}

void SpaceFormViewModel::setName(const QString& text)
{
    m_name = text;
    // A field's message is about the text it had; Save checks again.
    m_nameError.clear();
    // Each suggestion replaces the whole code, so an error about the old one goes too. This lasts
    // until a code is typed or an existing space is set.
    if (m_codeFollowsName) {
        m_code = SpaceRepository::suggestCode(text);
        m_codeError.clear();
    }
    Q_EMIT changed();
}

void SpaceFormViewModel::setCode(const QString& text)
{
    if (m_codeLocked)
        return;
    // From here on, changes to the name leave the code alone, even if the code field is emptied
    // again.
    m_codeFollowsName = false;
    m_code = text.toUpper();
    m_codeError.clear();
    // Always tell the field, so a lower-case letter typed over an equal code is shown upper-cased.
    Q_EMIT changed();
}

void SpaceFormViewModel::toggleColor(int index)
{
    const auto& choices = spaceColorChoices();
    if (index < 0 || index >= choices.size())
        return;
    // Picking the current color again clears it. An unset color equals no choice, so the first
    // pick always sets one.
    if (m_color == choices[index].argb)
        m_color.reset();
    else
        m_color = choices[index].argb;
    Q_EMIT changed();
}

void SpaceFormViewModel::toggleIcon(const QString& name)
{
    // A name the palette does not know is ignored and leaves the current icon in place.
    if (!iconDataForName(name))
        return;
    if (iconName() == name)
        m_icon.reset();
    else
        m_icon = AppIcon(MaterialIcon{name});
    Q_EMIT changed();
}

void SpaceFormViewModel::setTasksEnabled(bool on)
{
    if (m_tasksEnabled == on)
        return;
    m_tasksEnabled = on;
    // Turning tasks off resets the subtask settings, so turning them on again starts with subtasks
    // allowed and no depth set, not with the earlier choices.
    if (!on) {
        m_allowSubtasks = true;
        m_maxTaskDepth.reset();
    }
    Q_EMIT changed();
}

void SpaceFormViewModel::setAllowSubtasks(bool on)
{
    if (m_allowSubtasks == on)
        return;
    m_allowSubtasks = on;
    // The depth goes with the subtasks; allowing them again does not bring it back.
    if (!on)
        m_maxTaskDepth.reset();
    Q_EMIT changed();
}

void SpaceFormViewModel::setMaxTaskDepth(double value)
{
    // Rounded first, then clamped: 3.6 becomes 4, 0.2 becomes 1 and 12 becomes 10.
    const int depth = std::clamp(static_cast<int>(std::lround(value)), 1, 10);
    // An unset depth differs from any number, so a first pick is stored whatever its value.
    if (m_maxTaskDepth == depth)
        return;
    m_maxTaskDepth = depth;
    Q_EMIT changed();
}

void SpaceFormViewModel::setItemListsEnabled(bool on)
{
    if (m_itemListsEnabled == on)
        return;
    m_itemListsEnabled = on;
    Q_EMIT changed();
}

void SpaceFormViewModel::setGoalsEnabled(bool on)
{
    if (m_goalsEnabled == on)
        return;
    m_goalsEnabled = on;
    Q_EMIT changed();
}

// Sets both messages in one pass, so the user sees the name's and the code's problems together.
// The length is tested before the characters: "A-" gets the length message, "A-BC" the one about
// letters and digits. The pattern takes only upper-case ASCII letters, and `setCode` upper-cases
// what is typed.
bool SpaceFormViewModel::validate()
{
    static const QRegularExpression lettersAndDigits(QStringLiteral("^[A-Z0-9]+$"));
    m_nameError = m_name.trimmed().isEmpty() ? SpaceTexts::tr("Name is required") : QString();
    const QString code = m_code.trimmed();
    if (code.size() < 3 || code.size() > 5)
        m_codeError = SpaceTexts::tr("Code must be 3-5 letters");
    else if (!lettersAndDigits.match(code).hasMatch())
        m_codeError = SpaceTexts::tr("Letters and digits only");
    else
        m_codeError.clear();
    // Emitted on success as well, so messages from an earlier attempt disappear.
    Q_EMIT changed();
    return m_nameError.isEmpty() && m_codeError.isEmpty();
}

void SpaceFormViewModel::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT changed();
}

void SpaceFormViewModel::save()
{
    [[maybe_unused]] Task<void> task = saveTask();
}

void SpaceFormViewModel::deleteSpace()
{
    [[maybe_unused]] Task<void> task = deleteTask();
}

// Checks that the code is free, writes the space, asks for a list refresh and then for the form to
// close. A save under way or a form not yet loaded ends it at once. `validate` stands last in that
// condition, so its messages change only when a save could otherwise run.
Task<void> SpaceFormViewModel::saveTask()
{
    state::Container* c = container();
    if (m_saving || !m_loaded || !c || !validate())
        co_return;
    setSaving(true);
    // The form may close while a step runs: the write still finishes and the list still refreshes,
    // but nothing touches the form once it is gone.
    const QPointer<SpaceFormViewModel> self(this);
    const QPointer<state::Container> alive(c);
    // Taken before the first wait, so the code that is checked is the code that is written,
    // whatever is typed meanwhile.
    const QString code = m_code.trimmed().toUpper();
    const QString name = m_name.trimmed();
    try {
        const auto repo = c->read(spaceRepositoryProvider);
        if (!m_codeLocked) {
            // The space being edited is left out of the check, or its own unchanged code would
            // count as taken.
            const std::optional<QString> except =
                editing() ? std::optional<QString>(m_spaceId) : std::nullopt;
            QFuture<bool> takenFuture = repo->isCodeTaken(code, except);
            const bool taken = co_await takenFuture;
            if (!self)
                co_return;
            if (taken) {
                // The form stays open with its values, ready for another code and another save.
                setSaving(false);
                Q_EMIT messageShown(SpaceTexts::tr("Code \"%1\" is already in use").arg(code));
                co_return;
            }
        }
        // Named values, not temporaries: g++ 12 destroys a temporary inside a co_await twice.
        if (!editing()) {
            const NewSpace space{
                .name = name,
                .code = code,
                .icon = m_icon,
                .color = m_color,
                .tasksEnabled = m_tasksEnabled,
                .goalsEnabled = m_goalsEnabled,
                .allowSubtasks = m_allowSubtasks,
                .itemListsEnabled = m_itemListsEnabled,
                .maxTaskDepth = m_maxTaskDepth,
            };
            QFuture<Space> created = repo->create(space);
            co_await created;
        } else {
            // The repository refuses any code, even the same one, for a space with items; the lock
            // may not have arrived yet, so an unchanged code is simply not written.
            const bool codeChanged = !m_codeLocked && (!m_space || m_space->code != code);
            // An empty code here means that it is not written. Taking away an icon, color or depth
            // is therefore passed as a clear flag of its own, set exactly when the form holds no
            // value.
            const SpaceChanges changes{
                .name = name,
                .code = codeChanged ? std::optional<QString>(code) : std::nullopt,
                .icon = m_icon,
                .color = m_color,
                .maxTaskDepth = m_maxTaskDepth,
                .tasksEnabled = m_tasksEnabled,
                .goalsEnabled = m_goalsEnabled,
                .allowSubtasks = m_allowSubtasks,
                .itemListsEnabled = m_itemListsEnabled,
                .clearIcon = !m_icon,
                .clearColor = !m_color,
                .clearMaxTaskDepth = !m_maxTaskDepth,
            };
            QFuture<void> updated = repo->update(m_spaceId, changes);
            co_await updated;
        }
        state::invalidateAfterFrame(*c, activeSpaces);
    } catch (...) {
        // The report goes through the container, so it does not need the form to be still open. A
        // form that is still there is released for another try, and the exception then goes on to
        // the task.
        state::reportWriteFailure(alive, std::current_exception());
        if (self)
            self->setSaving(false);
        throw;
    }
    if (!self)
        co_return;
    setSaving(false);
    Q_EMIT closeRequested();
}

// Removes the space and refreshes the list through `writeThenRefresh`. A form for a new space has
// nothing to remove and ends at once. If the wait throws, the close request is not reached and the
// form stays open.
Task<void> SpaceFormViewModel::deleteTask()
{
    state::Container* c = container();
    if (!editing() || !c)
        co_return;
    const QPointer<SpaceFormViewModel> self(this);
    const QPointer<state::Container> alive(c);
    const auto repo = c->read(spaceRepositoryProvider);
    // The future and the task below are named for the same reason as those in `saveTask`.
    QFuture<void> removed = repo->remove(m_spaceId);
    Task<void> refreshed = state::writeThenRefresh(alive, removed, &activeSpaces);
    co_await refreshed;
    if (self)
        Q_EMIT closeRequested();
}
