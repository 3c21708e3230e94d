import QtQuick
import QtQuick.Shapes
import Dawnport.Engine

Widget {
    id: root

    readonly property real radius: ui._Silder?.value ?? 0
    readonly property point centre: ui._Center?.offset ?? Qt.point(0, 0)

    TapArea { control: root.ui.遮罩; anchors.fill: parent }
    Shape {
        anchors.fill: parent

        // The screen and the circle, filled even-odd.
        ShapePath {
            fillColor: Theme.backdrop
            strokeColor: "transparent"
            PathPolyline {
                path: [Qt.point(0, 0), Qt.point(root.width, 0), Qt.point(root.width, root.height), Qt.point(0, root.height)]
            }
            PathAngleArc {
                centerX: root.centre.x
                centerY: root.centre.y
                radiusX: root.radius
                radiusY: root.radius
                sweepAngle: 360
            }
        }
    }
    Widget {
        control: root.ui._Center

        Rectangle {
            anchors.centerIn: parent
            width: 2 * (root.radius + Theme.boldLine)
            height: width
            radius: width / 2
            color: "transparent"
            border.color: Theme.accent
            border.width: Theme.buttonLip
        }
    }
    // In the half of the screen that the hole is not in.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * (root.centre.y > root.height / 2 ? 0.2 : 0.7)
        spacing: Theme.margin

        Card {
            width: Theme.windowWidth - 4 * Theme.margin
            height: hint.height + 3 * Theme.margin
            tone: Theme.tile

            Label {
                id: hint
                control: root.ui.文字提示
                anchors.centerIn: parent
                width: parent.width - 3 * Theme.margin
                text: "新手引导"
                wrap: true
                align: Text.AlignHCenter
                size: Theme.fontName
                bold: true
                color: Theme.tile.text
            }
        }
        Button {
            control: root.ui.退出引导
            anchors.horizontalCenter: parent.horizontalCenter
            text: "退出引导"
            tone: Theme.secondary
        }
    }
}
