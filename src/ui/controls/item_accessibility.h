#pragma once

class QObject;

// Qt Quick 6.4 reports every item to the accessibility tree as enabled and knows no expanded state.
// This installs (once) an interface factory that wraps each item's own interface and adds:
// - "disabled" (and not focusable) while the item is not enabled;
// - "expandable" with "expanded" or "collapsed" for an item with a bool `expanded` property
//   (a section header, a badge that unfolds its name);
// - a name for a popup (menu, dialog, sheet): its title, else its content's name;
// - the role in an int `accessibleRole` property and a checkable state with "checked" from a bool
//   `accessibleChecked` property. A control resets its `Accessible.role`, `.checkable` and
//   `.checked` to its own once a screen reader turns accessibility on (an entry row would read as a
//   plain list item, a chip as an unchecked button), so the views declare these two as well.
// Everything else is the item's own interface.
void installItemAccessibility();

// Tells screen readers about `item` (a toast's content) as an alert, while accessibility is on.
void announceAlert(QObject* item);
