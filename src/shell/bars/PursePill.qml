import QtQuick
import QtQuick.Layouts
import Dawnport.Engine

// An amount in the header. Its child is the picture of the currency.
Rounded {
    id: root

    property alias control: amount.control
    property alias size: amount.size
    property alias textColor: amount.color
    default property alias picture: holder.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: height / 2
    color: Theme.inset

    Item { id: holder; x: Theme.buttonLip; anchors.verticalCenter: parent.verticalCenter; width: Theme.barHeight; height: width }
    Label {
        id: amount
        anchors.fill: parent
        anchors.leftMargin: holder.x + holder.width + Theme.gap
        anchors.rightMargin: Theme.gap
        bold: true
        mayShrink: true
    }
}
