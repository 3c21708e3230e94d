pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    title: "放置建筑"
    bodyHeight: content.implicitHeight

    ColumnLayout {
        id: content
        width: parent.width
        spacing: Theme.padding

        Label { text: "选择一座收起的建筑放到这块空地上"; color: Theme.label; Layout.fillWidth: true }
        Tiles {
            id: cards
            control: root.ui.tool
            columns: 3
            cellHeight: 320
            emptyText: "没有收起的建筑"
            delegate: BuildMoveItem { width: cards.cellWidth; height: cards.cellHeight }
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(320, Math.min(3 * 320, root.ui.tool?.contentSize.height ?? 0))
        }
    }
}
