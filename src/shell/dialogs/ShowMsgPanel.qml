import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

Panel {
    id: root

    titleControl: ui._title
    boxHeight: ui._box?.value ?? 0

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Scroll {
                id: scroll
                anchors.fill: parent
                anchors.margins: Theme.margin
                contentHeight: message.height

                Label {
                    id: message
                    control: root.ui._message
                    width: scroll.width
                    height: Math.max(implicitHeight, root.ui._content?.value ?? 0, scroll.height)
                    wrap: true
                    align: Text.AlignHCenter
                    size: Theme.fontName
                }
            }
        }
        ButtonRow { cancel: root.ui._取消; confirm: root.ui._确定 }
    }
}
