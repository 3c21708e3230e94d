import QtQuick

// Holds what it holds inside a clip to its own bounds, which are those of a whole picture, so that nothing is
// cut. Qt's OpenGL backend has the driver link and keep a program of its own for each way of drawing, and a
// clipped draw is a way of its own. What the window draws, and what each of its layers draws into its picture,
// is held in one of these: every material is then drawn clipped, and the driver keeps one program for it in
// place of two.
Item {
    clip: true
}
