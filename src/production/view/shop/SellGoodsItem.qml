import QtQuick
import QtQuick.Shapes
import Dawnport.Engine

ListRow {
    id: root

    height: dial.height + 2 * Theme.smallGap

    Well { anchors.fill: parent }
    Widget {
        id: dial

        // In whole degrees, so that a slow sale does not have the screen drawn in every frame.
        readonly property int angle: 360 * ((control as BarControl)?.fill ?? 0)

        control: root.ui.speed_value
        x: Theme.smallGap
        y: Theme.smallGap
        width: Theme.buttonHeight
        height: width

        Rounded {
            anchors.fill: parent
            radius: width / 2
            color: Theme.tile.top
            bottomColor: Theme.tile.bottom
            borderColor: Theme.border
            borderWidth: Theme.buttonLip
        }
        Shape {
            ShapePath {
                strokeColor: Theme.good
                strokeWidth: Theme.buttonLip
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    centerX: dial.width / 2
                    centerY: centerX
                    radiusX: centerX - Theme.buttonLip / 2
                    radiusY: radiusX
                    startAngle: -90
                    sweepAngle: dial.angle
                }
            }
        }
        Picture { control: root.ui.image; anchors.fill: parent; anchors.margins: Theme.padding }
    }
    Column {
        anchors { left: dial.right; right: parent.right; margins: Theme.smallGap; verticalCenter: parent.verticalCenter }

        Label { control: root.ui.名称; width: parent.width; color: Theme.label; mayShrink: true }
        Label { control: root.ui.数量; width: parent.width; size: Theme.fontButton; bold: true; mayShrink: true }
    }
}
