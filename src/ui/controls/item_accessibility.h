#pragma once

// Qt Quick 6.4 reports every item to the accessibility tree as enabled and knows no expanded state.
// This installs (once) an interface factory that wraps each item's own interface and adds:
// - "disabled" (and not focusable) while the item is not enabled;
// - "expandable" with "expanded" or "collapsed" for an item with a bool `expanded` property
//   (a section header, a badge that unfolds its name);
// - a name for a popup (menu, dialog, sheet): its title, else its content's name.
// Everything else is the item's own interface.
void installItemAccessibility();
