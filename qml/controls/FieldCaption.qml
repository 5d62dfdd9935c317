import QtQuick
import QtQuick.Controls
import Orvanti

// The label above a form's text field; it stays when the field has text.
Label {
    font.pixelSize: 12
    font.weight: Font.Medium
    color: AppTheme.onSurfaceVariant
}
