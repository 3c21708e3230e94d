import QtQuick
import Dawnport.Engine

// A label edged with a thin line of another colour, for text over a picture or a bar. The edge is a copy of
// the glyphs drawn underneath as an outline alone, with no fill of its own, so that the text itself is drawn
// as every other label's is and the edge costs the renderer one kind of glyph drawing rather than two.
Label {
    id: root

    property color outline: Theme.ink

    Text {
        id: edge
        z: -1
        anchors.fill: parent
        text: root.glyphs.text
        textFormat: Text.StyledText
        color: "transparent"
        font: root.glyphs.font
        renderTypeQuality: root.glyphs.renderTypeQuality
        horizontalAlignment: root.glyphs.horizontalAlignment
        verticalAlignment: root.glyphs.verticalAlignment
        wrapMode: root.glyphs.wrapMode
        elide: root.glyphs.elide
        fontSizeMode: root.glyphs.fontSizeMode
        minimumPixelSize: root.glyphs.minimumPixelSize
        style: Text.Outline
        styleColor: root.outline
    }
}
