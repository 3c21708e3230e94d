import QtQuick
import Dawnport.Engine

Widget {
    id: root

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    Picture { id: picture; anchors.fill: parent; control: root.ui.image }
    Widget {
        anchors.fill: parent
        control: root.ui.button

        MouseArea {
            anchors.fill: parent
            onPressed: mouse => {
                mouse.accepted = picture.image.alphaAt(mouse.x / width, mouse.y / height) >= root.ui.threshold.value
            }
            onClicked: mouse => root.ui.button.tap(root.mapToCanvas(this, mouse.x, mouse.y))
        }
    }
}
