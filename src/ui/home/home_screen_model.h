#pragma once

#include "ui/home/home_filter_entries.h"
#include "ui/lists/item_list_view_model.h"

#include <QVariantList>

// The home screen: the selection's title, the no-spaces case, the filter's entries and shown
// entry, and the home list of the current selection.
class HomeScreenModel : public ItemListViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool noSpaces READ noSpaces NOTIFY changed)
    // [{key, text, header}] in drop-down order.
    Q_PROPERTY(QVariantList filterEntries READ filterEntries NOTIFY filterEntriesChanged)
    Q_PROPERTY(QString shownKey READ shownKey NOTIFY changed)
    Q_PROPERTY(int shownIndex READ shownIndex NOTIFY changed)

public:
    using ItemListViewModel::ItemListViewModel;

    [[nodiscard]] QString title() const { return m_title; }
    // True once the spaces have loaded and there are none.
    [[nodiscard]] bool noSpaces() const { return m_noSpaces; }
    [[nodiscard]] QVariantList filterEntries() const;
    [[nodiscard]] QString shownKey() const { return m_shownKey; }
    [[nodiscard]] int shownIndex() const;

    // Selects the entry with that key; a header key does nothing.
    Q_INVOKABLE void choose(const QString& key);

Q_SIGNALS:
    // Only when the entries themselves change, so the drop-down keeps its state across builds.
    void filterEntriesChanged();

protected:
    void build(BuildRef& ref) override;

private:
    QString m_title;
    bool m_noSpaces = false;
    QList<HomeFilterEntry> m_entries;
    QString m_shownKey = QStringLiteral("home");
};
