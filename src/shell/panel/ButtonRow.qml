import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

// The cancel and confirm buttons at the foot of a dialog.
RowLayout {
    property alias cancel: cancelButton.control
    property alias confirm: confirmButton.control
    property alias cancelText: cancelButton.text
    property alias confirmText: confirmButton.text
    property alias confirmCaption: confirmButton.caption

    Layout.fillHeight: false
    spacing: Theme.margin

    Button { id: cancelButton; text: "取消"; tone: Theme.secondary; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    Button { id: confirmButton; text: "确定"; tone: Theme.gold; Layout.fillWidth: true; Layout.preferredWidth: 1 }
}
