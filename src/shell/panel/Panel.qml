pragma ComponentBehavior: Bound
import QtQuick
import Dawnport.Engine

// The root of a window's template: backdrop, frame, title band, cross and tabs. Children go in the body.
Widget {
    id: root

    // The title: a fixed text, or a Text control.
    property alias title: titleLabel.text
    property alias titleControl: titleLabel.control
    // Set one of these for a window that does not take the screen's height.
    property real bodyHeight: -1
    property real boxHeight: bodyHeight < 0 ? tallest : Math.min(tallest, body.y + bodyHeight + Theme.margin)
    readonly property real tallest: height - 2 * Theme.windowInset
    default property alias content: body.data

    anchors.fill: parent

    TapArea {
        control: root.ui.background
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.backdrop }
        // Nothing below the window may scroll or zoom.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; onWheel: wheel => wheel.accepted = true }
    }
    Widget {
        id: box
        control: root.ui.box
        anchors.centerIn: parent
        width: Theme.windowWidth
        height: root.boxHeight

        // A tap on the frame is not a tap on the backdrop.
        MouseArea { anchors.fill: parent; onClicked: box.forceActiveFocus() }
        Rounded {
            anchors.fill: parent
            radius: Theme.windowRadius
            color: Theme.window
            borderColor: Theme.border
            borderWidth: Theme.line
        }
        Widget {
            id: band
            control: root.ui.top
            width: parent.width
            height: Theme.titleHeight

            // Round above only: the lower half covers the rounded rectangle's lower corners.
            Rounded { anchors.fill: parent; radius: Theme.windowRadius; color: Theme.titleBand.top; bottomColor: Theme.titleBand.bottom }
            Rectangle {
                y: parent.height / 2
                width: parent.width
                height: parent.height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.tint(Theme.titleBand.top, Qt.alpha(Theme.titleBand.bottom, 0.5)) }
                    GradientStop { position: 1; color: Theme.titleBand.bottom }
                }
            }
            Rectangle { y: parent.height; width: parent.width; height: Theme.boldLine + Theme.line; color: Theme.accent }
            OutlinedLabel {
                id: titleLabel
                anchors.fill: parent
                anchors.leftMargin: Theme.tapSize
                anchors.rightMargin: Theme.tapSize
                align: Text.AlignHCenter
                size: Theme.fontTitle
                bold: true
                outline: Theme.ink
                mayShrink: true
                mayElide: true
            }
            Button {
                control: root.ui.x
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.buttonHeight - Theme.smallGap
                height: width
                tone: Theme.red
                icon: "close"
            }
        }
        Strip {
            id: tabs
            control: root.ui.tabs
            x: Theme.margin
            y: band.height + Theme.margin
            width: parent.width - 2 * Theme.margin
            columns: count
            delegate: Tab {
                required property Control row
                control: row
                width: tabs.cellWidth
            }
        }
        Item {
            id: body
            x: Theme.margin
            y: tabs.count > 0 ? tabs.y + Theme.tabHeight + Theme.padding : tabs.y + Theme.boldLine
            width: parent.width - 2 * Theme.margin
            height: parent.height - y - Theme.margin
        }
    }
}
