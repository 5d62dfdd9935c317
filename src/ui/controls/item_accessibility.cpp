/*
 * Wraps the accessibility interface of each Qt Quick item in one that corrects its name, role and
 * state and forwards the rest. Installing registers a factory with QAccessible; when an interface
 * is requested for an item, the factory first obtains the item's regular interface and then
 * returns a wrapper around it. A file-wide flag keeps that inner request from coming back to the
 * same factory. The corrections are read from the item's QML properties at each query, so they
 * follow the item without any notification here. Alerts are a separate path that sends one event
 * for an object.
 */
#include "ui/controls/item_accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QQuickItem>

namespace {

// Set while the factory asks Qt Quick for the item's own interface.
bool creatingInner = false;

// Everything not corrected here must be forwarded, or the item would lose it for screen readers.
// The item is held by a QPointer that turns null when the item is destroyed, so the overrides test
// it before reading properties.
class ItemAccessible final : public QAccessibleInterface {
public:
    ItemAccessible(QQuickItem* item, QAccessibleInterface* inner)
        : m_item(item), m_inner(inner), m_innerId(QAccessible::uniqueId(inner))
    {
    }
    // The inner interface stays in the accessibility cache under its own id; it goes with this one.
    ~ItemAccessible() override { QAccessible::deleteAccessibleInterface(m_innerId); }

    [[nodiscard]] bool isValid() const override { return m_item && m_inner->isValid(); }
    [[nodiscard]] QObject* object() const override { return m_item; }
    [[nodiscard]] QWindow* window() const override { return m_inner->window(); }
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_inner->relations(match);
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return m_inner->focusChild(); }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        return m_inner->childAt(x, y);
    }
    [[nodiscard]] QAccessibleInterface* parent() const override { return m_inner->parent(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override { return m_inner->child(index); }
    [[nodiscard]] int childCount() const override { return m_inner->childCount(); }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_inner->indexOfChild(child);
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        const QString own = m_inner->text(t);
        // Only an empty name of a popup's item is filled in; a name the item has itself wins.
        // QQuickPopupItem is the visual item Qt Quick creates for a popup, and its QObject parent
        // is the popup that carries the title.
        if (t != QAccessible::Name || !own.isEmpty() || !m_item || !m_item->inherits("QQuickPopupItem"))
            return own;
        return popupName(m_item->parent());
    }
    void setText(QAccessible::Text t, const QString& text) override { m_inner->setText(t, text); }
    [[nodiscard]] QRect rect() const override { return m_inner->rect(); }
    [[nodiscard]] QAccessible::Role role() const override
    {
        const QVariant declared = m_item ? m_item->property("accessibleRole") : QVariant();
        // An item without the property yields an invalid QVariant, whose type is not int, so it
        // keeps its own role. Zero (NoRole) and negative numbers count as not declared as well.
        if (declared.metaType() == QMetaType::fromType<int>() && declared.toInt() > 0)
            return static_cast<QAccessible::Role>(declared.toInt());
        return m_inner->role();
    }
    [[nodiscard]] QColor foregroundColor() const override { return m_inner->foregroundColor(); }
    [[nodiscard]] QColor backgroundColor() const override { return m_inner->backgroundColor(); }
    // Passing this on keeps the item's action, value and text interfaces reachable through the
    // wrapper.
    void* interface_cast(QAccessible::InterfaceType type) override { return m_inner->interface_cast(type); }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = m_inner->state();
        if (!m_item)
            return state;
        if (!m_item->isEnabled()) {
            // Starts from the inner state and only overrides single flags, so that a disabled item
            // is neither offered for focus nor for editing.
            state.disabled = true;
            state.focusable = false;
            state.editable = false;
        }
        const QVariant checked = m_item->property("accessibleChecked");
        // The strict type check tells "no such property" from "false": an item without it is not
        // made checkable, while false gives checkable and unchecked.
        if (checked.metaType() == QMetaType::fromType<bool>()) {
            state.checkable = true;
            state.checked = checked.toBool();
        }
        const QVariant expanded = m_item->property("expanded");
        if (expanded.metaType() == QMetaType::fromType<bool>()) {
            state.expandable = true;
            state.expanded = expanded.toBool();
            // Both flags are set from the one bool: false reports expandable and collapsed, true
            // expandable and expanded.
            state.collapsed = !expanded.toBool();
        }
        return state;
    }

private:
    // A popup is named by its title, else by its content's name (a sheet by its screen's title).
    [[nodiscard]] static QString popupName(QObject* popup)
    {
        if (!popup)
            return {};
        const QString title = popup->property("title").toString();
        if (!title.isEmpty())
            return title;
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        // The content's interface is itself created through the factory when needed, so its name
        // comes with the corrections above.
        QAccessibleInterface* iface = content ? QAccessible::queryAccessibleInterface(content) : nullptr;
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    QPointer<QQuickItem> m_item;
    QAccessibleInterface* m_inner;
    QAccessible::Id m_innerId;
};

QAccessibleInterface* itemFactory(const QString& className, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    // Asked once per object, for its most derived class.
    if (creatingInner || !item || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    creatingInner = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    creatingInner = false;
    if (!inner)
        return nullptr;
    // The cache now maps the item to `inner`; returning the wrapper maps it to the wrapper instead.
    return new ItemAccessible(item, inner);
}

} // namespace

void announceAlert(QObject* item)
{
    // With no accessibility client active, there is nobody to tell and no interface needs to be
    // created.
    if (!item || !QAccessible::isActive())
        return;
    QAccessibleEvent event(item, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void installItemAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(itemFactory);
}
