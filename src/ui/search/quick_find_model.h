#pragma once

#include "data/search/search_repository.h"
#include "foundation/task.h"
#include "ui/controls/view_model.h"
#include "ui/search/quick_find_results.h"

#include <QMetaObject>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <memory>

class AppDatabase;

// Quick find: searches every space as the person types. Each change of `text` starts a search on
// the database worker; one that a newer keystroke superseded is dropped there or, if it already ran,
// its answer is ignored. While the text is set, every committed write to items, entries, comments or
// spaces searches again, so an item edited or deleted elsewhere enters or leaves the results at once.
class QuickFindModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QuickFindResults* results READ results CONSTANT)
    // The colour the matched words are drawn in.
    Q_PROPERTY(QString markColor READ markColor WRITE setMarkColor NOTIFY markColorChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // "No results for "{text}"" once a search found nothing; empty otherwise.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    // "Error: {error}" when the last search failed; empty otherwise.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)

public:
    enum class State { Idle, Searching, Ready };
    Q_ENUM(State)

    explicit QuickFindModel(QObject* parent = nullptr);
    ~QuickFindModel() override;

    [[nodiscard]] const QString& text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] QuickFindResults* results() { return &m_results; }
    [[nodiscard]] const QString& markColor() const { return m_markColor; }
    void setMarkColor(const QString& color);
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] const QString& error() const { return m_error; }

    // Opens the detail screen of the result in `row` (openRequested once the item is loaded).
    Q_INVOKABLE void open(int row);

Q_SIGNALS:
    void textChanged();
    void markColorChanged();
    void stateChanged();
    // The item for the detail screen named `screen` (the names ItemScreens knows).
    void openRequested(const QVariant& item, const QString& screen);
    // A search's results (or its failure) are shown.
    void searched();

protected:
    void build(BuildRef& ref) override;

private:
    void search();
    Task<void> run(SearchRequest request, std::uint64_t number);
    Task<void> openItem(QString itemId);
    void show(const QList<SearchHit>& hits, const QString& error);
    void setState(State state);

    QString m_text;
    QString m_markColor;
    QuickFindResults m_results;
    State m_state = State::Idle;
    QString m_error;
    bool m_searchedText = false;
    std::shared_ptr<SearchRepository> m_repository;
    std::shared_ptr<AppDatabase> m_database;
    QMetaObject::Connection m_writes;
    std::shared_ptr<std::atomic<std::uint64_t>> m_latest = std::make_shared<std::atomic<std::uint64_t>>(0);
};
