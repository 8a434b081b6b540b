/*
 * Rebuilds the orthographic projection for a zoom value and resets the modelview matrix, which
 * callers must set again afterwards.
 */
#include "render/projection.h"

#include <GL/gl.h>

#include "common/game_state.h"

void Zoom(float fzoom) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (fzoom == 101.0f)
        glOrtho(-1, 1, -1, 1, -1, 1);
    else if (fzoom == 102.0f)
        glOrtho(-1, 1, -0.75, 0.75, -1, 1);
    else
        glOrtho(-fzoom, fzoom, -fzoom * sc_ratio, fzoom * sc_ratio, -fzoom, fzoom);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
