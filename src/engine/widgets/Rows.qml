import QtQuick
import Dawnport.Engine

// A scrolling list. The delegate's root is a ListRow; `emptyText` stands in for no rows. The items of rows that
// go, or that scroll out of sight, are kept for the rows that come: a window shown again with more rows than
// the last time makes no item anew for them.
Widget {
    id: root

    property alias delegate: view.delegate
    property alias spacing: view.spacing
    property alias orientation: view.orientation
    property alias interactive: view.interactive
    property alias contentHeight: view.contentHeight
    property alias emptyText: empty.text
    readonly property ListControl list: control as ListControl

    ListView {
        id: view
        anchors.fill: parent
        model: root.list?.rows ?? null
        spacing: Theme.smallGap
        clip: true
        cacheBuffer: 0
        reuseItems: true
        currentIndex: -1
        boundsBehavior: Flickable.DragOverBounds
    }
    ScrollMark { view: view }
    Label { id: empty; anchors.centerIn: parent; visible: view.count === 0; color: Theme.hint }
    Connections {
        target: root.list
        function onScrollRequested(index) { view.positionViewAtIndex(index, ListView.Contain) }
        // The items of rows that went are let go now, not when the list is next drawn: their rows are destroyed
        // between frames, and a drawing may not come first.
        function onCountChanged() { view.forceLayout() }
    }
}
