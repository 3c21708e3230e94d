import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

// The income and the expense of one period. Both are Text controls.
Card {
    property alias title: period.text
    property alias emoji: picture.emoji
    property alias income: earned.control
    property alias expense: spent.control

    implicitHeight: lines.implicitHeight + 2 * Theme.gap

    ColumnLayout {
        id: lines
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: 0

        RowLayout {
            spacing: Theme.smallGap

            Picture { id: picture; emoji: "📅"; implicitWidth: Theme.fontName; implicitHeight: Theme.fontName }
            Label { id: period; bold: true; color: Theme.highlight; Layout.fillWidth: true }
        }
        Figure { id: earned; caption: "收入"; spread: true; bold: true; size: Theme.fontButton; color: Theme.good; Layout.fillWidth: true }
        Figure { id: spent; caption: "支出"; spread: true; bold: true; size: Theme.fontButton; color: Theme.sell; Layout.fillWidth: true }
    }
}
