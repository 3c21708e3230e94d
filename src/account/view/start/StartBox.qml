import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

// The dark box that the ways of logging in stand in. Children are laid out in a column.
Widget {
    id: box

    readonly property int inset: 36
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * inset

    Rounded { y: Theme.smallGap; width: parent.width; height: parent.height; radius: Theme.windowRadius; color: Theme.shadow }
    Rounded {
        anchors.fill: parent
        radius: Theme.windowRadius
        color: Theme.window
        borderColor: Theme.border
        borderWidth: Theme.line
    }
    ColumnLayout {
        id: column
        x: box.inset
        y: box.inset
        width: box.width - 2 * box.inset
        spacing: Theme.margin
    }
}
