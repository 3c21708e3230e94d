VARYING vec3 colour;
VARYING float along;

// The mesh is one metre long, around its origin.
void MAIN() {
    colour = COLOR.rgb;
    along = VERTEX.x + 0.5;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
