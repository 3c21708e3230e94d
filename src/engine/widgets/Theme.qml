pragma Singleton
import QtQuick

// Every colour and size of the game. Sizes are canvas units.
QtObject {
    // The canvas. It is taller than this on a tall screen.
    readonly property int canvasWidth: 1080
    readonly property int canvasHeight: 1920
    // Window pixels per canvas unit, kept current by the stage.
    property real zoom: 0.5
    // The screen's pixels per window pixel, kept current by the stage, for the pictures drawn at the size that
    // they are shown at: asked of the screen by each of them, it made an object for every picture.
    property real devicePixelRatio: 1
    // The pixel size at which the glyphs of texts are made and kept, kept current by the stage: that of a title
    // as the window shows it, between 32 and Qt's own 54, in steps of 8. Qt scales the glyphs to each text's
    // size; made at its own size in a window that shows texts at half of it, they took four times the room that
    // the texts need, once in the texture and once more in the copy that it keeps of the texture.
    property int glyphSize: 54

    readonly property color ink: "#16294A"
    readonly property color inset: "#12305F"
    readonly property color accent: "#FFC933"
    readonly property color window: "#1B1F29"
    readonly property color border: "#465066"
    readonly property color well: "#11141B"
    readonly property color backdrop: "#D10A1226"
    readonly property color shadow: "#59000000"
    readonly property color gloss: "#66FFFFFF"
    readonly property color cardBorder: "#3A4356"
    readonly property color table: "#303849"
    readonly property color toast: "#E616294A"
    readonly property color sea: "#2FAEE6"
    readonly property color deepSea: "#1B5CB4"
    readonly property color cloud: "#F4FAFF"
    readonly property color veil: "#B316294A"

    readonly property color text: "#FFFFFF"
    readonly property color label: "#C8C8C8"
    readonly property color labelOnBar: "#BFD8F7"
    readonly property color hint: "#8791A5"
    readonly property color highlight: "#FFFBB3"
    readonly property color money: "#FFF542"
    readonly property color link: "#6FB8FF"
    readonly property color good: "#5FE070"
    readonly property color warning: "#FF5100"
    readonly property color sell: "#FF8F5E"
    readonly property color buy: "#5FE070"
    readonly property color badge: "#F0453E"

    readonly property Tone gold: Tone { top: "#FFDB57"; bottom: "#F7A81B"; edge: "#B8700A"; text: "#4A2800" }
    readonly property Tone green: Tone { top: "#4FCB5F"; bottom: "#249A43"; edge: "#17692D" }
    readonly property Tone blue: Tone { top: "#4AA3F5"; bottom: "#2672D0"; edge: "#184C94" }
    readonly property Tone red: Tone { top: "#F7705F"; bottom: "#D93B35"; edge: "#962320" }
    readonly property Tone secondary: Tone { top: "#566178"; bottom: "#414A5E"; edge: "#272D3B" }
    readonly property Tone disabled: Tone { top: "#363C4A"; bottom: "#2F3441"; edge: "#21252F"; text: "#8791A5" }
    readonly property Tone countdown: Tone { top: "#2FA84A"; bottom: "#1C8038" }
    readonly property Tone sky: Tone { top: "#2F8DEB"; bottom: "#86D8F8"; edge: "#E6F8FF" }
    readonly property Tone bar: Tone { top: "#2F7FD8"; bottom: "#1A4A94"; edge: "#12305F" }
    readonly property Tone barTile: Tone { top: "#1B4384"; bottom: "#12305F"; edge: "#3F8AE0" }
    readonly property Tone lightTile: Tone { top: "#FFFFFF"; bottom: "#DCE7F7"; edge: "#FFFFFF"; text: "#16294A" }
    readonly property Tone silver: Tone { top: "#F4F7FB"; bottom: "#BAC4D4"; edge: "#7C889E"; text: "#16294A" }
    readonly property Tone titleBand: Tone { top: "#3F97EE"; bottom: "#1B54A8"; edge: "#16294A" }
    readonly property Tone card: Tone { top: "#2E3545"; bottom: "#272D3A"; edge: "#3A4356" }
    readonly property Tone runningCard: Tone { top: "#24443A"; bottom: "#1D3530"; edge: "#3DAA57" }
    readonly property Tone sellBand: Tone { top: "#BE4F2E"; bottom: "#9A3F24"; edge: "#9A3F24" }
    readonly property Tone buyBand: Tone { top: "#2C9450"; bottom: "#217A40"; edge: "#217A40" }
    readonly property Tone tile: Tone { top: "#FFF8E3"; bottom: "#F5D9A0"; edge: "#F5D9A0"; text: "#16294A" }
    readonly property Tone tab: Tone { top: "#575757"; bottom: "#3A3A3A"; edge: "#3A3A3A"; text: "#C8C8C8" }
    readonly property Tone selectedTab: Tone { top: "#7D7979"; bottom: "#656060"; edge: "#FFC933"; text: "#FFFBB3" }

    readonly property string iconFont: "Material Icons"
    readonly property int fontBody: 32
    readonly property int fontButton: 36
    readonly property int fontName: 40
    readonly property int fontTitle: 48
    readonly property int fontHero: 72

    readonly property int margin: 24
    readonly property int padding: 20
    readonly property int gap: 16
    readonly property int smallGap: 12
    readonly property int line: 2
    readonly property int boldLine: 4

    readonly property int windowRadius: 36
    readonly property int cardRadius: 24
    readonly property int buttonRadius: 22
    readonly property int fieldRadius: 20

    readonly property int tapSize: 126
    readonly property int buttonHeight: 96
    readonly property int buttonLip: 8
    readonly property int fieldHeight: 96
    readonly property int tabHeight: 92
    readonly property int titleHeight: 120
    readonly property int windowWidth: 1032
    readonly property int windowInset: 150
    readonly property int bottomBarHeight: 290
    readonly property int cardHeight: 208
    readonly property int tileSize: 152
    readonly property int barHeight: 44
    readonly property int plateHeight: 48
    readonly property int checkSize: 48
    readonly property int iconSize: 48
    readonly property int starSize: 36
}
