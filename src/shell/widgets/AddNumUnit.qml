import QtQuick
import Dawnport.Engine

Widget {
    id: root

    Widget {
        control: root.ui.rect

        Row {
            anchors.centerIn: parent
            spacing: Theme.smallGap

            Picture { control: root.ui.image; anchors.verticalCenter: parent.verticalCenter; width: Theme.buttonHeight * 0.7; height: width }
            OutlinedLabel { control: root.ui.text; size: Theme.fontTitle; bold: true; color: Theme.money; outline: Theme.ink }
        }
    }
}
