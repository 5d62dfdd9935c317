import QtQuick
import Orvanti

// Says when something the user asked to store could not be stored ("Couldn't save: disk is full").
Toast {
    id: toast
    objectName: "writeFailureToast"

    property WriteFailureToastModel model: WriteFailureToastModel {}

    onAppeared: alert => toast.model.announce(alert)
    onDismissed: toast.model.dismiss()

    Connections {
        target: toast.model
        function onMessageChanged() { toast.show(toast.model.message); }
    }
}
