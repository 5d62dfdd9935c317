/*
 * Runs the live search behind a QML search field and hands an opened hit on for display. A changed
 * text or a committed table write leads to search(), which numbers the request and starts the
 * run() coroutine; run() passes its answer to show() only while that number is still the newest.
 * The counter is shared with the worker, so it outlives the model for as long as a request holds
 * it. No request goes out until build() has supplied the repository.
 */
#include "ui/search/quick_find_model.h"

#include "data/database/app_database.h"
#include "data/search/search_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/search/search_providers.h"
#include "domain/search/search_query.h"
#include "domain/search/search_results.h"
#include "foundation/log_categories.h"
#include "foundation/translated_texts.h"
#include "ui/items/space_item_list_model.h"
#include "ui/items/space_item_screen.h"
#include "ui/reminders/reminder_host_model.h"

#include <QPointer>

QuickFindModel::QuickFindModel(QObject* parent) : ViewModel(parent) {}

QuickFindModel::~QuickFindModel()
{
    // A search still queued on the worker is dropped there.
    ++*m_latest;
}

void QuickFindModel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    search();
}

void QuickFindModel::setMarkColor(const QString& color)
{
    if (color == m_markColor)
        return;
    m_markColor = color;
    Q_EMIT markColorChanged();
    // The list passed in is the result model's own, by reference. Every id is found at its own
    // position, so no row is inserted, removed or moved and only the repaint signals go out.
    m_results.update(m_results.hits(), m_markColor);
}

QString QuickFindModel::emptyText() const
{
    if (m_state != State::Ready || !m_error.isEmpty() || m_results.count() > 0 || !m_searchedText)
        return {};
    return SearchTexts::tr("No results for \"%1\"").arg(m_text.trimmed());
}

void QuickFindModel::build(BuildRef& ref)
{
    const auto repository = ref.watch(searchRepositoryProvider);
    const auto database = ref.watch(dbProvider);
    // A rebuild that yields the same objects must not subscribe or search again.
    if (repository == m_repository && database == m_database)
        return;
    m_repository = repository;
    m_database = database;
    // Drops the subscription to the previous database; otherwise its writes would go on starting
    // searches here.
    QObject::disconnect(m_writes);
    const QPointer<QuickFindModel> self(this);
    m_writes = m_database->onTablesChanged(this,
                                           {QStringLiteral("space_items"), QStringLiteral("list_entries"),
                                            QStringLiteral("comments"), QStringLiteral("spaces"),
                                            QStringLiteral("sources")},
                                           [self](const QSet<QString>&) {
                                               if (self && !self->m_text.trimmed().isEmpty())
                                                   self->search();
                                           });
    // Covers a text set before the first build, when search() had no repository and returned
    // early.
    search();
}

void QuickFindModel::search()
{
    // Taken before every early return, so clearing the text also outdates a search that is still
    // running.
    const std::uint64_t number = ++*m_latest;
    if (!m_repository)
        return; // The first build searches.
    const SearchQueryText query = parseSearchText(m_text);
    if (m_text.trimmed().isEmpty()) {
        // Reset before show(), which passes through Ready and signals: emptyText() must stay empty
        // at that moment.
        m_searchedText = false;
        show({}, {});
        setState(State::Idle);
        return;
    }
    if (query.match.isEmpty()) {
        // Only characters that make no word (punctuation, emoji): nothing can match them.
        m_searchedText = true;
        show({}, {});
        return;
    }
    // Once results are shown the state stays Ready during later searches, so Searching appears
    // only when coming from Idle.
    if (m_state != State::Ready)
        setState(State::Searching);
    (void)run(SearchRequest{query.match, query.words}, number);
}

// The caller discards the task, so parameters are taken by value and failures are handled in here.
// After the await only the locals may be used until self has been checked.
Task<void> QuickFindModel::run(SearchRequest request, std::uint64_t number)
{
    // GCC 12 destroys brace-initialised temporaries of an awaited expression twice: the future is made
    // in a statement of its own, and the coroutine has one way out after the await.
    const QPointer<QuickFindModel> self(this);
    const std::shared_ptr<SearchRepository> repository = m_repository;
    const std::shared_ptr<const std::atomic<std::uint64_t>> latest = m_latest;
    std::optional<QList<SearchHit>> found;
    QString error;
    bool canceled = false;
    QFuture<std::optional<QList<SearchHit>>> pending =
        repository->find(std::move(request), SearchTicket{latest, number});
    try {
        found = co_await pending;
    } catch (const CanceledError&) {
        canceled = true;
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Quick find failed:" << e.what();
        error = SearchTexts::tr("Error: %1").arg(QString::fromUtf8(e.what()));
    }
    // Dropped on the worker (superseded), or answered after a newer keystroke: a newer search shows.
    const bool current = !canceled && self && latest->load() == number && (found || !error.isEmpty());
    // Typing "a" and then "ab" gives numbers 1 and 2: when answer 1 arrives the counter reads 2
    // and it is ignored. An empty optional without an error is a request the worker dropped.
    if (current) {
        // Set before show(), because its signal makes QML read emptyText() again.
        self->m_searchedText = true;
        self->show(found ? groupedBySpace(*found) : QList<SearchHit>{}, error);
    }
}

void QuickFindModel::show(const QList<SearchHit>& hits, const QString& error)
{
    m_error = error;
    // The rows are replaced before the signals, so a handler sees the new count and error
    // together.
    m_results.update(hits, m_markColor);
    // Announced even when it was ready before: the results and what the empty text says changed.
    m_state = State::Ready;
    Q_EMIT stateChanged();
    Q_EMIT searched();
}

void QuickFindModel::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void QuickFindModel::open(int row)
{
    // Rejects a row that a newer search has removed since the view drew it.
    if (row < 0 || row >= m_results.count())
        return;
    (void)openItem(m_results.hits()[row].itemId);
}

Task<void> QuickFindModel::openItem(QString itemId)
{
    const QPointer<QuickFindModel> self(this);
    try {
        const std::optional<SpaceItem> item = co_await ReminderHostModel::loadItem(container(), itemId);
        // An item that no longer loads emits nothing, and neither does a model destroyed during
        // the load.
        if (self && item)
            Q_EMIT self->openRequested(
                QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*item)}),
                spaceItemScreen(*item));
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Could not open the found item:" << e.what();
    }
}
