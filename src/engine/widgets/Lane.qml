import QtQuick
import Dawnport.Engine

// A list that scrolls with the rest of a Scroll's content, such as another lane beside it, instead of on its
// own: only the rows in the scroll's sight get items. Put it in the Scroll, whose content height the view gives;
// the lane keeps itself in the scroll's sight and shows there the rows that lie at that depth of the content.
Widget {
    id: root

    required property Flickable scroll
    property alias delegate: view.delegate
    property alias spacing: view.spacing
    readonly property alias count: view.count
    readonly property ListControl list: control as ListControl

    y: root.scroll.contentY
    height: root.scroll.height

    ListView {
        id: view
        anchors.fill: parent
        model: root.list?.rows ?? null
        interactive: false
        spacing: Theme.smallGap
        cacheBuffer: 0
        currentIndex: -1
        contentY: root.scroll.contentY
        // The list reaches as deep as the scroll's content, so that where the scroll goes lies within the
        // list's own bounds, and the list has no cause to move itself back between its rows.
        bottomMargin: Math.max(0, root.scroll.contentHeight - view.contentHeight)
    }
    Connections {
        target: root.list
        function onScrollRequested(index) {
            view.positionViewAtIndex(index, ListView.Contain)
            root.scroll.contentY = view.contentY
        }
        function onCountChanged() {
            // The items of rows that went are let go now, not when the list is next drawn: their rows are
            // destroyed between frames, and a drawing may not come first.
            view.forceLayout()
            // A list that has no row in sight to go by, because they all went, lays out the rows that it has
            // from where it stands, as if they were the ones in sight there: it takes them anew, from its top.
            if (view.originY !== 0) {
                view.model = null
                view.model = Qt.binding(() => root.list?.rows ?? null)
            }
            // A list left with no rows goes back to its top.
            if (view.contentY !== root.scroll.contentY) view.contentY = Qt.binding(() => root.scroll.contentY)
        }
    }
}
