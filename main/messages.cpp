#include "main/messages.h"

#include <cstdio>
#include <cstdlib>

#include "combat/combat.h"
#include "common/fresh_state.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/world_state.h"
#include "content/config.h"
#include "content/save_slots.h"
#include "content/scene_hud.h"
#include "hud/hud.h"
#include "main/frame_loop.h"
#include "main/window.h"
#include "platform/timer.h"

using namespace platform;

namespace {

// Where the pointer last stood in the window, in pixels.
int pointer_px = 0, pointer_py = 0;
KEEP_FRESH(pointer_px, pointer_py);

// Puts the pointer where it stands in the window: its place in the view with the present
// zoom, and the point of the world under it with the present camera.
void Place_Pointer() {
    float x = (float)pointer_px;
    float y = (float)pointer_py;
    int hw = sc_width / 2;
    int hh = sc_height / 2;
    float vx = x;
    if (hw != 0) vx = vx / (float)hw;
    vx = (vx - 1) * zoom_factor;
    float vy = y;
    if (hh != 0) vy = vy / (float)hh;
    vy = -((vy - 1) * (zoom_factor * sc_ratio));
    real_mouseX = vx;
    real_mouseY = vy;
    UpdateMouseCursor();
    if (hud) {
        float cw = hud27width * 1.3f;
        float ch = hud27height * 1.3f;
        object& a = hud[27];
        a.width = cw;
        a.height = ch;
        a.x = a.w = vx - cw / 2;
        a.y = a.z = vy - ch / 2;
        object& b = hud[28];
        b.x = a.x + cw;
        b.y = a.y;
        b.width = cw;
        b.height = ch;
    }
    mouseX = vx - camX;
    mouseY = vy - camY;
    hud_mouseX = vx - camX;
    hud_mouseY = vy - camY;
}

void Mouse_Move(int64_t lParam) {
    pointer_px = (int)LoWord((uint64_t)lParam);
    pointer_py = (int)HiWord((uint64_t)lParam);
    Place_Pointer();
    mouse_stop = false;
}

void Close_Request() {
    if (current_file != -1 && game_mode == MODE_WALK && episode != 0) {
        SaveLevel(Save_Slot_Path(current_file));
    }
    end_sfx = 3;
    quitting = true;
    quit_timer = Now() + 100;
}

// A press whose release comes before the game has looked at it still counts once: both
// waited in the queue while a long frame was drawn or a scene was loaded, and the queue is
// emptied before any frame work runs. The release is then held back until the keyboard
// step (a key) or the main tick (the left button) has run once with the press.
bool key_unseen[256];
bool key_release_held[256];
bool click_unseen = false;
bool click_release_held = false;
// The time and the window pixel of the last left press, and whether it came before the scene
// now on was loaded.
int last_press_at = 0, last_press_x = 0, last_press_y = 0;
bool any_press = false;
bool press_before_load = false;
// A scene was loaded and no frame of it has been worked on yet: the messages taken now came
// while the load ran, with the scene before (or the black frame of the load) on the screen.
bool load_unseen = false;
KEEP_FRESH(key_unseen, key_release_held, click_unseen, click_release_held, last_press_at, last_press_x,
           last_press_y, any_press, press_before_load, load_unseen);

// A press in the field that is the second of a double click (soon after the first and where
// it was) whose first press came on the scene before: a page's button that led here.
bool Second_Press_Across_A_Load(int now, int x, int y) {
    return game_mode == MODE_WALK && any_press && press_before_load && now - last_press_at < DOUBLE_CLICK_MS &&
           std::abs(x - last_press_x) <= DOUBLE_CLICK_PIXELS && std::abs(y - last_press_y) <= DOUBLE_CLICK_PIXELS;
}

} // namespace

void Pointer_Follows_View() {
    if (!mouse_stop) Place_Pointer();
}

bool Press_Waits_To_Be_Seen() {
    if (click_release_held) return true;
    for (bool held : key_release_held)
        if (held) return true;
    return false;
}

void Keys_Seen() {
    for (int k = 0; k < 256; ++k) {
        if (key_release_held[k]) keys[k] = false;
        key_unseen[k] = key_release_held[k] = false;
    }
}

void Clicks_Scene_Loaded() {
    press_before_load = true;
    load_unseen = true;
    // The left button still down from the scene before (a page's button that led here, most
    // of all) was pressed at that scene: held on into the field, it would be an order.
    if (game_mode == MODE_WALK) mouseleft = click_unseen = click_release_held = false;
}

void Clicks_Frame_Begun() { load_unseen = false; }

void Clicks_Seen() {
    if (click_release_held) mouseleft = false;
    click_unseen = click_release_held = false;
}

long WndProc(const MSG& msg) {
    switch (msg.message) {
        case WM_ACTIVATE:
            return 0;
        case WM_SYSCOMMAND:
            if (msg.wParam == SC_SCREENSAVE || msg.wParam == SC_MONITORPOWER) return 0;
            break;
        case WM_CLOSE:
            Close_Request();
            return 0;
        case WM_KEYDOWN:
            if (msg.wParam < 256) {
                keys[msg.wParam] = true;
                key_unseen[msg.wParam] = true;
                key_release_held[msg.wParam] = false;
            }
            return 0;
        case WM_KEYUP:
            if (msg.wParam < 256) {
                if (key_unseen[msg.wParam])
                    key_release_held[msg.wParam] = true;
                else
                    keys[msg.wParam] = false;
            }
            return 0;
        case WM_SIZE:
            ReSizeGLScene((int)LoWord((uint64_t)msg.lParam), (int)HiWord((uint64_t)msg.lParam));
            Set_Screen_Ratio();
            return 0;
        case WM_MOVE:
            saved_window_posX = (int16_t)LoWord((uint64_t)msg.lParam);
            saved_window_posY = (int16_t)HiWord((uint64_t)msg.lParam);
            break;
        case WM_MOUSEMOVE:
            Mouse_Move(msg.lParam);
            break;
        case WM_LBUTTONDOWN: {
            UpdateMouseCursor();
            const int now = Now();
            const int x = (int16_t)LoWord((uint64_t)msg.lParam), y = (int16_t)HiWord((uint64_t)msg.lParam);
            const bool second = Second_Press_Across_A_Load(now, x, y);
            last_press_at = now;
            last_press_x = x;
            last_press_y = y;
            any_press = true;
            press_before_load = second; // a third press of the same burst is its part too
            // A press made while the field was loading was made at what the screen showed
            // then: the page that led here, or the black of the load.
            const bool unseen_field = game_mode == MODE_WALK && load_unseen;
            if (!next_scene && !second && !unseen_field) {
                mouseleft = true;
                click_unseen = true;
                click_release_held = false;
            }
            break;
        }
        case WM_LBUTTONUP:
            if (click_unseen)
                click_release_held = true;
            else
                mouseleft = false;
            UpdateMouseCursor();
            break;
        case WM_RBUTTONDOWN:
            mouseright = true;
            if (!lock_player && !player_in_water &&
                !(current_weapon != -1 && current_weapon < 16 && player_inv[current_weapon] == 29))
                Reload_Gun();
            break;
        case WM_RBUTTONUP:
            mouseright = false;
            break;
        case WM_MBUTTONDOWN:
            mousemiddle = true;
            break;
        case WM_MBUTTONUP:
            mousemiddle = false;
            break;
        case WM_MOUSEWHEEL: {
            int16_t delta = (int16_t)HiWord(msg.wParam);
            if (delta > 0) mousewheel = 1;
            if (delta < 0) mousewheel = 2;
            break;
        }
        default:
            break;
    }
    return DefWindowProc(msg);
}
