pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Dawnport.Engine

// Draws a Viewport, in window pixels. Light and shadow are baked into the meshes, so there are no lights.
View3D {
    id: root

    property ViewportControl viewport
    property color background
    // Far enough back to have the whole scene in front of the camera.
    readonly property real distance: 250

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: root.background
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
        tonemapMode: SceneEnvironment.TonemapModeNone
    }

    Node {
        eulerRotation: Qt.vector3d(root.viewport?.pitch ?? 0, root.viewport?.yaw ?? 0, 0)

        OrthographicCamera {
            x: root.viewport?.centre.x ?? 0
            y: root.viewport?.centre.y ?? 0
            z: root.distance
            clipNear: 1
            clipFar: 2 * root.distance
            horizontalMagnification: (root.viewport?.magnification ?? 1) * Theme.zoom
            verticalMagnification: horizontalMagnification
        }
    }
    CustomMaterial {
        id: baked
        shadingMode: CustomMaterial.Unshaded
        vertexShader: "qrc:/shaders/Baked.vert"
        fragmentShader: "qrc:/shaders/Baked.frag"
    }
    Component {
        id: dottedMaterial

        CustomMaterial {
            property real dashes

            shadingMode: CustomMaterial.Unshaded
            cullMode: Material.NoCulling
            vertexShader: "qrc:/shaders/Dotted.vert"
            fragmentShader: "qrc:/shaders/Dotted.frag"
        }
    }
    Repeater3D {
        model: root.viewport?.models ?? null

        // A model lives as long as its row, through the meshes that take it in turn, and an empty row hides it.
        Model {
            id: shown

            required property var model
            readonly property real dashes: model.dashes
            // Its own, made when it first has dashes, which then follow its row's. Most models never do, and
            // a material costs Quick 3D its own copy of the shaders.
            property Material dotted: null

            function needDotted() {
                if (shown.dashes > 0 && !shown.dotted) {
                    shown.dotted = dottedMaterial.createObject(shown, {
                        dashes: Qt.binding(() => shown.dashes)
                    }) as Material;
                }
            }

            visible: geometry !== null
            geometry: model.geometry
            position: model.position
            rotation: model.rotation
            scale: model.scale
            materials: [dashes > 0 && dotted ? dotted : baked]
            castsShadows: false
            receivesShadows: false
            onDashesChanged: needDotted()
            Component.onCompleted: needDotted()
        }
    }
}
