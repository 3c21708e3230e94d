import QtQuick
import Dawnport.Engine

// A short list that does not scroll: all its rows are made, `columns` to a line, and it takes their size.
Widget {
    id: root

    property alias delegate: repeater.delegate
    property alias spacing: grid.spacing
    property int columns: 1
    readonly property alias count: repeater.count
    // The width of a row when the rows share the strip's.
    readonly property real cellWidth: (width - spacing * (grid.columns - 1)) / grid.columns

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        columns: Math.max(1, root.columns)
        spacing: Theme.smallGap

        Repeater { id: repeater; model: (root.control as ListControl)?.rows ?? null }
    }
}
