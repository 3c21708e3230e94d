import QtQuick
import Dawnport.Engine

// A money log: a list of FinItem rows in a well.
Well {
    property alias control: rows.control

    Rows {
        id: rows
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        spacing: 0
        emptyText: "暂无收支记录"
        delegate: FinItem {}
    }
    Picture {
        visible: rows.list?.count === 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - height - Theme.iconSize
        width: Theme.tileSize
        height: width
        emoji: "📒"
    }
}
