import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

// The dark box that the ways of logging in stand in. Children are laid out in a column.
Widget {
    id: box

    readonly property int inset: 36
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * inset

    Rectangle { y: Theme.smallGap; width: parent.width; height: parent.height; radius: Theme.windowRadius; color: Theme.shadow }
    Rectangle {
        anchors.fill: parent
        radius: Theme.windowRadius
        color: Theme.window
        border.color: Theme.border
        border.width: Theme.line
    }
    ColumnLayout {
        id: column
        x: box.inset
        y: box.inset
        width: box.width - 2 * box.inset
        spacing: Theme.margin
    }
}
