import QtQuick
import Dawnport.Engine

Widget {
    id: root

    Embed { control: root.ui.零售详情; anchors.fill: parent }
    Embed { control: root.ui.生产详情; anchors.fill: parent }
    // Made only for a building that shows it, since its picture is painted as soon as it is made. Qt 6.4's
    // Loader cannot make a bound component.
    Repeater {
        model: root.ui.无详情?.value ?? 0

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Picture { emoji: "🏗️"; width: Theme.tileSize; height: width; anchors.horizontalCenter: parent.horizontalCenter }
            Label { text: "这座建筑没有要设置的详情"; color: Theme.hint; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
