import QtQuick
import Dawnport.Engine

// Makes its area a button, with no look of its own. What a finger can hit is never smaller than Theme.tapSize.
Widget {
    id: root

    // For rows and stars that stand too close together to be extended.
    property bool compact: false
    readonly property ButtonControl button: control as ButtonControl
    readonly property bool usable: button?.usable ?? true
    readonly property bool selected: button?.selected ?? false
    readonly property bool pressed: finger.containsPress && usable

    MouseArea {
        id: finger
        anchors.centerIn: parent
        width: root.compact ? root.width : Math.max(root.width, Theme.tapSize)
        height: root.compact ? root.height : Math.max(root.height, Theme.tapSize)
        onClicked: mouse => {
            // Taking the focus ends the editing of a field before the button reads it.
            root.forceActiveFocus()
            root.button?.tap(root.mapToCanvas(finger, mouse.x, mouse.y))
        }
    }
}
