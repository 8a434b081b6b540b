// How the walk HUD's items move for each screen mode, from where its layout file puts them
// (laid out for 1280 x 768): the 1280 x 800 screen lifts the faces, the health and the
// ammunition strip a little; the 1024 x 768 screen, 0.2 narrower either side, draws the bar's
// side in and the ammunition panel, the tray and the quit button out of the corners.
// Shared by the scene loader and the content checks, so the HUD the checks judge is the HUD
// the game draws.
#pragma once

namespace hud_place {

// Calls move(item, dx, dy) for every item the screen mode `mode` moves.
template <class Move>
void Shift_Walk_Hud(int mode, Move&& move) {
    if (mode == 2) {
        for (int i : {4, 36, 5, 30, 38}) move(i, 0.0f, 0.035f);
    } else if (mode == 0) {
        const float D = 0.2f;
        for (int i : {29, 0, 3}) move(i, D, -0.02f);
        move(33, D, 0.0f);
        for (int i : {4, 36, 5}) move(i, D, 0.05f);
        for (int i : {38, 30}) move(i, -D, 0.05f);
        for (int i : {50, 49, 46}) move(i, -D, -0.02f);
        for (int i = 11; i <= 26; ++i) move(i, -D, -0.02f);
    }
}

} // namespace hud_place
