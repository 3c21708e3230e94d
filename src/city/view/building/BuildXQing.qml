import QtQuick
import Dawnport.Engine

Widget {
    id: root

    readonly property bool hasDetails: (ui.零售详情?.active ?? false) || (ui.生产详情?.active ?? false)

    Embed { control: root.ui.零售详情; anchors.fill: parent }
    Embed { control: root.ui.生产详情; anchors.fill: parent }
    Column {
        visible: !root.hasDetails
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture { emoji: "🏗️"; width: Theme.tileSize; height: width; anchors.horizontalCenter: parent.horizontalCenter }
        Label { text: "这座建筑没有要设置的详情"; color: Theme.hint; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
