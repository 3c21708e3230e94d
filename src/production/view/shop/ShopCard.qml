import QtQuick
import Dawnport.Engine

// What the two forms of a shop's goods card share. Children are set in two columns below the picture.
Item {
    id: root

    property alias button: tap.control
    property alias mark: selection.control
    property alias picture: tile.control
    property alias name: nameLabel.control
    property alias price: priceLabel.control
    property alias profit: profitButton.control
    readonly property real narrowCell: 4 * Theme.fontBody
    readonly property real wideCell: grid.width - narrowCell
    default property alias details: grid.data

    anchors.fill: parent

    TapArea {
        id: tap
        anchors.fill: parent

        // Under the card of a chosen one, it would be drawn only to be hidden.
        Card { anchors.fill: parent; visible: !selection.visible }
    }
    Widget {
        id: selection
        anchors.fill: parent

        Card { anchors.fill: parent; tone: Theme.runningCard; borderWidth: Theme.boldLine }
    }
    Tile { id: tile; x: Theme.smallGap; y: Theme.smallGap; width: Theme.buttonHeight; height: width }
    Rounded {
        visible: selection.visible
        x: Theme.boldLine
        y: Theme.boldLine
        width: Theme.fontName
        height: width
        radius: width / 2
        color: Theme.green.top
        bottomColor: Theme.green.bottom

        Icon { anchors.centerIn: parent; text: "check"; size: Theme.fontBody }
    }
    Label {
        id: nameLabel
        anchors { left: tile.right; leftMargin: Theme.smallGap; right: profitButton.left; top: tile.top }
        height: tile.height / 2
        size: Theme.fontButton
        bold: true
        mayShrink: true
    }
    Label {
        id: priceLabel
        anchors { left: nameLabel.left; right: grid.right; top: nameLabel.bottom }
        height: tile.height / 2
        bold: true
        color: Theme.money
        mayShrink: true
    }
    SmallButton {
        id: profitButton
        anchors { right: grid.right; top: tile.top }
        width: Theme.checkSize
        height: width + Theme.buttonLip
        radius: width / 2
        text: "?"
        // Extended, it would take the taps meant for half the card.
        compact: true
    }
    Grid {
        id: grid
        anchors { left: tile.left; right: parent.right; top: tile.bottom; topMargin: Theme.boldLine; rightMargin: Theme.smallGap }
        columns: 2
    }
}
