import QtQuick
import Dawnport.Engine

// A short list that does not scroll: all its rows are made, `columns` to a line, and it takes their size.
// The rows are made when the strip is first shown, so that a strip in a hidden part of a window, such as the
// stars of a goods card that shows none, costs nothing at the window's opening. The items of rows that go
// stay, hidden with the rows that left them, for the rows that come later: a window that shows a shop of three
// goods and then one of nine makes the six items only once, and showing the nine again changes in them only
// what differs.
Widget {
    id: root

    property alias delegate: repeater.delegate
    property alias spacing: grid.spacing
    property int columns: 1
    readonly property ListControl list: control as ListControl
    readonly property int count: root.shown ? root.list?.count ?? 0 : 0
    // The width of a row when the rows share the strip's; a row's template reads it as parent.cellWidth.
    readonly property alias cellWidth: grid.cellWidth
    property bool shown: false

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight
    onVisibleChanged: root.shown = root.shown || root.visible
    Component.onCompleted: root.shown = root.shown || root.visible

    Grid {
        id: grid
        columns: Math.max(1, root.columns)
        spacing: Theme.smallGap

        readonly property real cellWidth: (root.width - spacing * (columns - 1)) / columns

        // Laid out as soon as its rows are made, not at the next polish: a list that holds the strip reads its
        // height as it fills itself, and took it for empty until then, making every row of its own at once. Once
        // for all the rows that came together: laid out at each, the strip placed its rows over and over, and
        // every new height went up through the list that holds it.
        Repeater {
            id: repeater
            model: root.shown ? root.list?.keptRows ?? null : null
            onCountChanged: grid.forceLayout()
        }
    }
    // Kept items that are shown or hidden again change no count of the repeater's.
    Connections {
        target: root.list
        function onCountChanged() { grid.forceLayout() }
    }
}
