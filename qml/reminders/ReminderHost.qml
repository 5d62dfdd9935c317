import QtQuick

// Hosts reminder delivery around the shell; it adds nothing visible and lays its one child out as is.
Item {
}
