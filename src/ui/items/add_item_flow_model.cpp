/*
 * Leads from a space to an item kind to that kind's form, as a chain of signals the view answers
 * with chooseSpace and chooseKind. The state is the list of loaded spaces and one start that waits
 * for it; the choices made travel in the arguments of signals and calls. A step that has nothing
 * to offer emits ended.
 */
#include "ui/items/add_item_flow_model.h"

#include "domain/providers/space_providers.h"
#include "ui/items/add_item_kinds.h"

void AddItemFlowModel::build(BuildRef& ref)
{
    const auto value = ref.watch(activeSpaces);
    // A list that is being reloaded may miss a space just added: the flow waits for the new one.
    m_spaces = value.value() && !value.isRefreshing() ? value.value() : std::nullopt;
    if (m_spaces && m_pending) {
        const QString spaceId = *m_pending;
        // Cleared before going on, so a later rebuild does not run the same start again.
        m_pending.reset();
        proceed(spaceId);
    }
}

void AddItemFlowModel::start(const QString& spaceId)
{
    if (!m_spaces) {
        // A second start while waiting replaces the first.
        m_pending = spaceId;
        return;
    }
    proceed(spaceId);
}

void AddItemFlowModel::proceed(const QString& spaceId)
{
    // Needs m_spaces to hold a value; both callers check it first.
    const QList<Space>& spaces = *m_spaces;
    if (!spaceId.isEmpty()) {
        chooseSpace(spaceId);
        return;
    }
    if (spaces.isEmpty()) {
        Q_EMIT ended();
        return;
    }
    // A single space leaves nothing to choose, so its kinds are offered at once.
    if (spaces.size() == 1) {
        offerKinds(spaces.first());
        return;
    }
    Q_EMIT spaceChoiceOffered(spaceRows(spaces));
}

void AddItemFlowModel::chooseSpace(const QString& spaceId)
{
    if (m_spaces)
        for (const Space& space : *m_spaces)
            if (space.id == spaceId) {
                offerKinds(space);
                return;
            }
    // Reached for an unknown id, and also when the spaces began to reload while the choice was
    // open.
    Q_EMIT ended();
}

void AddItemFlowModel::offerKinds(const Space& space)
{
    const QVariantList rows = kindRows(space);
    if (rows.isEmpty()) {
        Q_EMIT ended();
        return;
    }
    Q_EMIT kindChoiceOffered(space.id, rows);
}

void AddItemFlowModel::chooseKind(const QString& spaceId, int kind)
{
    const QList<AddItemKindRow>& table = addItemKindTable();
    // The cast below does not check its input, so a number outside the table ends the flow here.
    if (kind < 0 || kind >= table.size()) {
        Q_EMIT ended();
        return;
    }
    Q_EMIT formChosen(formScreenFor(static_cast<AddItemKind>(kind)),
                      QVariantMap{{QStringLiteral("spaceId"), spaceId}});
}

QVariantList AddItemFlowModel::spaceRows(const QList<Space>& spaces)
{
    QVariantList rows;
    for (const Space& space : spaces)
        rows << QVariantMap{{QStringLiteral("spaceId"), space.id}, {QStringLiteral("title"), space.name}};
    return rows;
}

QVariantList AddItemFlowModel::kindRows(const Space& space)
{
    QVariantList rows;
    for (const AddItemKindRow& row : addItemKindsFor(space))
        rows << QVariantMap{{QStringLiteral("kind"), static_cast<int>(row.kind)},
                            {QStringLiteral("title"), row.title},
                            {QStringLiteral("subtitle"), row.subtitle},
                            {QStringLiteral("icon"), row.icon}};
    return rows;
}
