import QtQuick
import QtQuick3D

// What the game's window is measured against: the same size and antialiasing, and one cube.
Item {
    width: 540
    height: 960

    View3D {
        anchors.fill: parent
        environment: SceneEnvironment {
            clearColor: "#7FE3EE"
            backgroundMode: SceneEnvironment.Color
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }
        OrthographicCamera { z: 600 }
        DirectionalLight {}
        Model {
            objectName: "cube"
            source: "#Cube"
            eulerRotation: Qt.vector3d(30, 45, 0)
            materials: PrincipledMaterial { baseColor: "#F0564A" }
        }
    }
}
