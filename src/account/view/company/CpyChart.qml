import QtQuick
import Dawnport.Engine

Widget {
    id: root

    Well {
        anchors.fill: parent

        Label { id: heading; x: Theme.margin; y: Theme.gap; text: "近七日走势"; size: Theme.fontButton; bold: true }
        Label {
            id: unit
            control: root.ui._价值单位
            x: Theme.padding
            anchors.verticalCenter: chart.verticalCenter
            text: "公<br>司<br>价<br>值"
            size: chart.labelSize
            align: Text.AlignHCenter
            color: Theme.hint
        }
        Chart {
            id: chart
            control: root.ui.chart
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.topMargin: heading.y + heading.height
            anchors.leftMargin: unit.x + unit.width
            axisWidth: 84
            labelSize: 24
        }
    }
}
