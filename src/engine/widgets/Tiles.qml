import QtQuick
import Dawnport.Engine

// A scrolling grid. The delegate's root is a ListRow of `cellWidth` by `cellHeight`.
Widget {
    id: root

    property int columns: 4
    property alias delegate: view.delegate
    property alias cellHeight: view.cellHeight
    readonly property alias cellWidth: view.cellWidth
    property alias emptyText: empty.text
    readonly property ListControl list: control as ListControl

    GridView {
        id: view
        anchors.fill: parent
        model: root.list?.rows ?? null
        cellWidth: Math.max(1, Math.floor(width / root.columns))
        cellHeight: cellWidth
        clip: true
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.DragOverBounds
    }
    ScrollMark { view: view }
    Label { id: empty; anchors.centerIn: parent; visible: view.count === 0; color: Theme.hint }
    Connections {
        target: root.list
        function onScrollRequested(index) { view.positionViewAtIndex(index, GridView.Contain) }
        // The items of rows that went are let go now, not when the list is next drawn: their rows are destroyed
        // between frames, and a drawing may not come first.
        function onCountChanged() { view.forceLayout() }
    }
}
