pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Dawnport.Engine

// A line chart with a filled area. The control supplies the points and ticks as fractions of the plot.
Widget {
    id: root

    property int axisWidth: 110
    property int labelSize: 26
    readonly property ChartControl chart: control as ChartControl
    readonly property var points: chart?.points ?? []
    readonly property real step: plot.width / Math.max(1, points.length)
    readonly property var line: points.map((point, i) => Qt.point((i + 0.5) * step, (1 - point.height) * plot.height))

    Item {
        id: plot
        anchors.fill: parent
        anchors.leftMargin: root.axisWidth
        anchors.topMargin: Theme.iconSize
        anchors.bottomMargin: Theme.iconSize

        Repeater {
            model: root.chart?.ticks ?? []

            Item {
                id: tick
                required property var modelData
                y: (1 - modelData.height) * plot.height

                Rectangle { width: plot.width; height: Theme.line; color: Theme.cardBorder }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    x: -root.axisWidth
                    width: root.axisWidth - Theme.smallGap
                    text: tick.modelData.text
                    size: root.labelSize
                    align: Text.AlignRight
                    color: Theme.label
                    mayShrink: true
                }
            }
        }
        Shape {
            visible: root.line.length > 1

            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    y2: plot.height
                    GradientStop { position: 0; color: Qt.alpha(Theme.blue.top, 0.6) }
                    GradientStop { position: 1; color: Qt.alpha(Theme.blue.top, 0.05) }
                }
                PathPolyline {
                    path: [Qt.point(root.step / 2, plot.height), ...root.line,
                           Qt.point(plot.width - root.step / 2, plot.height)]
                }
            }
            ShapePath {
                strokeColor: Theme.blue.top
                strokeWidth: Theme.boldLine + Theme.line
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                PathPolyline { path: root.line }
            }
        }
        Repeater {
            model: root.points

            Item {
                id: column
                required property var modelData
                required property int index
                x: index * root.step
                width: root.step

                Rounded {
                    id: dot
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: (1 - column.modelData.height) * plot.height - height / 2
                    width: Theme.padding
                    height: width
                    radius: width / 2
                    color: Theme.accent
                }
                Label {
                    anchors.bottom: dot.top
                    width: parent.width
                    text: column.modelData.text
                    size: root.labelSize
                    align: Text.AlignHCenter
                    color: Theme.highlight
                    mayShrink: true
                }
                Label {
                    y: plot.height + Theme.smallGap
                    width: parent.width
                    text: column.modelData.label
                    size: root.labelSize
                    align: Text.AlignHCenter
                    color: Theme.label
                    mayShrink: true
                }
            }
        }
    }
}
