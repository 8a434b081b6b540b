#include "content/compiler/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "common/bubble_place.h"
#include "common/codes.h"
#include "common/fire_reach.h"
#include "common/hud_place.h"
#include "common/view_place.h"
#include "content/compiler/arrival_view.h"
#include "content/compiler/contracts.h"
#include "content/compiler/player_needs.h"
#include "content/area_table.h"
#include "content/compiler/walk_grid.h"
#include "content/maps/terrain.h"

namespace compiler {

namespace {

using writers::ObjectRec;
using writers::SceneFiles;

struct Rect {
    float x0, y0, x1, y1; // view units, y up
    float W() const { return x1 - x0; }
    float H() const { return y1 - y0; }
};

constexpr float kSlack = 0.004f; // what a line of pixels at 1280 x 800 is worth

bool Overlap(const Rect& a, const Rect& b, float slack = kSlack) {
    return a.x0 < b.x1 - slack && b.x0 < a.x1 - slack && a.y0 < b.y1 - slack && b.y0 < a.y1 - slack;
}
bool Inside(const Rect& in, const Rect& out, float slack = kSlack) {
    return in.x0 >= out.x0 - slack && in.x1 <= out.x1 + slack && in.y0 >= out.y0 - slack && in.y1 <= out.y1 + slack;
}
// Crosses the edge of `r`: neither inside it nor clear of it.
bool Straddles(const Rect& a, const Rect& r) { return Overlap(a, r) && !Inside(a, r); }

std::string Num(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}
std::string Box_Text(const Rect& r) {
    return "x " + Num(r.x0) + " to " + Num(r.x1) + ", y " + Num(r.y0) + " to " + Num(r.y1);
}
std::string Mode_Name(const Screen_Mode& m) { return std::to_string(m.width) + "x" + std::to_string(m.height); }

// The wide screens move one object of many scenes of episodes 0 and 1 right by 0.2 (five of
// scene 1/25): the scene loader's shift for the screen's extra width.
std::vector<int> Wide_Shifted(int e, int s) {
    if (e == 0) return s == 18 ? std::vector<int>{4} : std::vector<int>{};
    if (e != 1) return {};
    if (s == 25) return {9, 10, 11, 13, 37};
    struct Run {
        int first, last, object;
    };
    static const Run runs[] = {
        {18, 18, 1},   {24, 24, 1},   {26, 26, 1},   {52, 52, 1},   {54, 54, 1},   {118, 121, 1}, {124, 124, 1},
        {138, 142, 1}, {7, 7, 2},     {30, 30, 2},   {35, 35, 2},   {51, 51, 2},   {56, 59, 2},   {62, 64, 2},
        {66, 67, 2},   {75, 75, 2},   {80, 80, 2},   {82, 82, 2},   {85, 85, 2},   {88, 89, 2},   {94, 94, 2},
        {99, 110, 2},  {117, 117, 2}, {123, 123, 2}, {143, 144, 2}, {50, 50, 3},   {55, 55, 3},   {84, 84, 3},
        {87, 87, 3},   {90, 90, 3},   {47, 47, 4},   {111, 111, 4}, {0, 3, 7},     {5, 5, 7},     {17, 17, 7},
        {27, 27, 7},   {29, 29, 7},   {37, 38, 7},   {45, 46, 7},   {49, 49, 7},   {60, 60, 7},   {65, 65, 7},
        {68, 68, 7},   {72, 72, 7},   {74, 74, 7},   {76, 78, 7},   {81, 81, 7},   {83, 83, 7},   {86, 86, 7},
        {91, 91, 7},   {122, 122, 7}, {34, 34, 8},   {39, 39, 8},   {43, 44, 8},   {92, 93, 8},   {15, 15, 9},
        {40, 42, 10},
    };
    for (const Run& r : runs)
        if (s >= r.first && s <= r.last) return {r.object};
    return {};
}

// The caption box a hover shows: its size code (0 one short line, 1 one or two lines, 2
// three, 4 five; -1 no caption) and its side of the pointer (true: to the right).
struct Caption_Box {
    int code;
    bool right;
};
constexpr Caption_Box NO_CAPTION{-1, false};

// The front end's own buttons by their type; nullopt for a type that shows no caption.
std::optional<Caption_Box> Front_Caption(int type) {
    switch (type) {
        case fe_type::BACK1: case FE_SKIP: return Caption_Box{0, false};
        case fe_type::SINGLE: return Caption_Box{1, false};
        case fe_type::MULTI: case FE_FLAME: case FE_MUSIC: case FE_OPTION_CREATE: case FE_INCREASE:
        case FE_DECREASE: return Caption_Box{1, true};
        case FE_VERSION1: return Caption_Box{2, true};
        case fe_type::QUIT_GAME: case fe_type::FILE: case FE_DELETE: case FE_OPTIONS: case FE_START: case FE_ACCEPT:
        case FE_DECLINE: case FE_RIFLE: case FE_MGUN: case FE_TEXT: case FE_CREATE: case FE_FILE_CREATE:
        case FE_FILE_DELETE: case FE_BACK: case FE_SFX: case FE_HIT: case FE_STICK: case FE_CREDITS:
            return Caption_Box{0, true};
        default: return std::nullopt;
    }
}

// Buttons the scene scripts hover whose caption box differs from the scripts' usual one
// (one line at the pointer's left, as on every skip and briefing button).
struct Script_Caption {
    int episode, scene, object;
    Caption_Box box;
};
constexpr Script_Caption SCRIPT_CAPTIONS[] = {
    // The options: the depth and window choices' two-line captions, the sizes' one line.
    {0, 6, 13, {1, true}}, {0, 6, 20, {1, true}}, {0, 6, 21, {1, true}}, {0, 6, 22, {1, true}},
    {0, 6, 29, {1, true}}, {0, 6, 30, {1, true}}, {0, 6, 25, {0, true}}, {0, 6, 26, {0, true}},
    {0, 6, 34, {0, true}},
    // The perks: the heart chain's three lines, the others' five.
    {1, 141, 6, {2, true}}, {1, 141, 9, {4, true}}, {1, 141, 10, {4, true}}, {1, 141, 7, {4, true}},
    {1, 141, 11, {4, true}}, {1, 141, 12, {4, true}}, {1, 141, 8, {4, true}}, {1, 141, 13, {4, true}},
    {1, 141, 14, {4, true}},
    // The pause page's two buttons.
    {1, 53, 0, {1, true}}, {1, 53, 2, {1, true}},
    // The card table shows no captions.
    {1, 4, 0, NO_CAPTION}, {1, 4, 4, NO_CAPTION}, {1, 4, 19, NO_CAPTION}, {1, 4, 20, NO_CAPTION},
    // The shop's buy, return, sell and upgrade, in both shops.
    {1, 7, 0, {0, true}}, {1, 7, 2, {1, false}}, {1, 7, 3, {0, true}}, {1, 7, 4, {1, true}},
    {1, 30, 0, {0, true}}, {1, 30, 2, {1, false}}, {1, 30, 3, {0, true}}, {1, 30, 4, {1, true}},
    // The tent: leave, back to the last mission, the medal box, the albums, sleep, the record.
    {1, 25, 13, {0, false}}, {1, 25, 35, {1, false}}, {1, 25, 5, {0, true}}, {1, 25, 36, {1, true}},
    {1, 25, 6, {0, true}}, {1, 25, 7, {1, false}},
    // The tunnels: the camp, the three destinations (the third's caption at the left), the
    // three networks.
    {1, 31, 4, {0, true}}, {1, 31, 5, {1, true}}, {1, 31, 6, {1, true}}, {1, 31, 7, {1, false}},
    {1, 31, 10, {1, true}}, {1, 31, 11, {1, true}}, {1, 31, 12, {1, true}},
    // The albums' and the medal box's page buttons.
    {1, 18, 16, {1, true}}, {1, 18, 17, {1, true}}, {1, 18, 18, {1, true}},
    {1, 24, 15, {1, true}}, {1, 24, 16, {1, true}}, {1, 24, 17, {1, true}},
};

// Where the caption box of a hover at view point (mx, my) lies: the text starts 0.3 left of
// the pointer, or 0.15 right of it; the box 0.04 left of the text, 0.12 below the line, as
// tall as the size code makes it for glyphs `glyph_h` high, as wide as the HUD's tooltip box.
Rect Caption_Rect(float mx, float my, Caption_Box c, float glyph_h, float box_w) {
    const float x = mx + (c.right ? 0.45f : 0.0f) - 0.3f;
    float y = my - 0.12f, h = 6 * glyph_h;
    if (c.code == 0) {
        y += 0.075f;
        h = 3 * glyph_h;
    } else if (c.code == 2) {
        y -= 0.06f;
        h = 8 * glyph_h;
    } else if (c.code == 4) {
        y -= 0.1f;
        h = 13 * glyph_h;
    }
    return Rect{x - 0.04f, y, x - 0.04f + box_w, y + h};
}

// The caption's box kept clear of the button it names, as the game keeps it: where the box at
// the pointer lies over the button (as drawn or as hovered), it moves beside the button on the
// caption's own side, else on the other side, else above it, else below it, whichever first
// lies whole in the view (a hundredth in from its edges).
Rect Clear_Of_Button(const Rect& tip, const Rect& button, bool right, const Rect& view) {
    if (!Overlap(tip, button, 0.0f)) return tip;
    const float gap = 0.01f;
    const Rect inner{view.x0 + gap, view.y0 + gap, view.x1 - gap, view.y1 - gap};
    const float to_right = button.x1 + gap - tip.x0, to_left = button.x0 - gap - tip.x1;
    const float up = button.y1 + gap - tip.y0, down = button.y0 - gap - tip.y1;
    const float moves[4][2] = {{right ? to_right : to_left, 0.0f}, {right ? to_left : to_right, 0.0f}, {0.0f, up},
                               {0.0f, down}};
    for (const auto& mv : moves) {
        const Rect t{tip.x0 + mv[0], tip.y0 + mv[1], tip.x1 + mv[0], tip.y1 + mv[1]};
        if (Inside(t, inner, 0.0f)) return t;
    }
    return tip;
}

// Pictures that a script moves across the view as a whole (pans and scrolls): the place of
// object `object` after the move, by which the view must still be covered.
struct Move {
    int episode, scene, object;
    float dx, dy;
};
constexpr Move MOVES[] = {
    {0, 11, 2, 5.4f, 0}, // the front's panorama pans right for twelve seconds
    {0, 12, 2, 5.4f, 0},
};

struct Scene_View {
    int e, s;
    const SceneFiles& f;
    const Facts_Lookup& facts;
    std::vector<Layout_Fault>& out;

    void Fault(int object, const std::string& what) { out.push_back(Layout_Fault{e, s, object, what}); }

    const painters::Picture_Facts* Facts(const ObjectRec& o) const {
        if (o.id < 0 || o.id >= (int)f.textures.size()) return nullptr;
        return facts ? facts(f.textures[o.id].name) : nullptr;
    }
    bool Shown(const ObjectRec& o) const {
        // A mission offer's accept and decline wait hidden until the offer is made.
        const bool offer = f.header.game_mode == gmode::front && (o.type == FE_ACCEPT || o.type == FE_DECLINE);
        return (o.alpha != 0.0f || offer) && !(o.mouseover != 0 && o.type != 11) && o.width > 0 && o.height > 0;
    }
    bool Plain(const ObjectRec& o) const {
        if (o.id < 0 || o.id >= (int)f.textures.size()) return false;
        const int k = f.textures[o.id].kind;
        return k == 0 || k == 2;
    }
    bool Whole_Picture(const ObjectRec& o) const {
        const float u0 = std::min({o.u[0], o.u[1], o.u[2], o.u[3]}), u1 = std::max({o.u[0], o.u[1], o.u[2], o.u[3]});
        const float v0 = std::min({o.v[0], o.v[1], o.v[2], o.v[3]}), v1 = std::max({o.v[0], o.v[1], o.v[2], o.v[3]});
        return u0 == 0 && v0 == 0 && u1 == 1 && v1 == 1;
    }
    // Object i's drawn rectangle in view units in mode m with the camera at (0, cam_y).
    Rect Drawn(int i, const Screen_Mode& m, float cam_y) const {
        const ObjectRec& o = f.objects[i];
        float dx = 0;
        if (m.mode != 0)
            for (int k : Wide_Shifted(e, s))
                if (k == i) dx = 0.2f;
        return Rect{o.x + dx, o.y + cam_y, o.x + o.width + dx, o.y + o.height + cam_y};
    }
    // Its hover box (the collision box).
    Rect Box(int i, const Screen_Mode& m, float cam_y) const {
        const ObjectRec& o = f.objects[i];
        const Rect d = Drawn(i, m, cam_y);
        return Rect{o.w + (d.x0 - o.x), o.z + cam_y, o.w + (d.x0 - o.x) + o.box_width, o.z + cam_y + o.box_height};
    }
    // A box of a picture (fractions, y from the top) in view units.
    static Rect Part(const Rect& d, const painters::Frac_Rect& fr) {
        return Rect{d.x0 + (float)fr.x0 * d.W(), d.y1 - (float)fr.y1 * d.H(), d.x0 + (float)fr.x1 * d.W(),
                    d.y1 - (float)fr.y0 * d.H()};
    }
    static Rect View(const Screen_Mode& m) { return Rect{-m.zoom, -m.zoom * m.ratio, m.zoom, m.zoom * m.ratio}; }

    // The view's camera heights: a page with a title point glides from 1.5 above to it.
    std::vector<float> Cameras() const {
        for (const writers::Point& p : f.points)
            if (p.c1 == TITLE_PNT) return {-1.5f, -p.y};
        return {0.0f};
    }

    // A picture across the whole view on an object the wide screens move right (they move
    // one object of many pages, meant for its skip button) would leave a gap on the left.
    void Wide_Shifted_Pictures() {
        for (int i : Wide_Shifted(e, s))
            if (i < (int)f.objects.size() && Shown(f.objects[i]) && f.objects[i].width >= 2.0f)
                Fault(i, "the wide screens move this object 0.2 to the right, and it is a picture across the whole "
                         "view: give the picture another object");
    }

    void Coverage() {
        for (const Screen_Mode& m : Screen_Modes())
            for (float cam : Cameras())
                for (bool moved : {false, true}) {
                    std::vector<Rect> cover;
                    bool any_move = false;
                    for (int i = 0; i < (int)f.objects.size(); ++i) {
                        const ObjectRec& o = f.objects[i];
                        if (!Shown(o) || !Plain(o)) continue;
                        Rect d = Drawn(i, m, cam);
                        if (moved)
                            for (const Move& mv : MOVES)
                                if (mv.episode == e && mv.scene == s && mv.object == i) {
                                    d = Rect{d.x0 + mv.dx, d.y0 + mv.dy, d.x1 + mv.dx, d.y1 + mv.dy};
                                    any_move = true;
                                }
                        cover.push_back(d);
                    }
                    if (moved && !any_move) continue;
                    const Rect v = View(m);
                    Rect hole{1e9f, 1e9f, -1e9f, -1e9f};
                    const float step = 0.02f;
                    for (float y = v.y0 + 0.002f; y <= v.y1 - 0.002f + 1e-4f; y += step)
                        for (float x = v.x0 + 0.002f; x <= v.x1 - 0.002f + 1e-4f; x += step) {
                            bool in = false;
                            for (const Rect& c : cover)
                                if (x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1) {
                                    in = true;
                                    break;
                                }
                            if (in) continue;
                            hole.x0 = std::min(hole.x0, x);
                            hole.x1 = std::max(hole.x1, x);
                            hole.y0 = std::min(hole.y0, y);
                            hole.y1 = std::max(hole.y1, y);
                        }
                    if (hole.x0 <= hole.x1) {
                        std::string when = moved ? " once its panorama has panned" : "";
                        if (cam != 0.0f) when += cam < -1.0f ? " as its glide starts" : " where its glide ends";
                        Fault(-1, "at " + Mode_Name(m) + when + " no backdrop covers the view at " + Box_Text(hole));
                        return;
                    }
                }
    }

    struct Words {
        int object;
        Rect r;
        std::string text;
    };

    std::string Label(int i) const {
        const painters::Picture_Facts* p = Facts(f.objects[i]);
        if (p && !p->words.empty()) return "'" + p->words.front().text + "'";
        return f.objects[i].id >= 0 && f.objects[i].id < (int)f.textures.size() ? f.textures[f.objects[i].id].name : "";
    }

    void Words_And_Buttons() {
        for (const Screen_Mode& m : Screen_Modes()) {
            const float cam = Cameras().back();
            const Rect view = View(m);
            std::vector<Words> words;
            std::vector<int> buttons;
            std::optional<Rect> board;
            int board_object = -1;
            for (int i = 0; i < (int)f.objects.size(); ++i) {
                const ObjectRec& o = f.objects[i];
                if (!Shown(o)) continue;
                const painters::Picture_Facts* p = Facts(o);
                // The front end's own buttons (the save slots, say) need not be painted as buttons.
                bool front_button = f.header.game_mode == gmode::front && o.type != 0 && Front_Caption(o.type);
                for (const Script_Caption& c : SCRIPT_CAPTIONS)
                    front_button = front_button || (c.episode == e && c.scene == s && c.object == i && c.box.code >= 0);
                if (!p && !front_button) continue;
                const Rect d = Drawn(i, m, cam);
                if (front_button || p->button) {
                    buttons.push_back(i);
                    continue;
                }
                if (!Whole_Picture(o)) continue;
                for (const auto& w : p->words) words.push_back(Words{i, Part(d, w.box), w.text});
                if (p->has_board && !board) {
                    board = Part(d, p->board);
                    board_object = i;
                }
            }
            const std::string at = " at " + Mode_Name(m);
            // A picture standing on a backdrop's title (also one a script shows later, hidden
            // at first) hides its letters.
            for (int i = 0; i < (int)f.objects.size(); ++i) {
                const ObjectRec& o = f.objects[i];
                if (o.alpha == 0.0f || o.width <= 0 || o.height <= 0 || o.width >= 2.0f || Plain(o)) continue;
                if (std::find(buttons.begin(), buttons.end(), i) != buttons.end()) continue;
                const Rect d = Drawn(i, m, cam);
                for (const Words& w : words)
                    if (w.object != i && f.objects[w.object].width >= 2.0f && Overlap(d, w.r))
                        Fault(i, "the picture " + Label(i) + " lies over the title '" + w.text + "' of object " +
                                     std::to_string(w.object) + at);
            }
            for (size_t a = 0; a < words.size(); ++a)
                for (size_t b = a + 1; b < words.size(); ++b)
                    if (words[a].object != words[b].object && Overlap(words[a].r, words[b].r))
                        Fault(words[b].object, "its words '" + words[b].text + "' overlap the words '" + words[a].text +
                                                   "' of object " + std::to_string(words[a].object) + at);
            for (int i : buttons) {
                const Rect d = Drawn(i, m, cam);
                for (const Words& w : words)
                    if (Overlap(d, w.r))
                        Fault(i, "the button " + Label(i) + " covers the words '" + w.text + "' of object " +
                                     std::to_string(w.object) + at);
                if (!Inside(d, view)) Fault(i, "the button " + Label(i) + " reaches out of the view" + at);
                else if (board && Straddles(d, *board))
                    Fault(i, "the button " + Label(i) + " crosses the edge of the board of object " +
                                 std::to_string(board_object) + at + " (" + Box_Text(d) + ")");
                const std::optional<Caption_Box> c = Caption_Of(i);
                if (!c || c->code < 0) continue;
                const Rect b = Box(i, m, cam);
                // The front pages' hover keeps a button's caption clear of it; the scripts place
                // their captions (the camp screens', the cut-scenes') at the pointer.
                const bool kept_clear = f.header.game_mode == gmode::front && f.objects[i].type != 0 && !By_Script(i);
                const Rect named{std::min(b.x0, d.x0), std::min(b.y0, d.y0), std::max(b.x1, d.x1), std::max(b.y1, d.y1)};
                auto placed = [&](const Rect& at_pointer) {
                    return kept_clear ? Clear_Of_Button(at_pointer, named, c->right, view) : at_pointer;
                };
                const float mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
                const Rect tip =
                    placed(Caption_Rect(mx, my, *c, f.header.game_mode == gmode::cine ? 0.04f : 0.03f, Tooltip_Width()));
                if (!Inside(tip, view))
                    Fault(i, "the tooltip of the button " + Label(i) + " reaches out of the view" + at + " (" +
                                 Box_Text(tip) + ")");
                else if (board && Inside(d, *board) && !Inside(tip, *board))
                    Fault(i, "the tooltip of the button " + Label(i) + " crosses the edge of the board of object " +
                                 std::to_string(board_object) + at);
                // The pointer rests anywhere on a button: the tooltip is placed for a grid of
                // pointer places over its hover box, from edge to edge.
                const float glyph_h = f.header.game_mode == gmode::cine ? 0.04f : 0.03f;
                struct Rest {
                    float fx, fy;
                };
                static constexpr Rest rests[] = {{0.5f, 0.5f},  {0.5f, 0.25f},  {0.5f, 0.75f},
                                                 {0.1f, 0.25f}, {0.1f, 0.5f},   {0.1f, 0.75f},
                                                 {0.9f, 0.25f}, {0.9f, 0.5f},   {0.9f, 0.75f}};
                auto tip_at = [&](const Rest& r) {
                    return placed(Caption_Rect(b.x0 + r.fx * b.W(), b.y0 + r.fy * b.H(), *c, glyph_h, Tooltip_Width()));
                };
                // Over its own button the tooltip leaves the pointer in sight and, while the
                // pointer rests in the middle of the button (high, low or half way up), all of
                // the button's caption and most of its picture: the player sees what he is
                // about to click.
                const Rect pointer{mx - Pointer_Half(), my - Pointer_Half(), mx + Pointer_Half(), my + Pointer_Half()};
                const painters::Picture_Facts* own = Facts(f.objects[i]);
                if (Overlap(tip, pointer, 0.0f))
                    Fault(i, "the tooltip of the button " + Label(i) + " covers the pointer over it" + at + " (" +
                                 Box_Text(tip) + ")");
                else
                    for (int k = 0; k < 3; ++k) {
                        const Rect t = tip_at(rests[k]);
                        bool hidden = false;
                        if (own)
                            for (const auto& w : own->words)
                                if (Overlap(t, Part(d, w.box))) {
                                    Fault(i, "the tooltip of the button " + Label(i) +
                                                 " hides the button's own caption" + at + " (" + Box_Text(t) + ")");
                                    hidden = true;
                                    break;
                                }
                        if (!hidden && Covered_Part(t, d) > 0.5f) {
                            Fault(i, "the tooltip of the button " + Label(i) + " hides the button itself" + at + " (" +
                                         Box_Text(t) + ")");
                            hidden = true;
                        }
                        if (hidden) break;
                    }
                // While an offer's accept and decline are shown the skip button is not.
                auto offer = [&](int k) { return f.objects[k].type == FE_ACCEPT || f.objects[k].type == FE_DECLINE; };
                auto skip = [&](int k) { return f.objects[k].type == FE_SKIP; };
                for (int j : buttons) {
                    if (j == i || (offer(i) && skip(j)) || (skip(i) && offer(j))) continue;
                    for (const Rest& r : rests)
                        if (Overlap(tip_at(r), Drawn(j, m, cam))) {
                            Fault(i, "the tooltip of the button " + Label(i) + " hides the button " + Label(j) +
                                         " (object " + std::to_string(j) + ")" + at);
                            break;
                        }
                }
            }
        }
    }

    bool By_Script(int i) const {
        for (const Script_Caption& c : SCRIPT_CAPTIONS)
            if (c.episode == e && c.scene == s && c.object == i) return true;
        return false;
    }

    std::optional<Caption_Box> Caption_Of(int i) const {
        for (const Script_Caption& c : SCRIPT_CAPTIONS)
            if (c.episode == e && c.scene == s && c.object == i) return c.box;
        const int type = f.objects[i].type;
        if (f.header.game_mode != gmode::front || type == 0) return Caption_Box{1, false};
        return Front_Caption(type);
    }

    // Half the pointer's picture, which the HUD centres on the mouse.
    static float Pointer_Half() {
        static const float h = writers::Hud_Layout()[1].width / 2;
        return h;
    }
    // The share of `r` that `over` covers.
    static float Covered_Part(const Rect& over, const Rect& r) {
        const float w = std::min(over.x1, r.x1) - std::max(over.x0, r.x0);
        const float h = std::min(over.y1, r.y1) - std::max(over.y0, r.y0);
        return w <= 0 || h <= 0 || r.W() <= 0 || r.H() <= 0 ? 0.0f : w * h / (r.W() * r.H());
    }

    static float Tooltip_Width() {
        static const float w = writers::Hud_Layout()[6].width;
        return w;
    }

    // The shooting gallery's frame along the foot (object 0) and what it holds: the rounds
    // left (17, 18), the face's frame and the face (19, 20) and the life bar (21).
    void Gallery_Frame() {
        if (f.objects.size() < 22) return;
        const ObjectRec& frame = f.objects[0];
        if (frame.id < 0 || frame.id >= (int)f.textures.size() || f.textures[frame.id].name != "Data/front/gallery_panel")
            return;
        for (const Screen_Mode& m : Screen_Modes()) {
            const Rect view = View(m), d = Drawn(0, m, 0);
            // The frame as seen: its inside, or the screen's edge where the view cuts it.
            const float in = 0.02f;
            const Rect seen{std::max(d.x0, view.x0) + in, std::max(d.y0, view.y0), std::min(d.x1, view.x1) - in,
                            std::min(d.y1, view.y1)};
            for (int i = 17; i <= 21; ++i)
                if (Shown(f.objects[i]) && !Inside(Drawn(i, m, 0), seen))
                    Fault(i, "the HUD item lies outside its frame (object 0) at " + Mode_Name(m) + " (" +
                                 Box_Text(Drawn(i, m, 0)) + " in " + Box_Text(seen) + ")");
        }
    }

    // A conversation's two speech boxes (objects 3 and 4) hold the lines the game writes in
    // them: every line starts at x -0.2 (glyphs 0.016 wide, each letter 1.8 glyphs plus 0.005
    // along), the upper one's first line at y 0.56, the lower one's at 0.0, a line 0.048 high
    // and 0.098 below the one before. The lines break where their text says, at most 20
    // letters and five lines to a speech. A box much wider on the left than its text would
    // leave its lines standing in its right half.
    void Speech_Boxes() {
        constexpr float kGlyph = 0.016f, kHeight = 0.048f, kStep = 0.048f + 0.05f;
        constexpr int kLetters = 20, kLines = 5;
        constexpr float kFrame = 0.02f, kLeftRoom = 0.08f;
        const float x0 = -0.2f - 1.5f * kGlyph, x1 = x0 + kLetters * (1.8f * kGlyph + 0.005f);
        const float first_line[] = {0.56f, 0.0f};
        for (int k = 0; k < 2; ++k) {
            const int i = 3 + k;
            if (i >= (int)f.objects.size()) return;
            const ObjectRec& o = f.objects[i];
            if (o.id < 0 || o.id >= (int)f.textures.size() || f.textures[o.id].name != "Data/front/talk_box") continue;
            const Rect text{x0, first_line[k] - (kLines - 1) * kStep - kHeight, x1, first_line[k] + kHeight};
            const Rect box{o.x + kFrame, o.y + kFrame, o.x + o.width - kFrame, o.y + o.height - kFrame};
            if (!Inside(text, box))
                Fault(i, "the speech box (" + Box_Text(box) + " inside its frame) does not hold the lines written in it (" +
                             Box_Text(text) + ")");
            else if (box.x0 < text.x0 - kLeftRoom)
                Fault(i, "the speech box reaches " + Num(text.x0 - box.x0) +
                             " left of its lines, which stand in its right part");
        }
    }

    // No arrival point of a walk scene lies under a prop: a fixed object the player would
    // stand in, or one drawn among or over the figures.
    void Arrivals() {
        if (!f.has_map) return;
        const float sx = f.map.width * 0.05f, sy = f.map.height * 0.05f;
        auto cell = [](float v, float start) { return (int)((v + start) * 10); };
        for (int p = 0; p < (int)f.points.size(); ++p) {
            const writers::Point& pt = f.points[p];
            if (pt.c1 != CAM_P1) continue;
            const int pc = cell(pt.x, sx), pr = cell(pt.y, sy);
            for (int i = 0; i < (int)f.objects.size(); ++i) {
                const ObjectRec& o = f.objects[i];
                if (o.alpha == 0.0f || (o.type != OBJ && o.type != DOR)) continue;
                const bool fixed = o.grab_switch != 0 && o.sector_action != 10;
                if (!fixed && o.priority > 3) continue;
                if (pc >= cell(o.w, sx) && pc <= cell(o.w + o.box_width, sx) && pr >= cell(o.z, sy) &&
                    pr <= cell(o.z + o.box_height, sy))
                    Fault(i, "the arrival point " + std::to_string(p) + " (" + Num(pt.x) + ", " + Num(pt.y) +
                                 ") lies under this prop");
            }
        }
    }
};

// The walk HUD's frames, by their indices in the HUD layout (the roles the game's code gives
// them): the main bar at the foot on the left, the ammunition panel at the foot on the right,
// the inventory's tray. Every item a level shows lies on one of them in every screen mode,
// except the quit button, which stands by itself beside the tray and must lie in the view.
constexpr int HUD_MAIN_BAR = 0, HUD_AMMO_PANEL = 49, HUD_TRAY = 50, HUD_AMMO_ANCHOR = 30;
constexpr int HUD_FRAME_ITEMS[] = {HUD_MAIN_BAR, HUD_AMMO_PANEL, HUD_TRAY};
// The items the scene loader shows on a level (a walk scene of type BLK), less the pointer,
// and the items that hold others on their own frame: the weapon's icon lies in its frame.
constexpr int HUD_LEVEL_ITEMS[] = {0, 3, 4, 5, 7, 8, 9, 10, 29, 30, 33, 36, 38, 46, 49, 50};
struct Hud_Frame {
    int item, frame;
};
constexpr Hud_Frame HUD_FRAMES[] = {{36, 33}, {38, 30}};
// The quit button and the inventory's sixteen slots: a click on a slot that the button's box
// reached would leave the game instead of using the item. The slots are shown only while
// they hold something, so the tray must mark where they are.
constexpr int HUD_QUIT_BUTTON = 46, HUD_FIRST_SLOT = 11, HUD_SLOTS = 16;
// The speech bubble (the message panel) and the target arrow.
constexpr int HUD_BUBBLE = 2, HUD_ARROW = 56;
// From the first item the layout does not give a role (58), an item the layout shows is drawn
// on every walk scene: it needs a frame too.
constexpr int HUD_FREE_ITEMS = 58;

// The walk HUD's items where the scene loader puts them in screen mode `mode`.
void Shift_Hud(std::vector<ObjectRec>& h, int mode) {
    hud_place::Shift_Walk_Hud(mode, [&](int i, float dx, float dy) {
        if (i < 0 || i >= (int)h.size()) return;
        h[i].x += dx;
        h[i].w += dx;
        h[i].y += dy;
        h[i].z += dy;
    });
}

// Each fault once (a fault of every screen mode is told for the first).
std::vector<Layout_Fault> Unique(const std::vector<Layout_Fault>& in) {
    std::vector<Layout_Fault> out;
    for (const Layout_Fault& f : in) {
        bool seen = false;
        for (const Layout_Fault& g : out) seen = seen || (g.object == f.object && g.what == f.what);
        if (!seen) out.push_back(f);
    }
    return out;
}

// A walk arrival whose view, in some screen mode, holds nothing but open ground: told once
// per arrival point, for the first such mode.
void Plain_Arrivals(int e, int s, const SceneFiles& f, std::vector<Layout_Fault>& out) {
    std::vector<int> told;
    for (const Arrival_View& v : Arrival_Views(f)) {
        if (!v.Plain() || std::find(told.begin(), told.end(), v.point) != told.end()) continue;
        told.push_back(v.point);
        const Screen_Mode& m = Screen_Modes()[v.mode];
        out.push_back(Layout_Fault{e, s, -1,
                                   "the view from the arrival point " + std::to_string(v.point) + " at " + Mode_Name(m) +
                                       " shows only ground (" + std::to_string(v.places) + " of " +
                                       std::to_string(v.cells) + " cells show a place, " + std::to_string(v.props) +
                                       " props; dressed is " + std::to_string(kDressedPercent) + " per cent)"});
    }
}

// The walk HUD's panels as a player sees them in screen mode `m` (view units): the main bar
// with what stands out of it, the ammunition panel, the inventory's tray and the quit button.
std::vector<Rect> Hud_Panels(const Screen_Mode& m) {
    const std::vector<ObjectRec> h = Walk_Hud(m.mode);
    std::vector<Rect> out;
    for (int i : {HUD_MAIN_BAR, 3, 29, 33, HUD_QUIT_BUTTON, HUD_AMMO_PANEL, HUD_TRAY})
        if (h[i].width > 0 && h[i].height > 0)
            out.push_back(Rect{h[i].x, h[i].y, h[i].x + h[i].width, h[i].y + h[i].height});
    return out;
}

// What a player sees of a walk map in screen mode `m`: the view round the camera's centre
// (view units, y up) and the HUD's panels over it.
struct Walk_View {
    Rect view;
    std::vector<Rect> panels;
};
Walk_View Walk_View_In(const Screen_Mode& m) {
    const float zw = m.Walk_Zoom(), zh = zw * m.ratio;
    return Walk_View{Rect{-zw, -zh, zw, zh}, Hud_Panels(m)};
}

// The share of `r` that the panels cover, of what of it lies in the view (0 when none does).
float Covered_Share(const Rect& r, const Rect& view, const std::vector<Rect>& panels) {
    const Rect seen{std::max(r.x0, view.x0), std::max(r.y0, view.y0), std::min(r.x1, view.x1), std::min(r.y1, view.y1)};
    if (seen.W() <= 0 || seen.H() <= 0) return 0.0f;
    bool touched = false;
    for (const Rect& p : panels) touched = touched || Overlap(seen, p, 0.0f);
    if (!touched) return 0.0f;
    // The panels do not overlap one another by more than a frame's rim, so a sample grid
    // counts what they cover.
    constexpr int kSteps = 24;
    int covered = 0;
    for (int a = 0; a < kSteps; ++a)
        for (int b = 0; b < kSteps; ++b) {
            const float x = seen.x0 + (a + 0.5f) * seen.W() / kSteps, y = seen.y0 + (b + 0.5f) * seen.H() / kSteps;
            for (const Rect& p : panels)
                if (x > p.x0 && x < p.x1 && y > p.y0 && y < p.y1) {
                    ++covered;
                    break;
                }
        }
    return (float)covered / (kSteps * kSteps);
}

// The share of the whole of `r` that the panels cover: what lies beyond the view's edge is not
// the panels' doing (0 when none of it is in the view).
float Whole_Covered_Share(const Rect& r, const Rect& view, const std::vector<Rect>& panels) {
    const Rect seen{std::max(r.x0, view.x0), std::max(r.y0, view.y0), std::min(r.x1, view.x1), std::min(r.y1, view.y1)};
    if (seen.W() <= 0 || seen.H() <= 0) return 0.0f;
    return Covered_Share(r, view, panels) * seen.W() * seen.H() / (r.W() * r.H());
}

// The share of a thing (of its picture, or of where the pointer picks it) that a HUD panel may
// cover before a player takes it for hidden.
constexpr float kHiddenShare = 0.25f;

// The caption the HUD shows over an exit, by the place it leads to (its sector): two lines for
// the two-word names, none for the places without a name; at the pointer's right when the
// exit's `sector_action` is set, else at its left.
std::optional<Caption_Box> Exit_Caption(const ObjectRec& o) {
    static constexpr int unnamed[] = {13, 14, 24, 26, 27, 47, 48};
    static constexpr int two_lines[] = {1, 9, 28, 34, 39, 40, 41, 42, 45, 50, 58, 59, 72,
                                        73, 74, 75, 76, 77, 78, 79, 80, 82};
    if (o.sector < 0 || o.sector > 82 || std::count(std::begin(unnamed), std::end(unnamed), o.sector)) return std::nullopt;
    const bool two = std::count(std::begin(two_lines), std::end(two_lines), o.sector) != 0;
    return Caption_Box{two ? 1 : 0, o.sector_action != 0};
}

// The objects a scene's story needs a player to find (sorted): every exit, the people, boards
// and switches he walks up to, what a mission has him destroy, what the description marks.
std::vector<int> Needed_Here(int e, int s, const SceneFiles& f) {
    std::vector<int> needed = Rows(e, s, Expect::touch);
    for (int i : Rows(e, s, Expect::destroy)) needed.push_back(i);
    for (int i : f.story_objects) needed.push_back(i);
    for (int i = 0; i < (int)f.objects.size(); ++i) {
        const ObjectRec& o = f.objects[i];
        if (o.type == TRI || o.type == LAD || (o.type == OBJ && o.score > 0 && Acting_Kind(o.sector_action)))
            needed.push_back(i);
    }
    std::sort(needed.begin(), needed.end());
    needed.erase(std::unique(needed.begin(), needed.end()), needed.end());
    return needed;
}

// What a scene's story needs a player to find where he arrives: every exit, the people,
// boards and switches he walks up to, what a mission has him destroy and what the scene's
// description marks as its story's (`story=1`). In every screen
// mode, from every arrival point (the view on him, the pointer at its middle), none of them
// that shows in the view lies under a HUD panel: there a player neither sees it nor can
// click it (the panels take the clicks). Told once per object, for the first arrival and
// mode that hide it.
void Story_Under_Hud(int e, int s, const SceneFiles& f, std::vector<Layout_Fault>& out) {
    if (!f.has_map) return;
    const std::vector<int> needed = Needed_Here(e, s, f);
    std::vector<int> told;
    for (int m = 0; m < (int)Screen_Modes().size(); ++m) {
        const Screen_Mode& mode = Screen_Modes()[m];
        const auto [view, panels] = Walk_View_In(mode);
        for (int p = 0; p < (int)f.points.size(); ++p) {
            const writers::Point& pt = f.points[p];
            if (pt.c1 != CAM_P1) continue;
            const Camera_Centre c = Arrival_Camera(f, pt.x, pt.y, m);
            for (int i : needed) {
                if (i < 0 || i >= (int)f.objects.size() || std::count(told.begin(), told.end(), i)) continue;
                const ObjectRec& o = f.objects[i];
                // An exit is its box (drawn or not); anything else what is drawn of it, and the
                // part of that where the pointer picks it.
                const bool exit = o.type == TRI || o.type == LAD;
                if (!exit && (o.alpha == 0.0f || o.mouseover)) continue;
                const Rect r = exit ? Rect{o.w - c.x, o.z - c.y, o.w + o.box_width - c.x, o.z + o.box_height - c.y}
                                    : Rect{o.x - c.x, o.y - c.y, o.x + o.width - c.x, o.y + o.height - c.y};
                if (r.W() <= 0 || r.H() <= 0) continue;
                float share = Covered_Share(r, view, panels);
                float x0, y0, x1, y1;
                if (!exit && Hover_Box(o, false, x0, y0, x1, y1)) {
                    const Rect pick{std::max(x0 - c.x, r.x0), std::max(y0 - c.y, r.y0), std::min(x1 - c.x, r.x1),
                                    std::min(y1 - c.y, r.y1)};
                    if (pick.W() > 0 && pick.H() > 0) share = std::max(share, Covered_Share(pick, view, panels));
                }
                if (share < kHiddenShare) {
                    // The name of the place an exit leads to shows beside the pointer over it:
                    // not on a panel either, where it would be read as the panel's.
                    const std::optional<Caption_Box> cap = exit ? Exit_Caption(o) : std::nullopt;
                    if (!cap) continue;
                    const Rect seen{std::max(r.x0, view.x0), std::max(r.y0, view.y0), std::min(r.x1, view.x1),
                                    std::min(r.y1, view.y1)};
                    if (seen.W() <= 0 || seen.H() <= 0) continue;
                    static const float box_w = writers::Hud_Layout()[6].width;
                    const Rect tip = Caption_Rect((seen.x0 + seen.x1) / 2, (seen.y0 + seen.y1) / 2, *cap, 0.03f, box_w);
                    bool on_panel = false;
                    for (const Rect& panel : panels) on_panel = on_panel || Overlap(tip, panel);
                    if (!on_panel) continue;
                    told.push_back(i);
                    out.push_back(Layout_Fault{e, s, i,
                                               "the exit's caption lies over a HUD panel seen from the arrival point " +
                                                   std::to_string(p) + " at " + Mode_Name(mode) + " (" +
                                                   Box_Text(tip) + ")"});
                    continue;
                }
                told.push_back(i);
                out.push_back(Layout_Fault{e, s, i,
                                           std::string(exit ? "the exit" : "what the story needs here") +
                                               " lies under a HUD panel seen from the arrival point " +
                                               std::to_string(p) + " at " + Mode_Name(mode) + " (" +
                                               std::to_string((int)std::lround(share * 100)) + " per cent of it)"});
            }
        }
    }
}

// A board's painted words (a signpost, the range's sign) are read where the player stands: where
// he arrives, and before each person or board he walks up to, where he stands to talk with the
// view on him. In every screen mode, from each of those places, no board whose words show in
// the view lies a quarter or more under a HUD panel. Told once per board, for the first place
// and mode that hide it.
void Words_Under_Hud(int e, int s, const SceneFiles& f, const Facts_Lookup& facts, std::vector<Layout_Fault>& out) {
    if (!f.has_map || !facts) return;
    struct Stand {
        float x, y;
        std::string where;
    };
    std::vector<Stand> stands;
    for (int p = 0; p < (int)f.points.size(); ++p)
        if (f.points[p].c1 == CAM_P1)
            stands.push_back({f.points[p].x, f.points[p].y, "the arrival point " + std::to_string(p)});
    for (int i = 0; i < (int)f.objects.size(); ++i) {
        const ObjectRec& o = f.objects[i];
        if (o.type == OBJ && o.score > 0 && Acting_Kind(o.sector_action) && o.alpha != 0.0f && !o.mouseover)
            stands.push_back({o.w + o.box_width / 2, o.z - 0.1f, "before object " + std::to_string(i)});
    }
    std::vector<int> told;
    for (int m = 0; m < (int)Screen_Modes().size(); ++m) {
        const Screen_Mode& mode = Screen_Modes()[m];
        const auto [view, panels] = Walk_View_In(mode);
        for (const Stand& st : stands) {
            const Camera_Centre c = Arrival_Camera(f, st.x, st.y, m);
            for (int i = 0; i < (int)f.objects.size(); ++i) {
                const ObjectRec& o = f.objects[i];
                if (o.type != OBJ || o.alpha == 0.0f || o.mouseover || std::count(told.begin(), told.end(), i)) continue;
                if (o.id < 0 || o.id >= (int)f.textures.size()) continue;
                const painters::Picture_Facts* pf = facts(f.textures[o.id].name);
                if (!pf || pf->words.empty()) continue;
                const Rect r{o.x - c.x, o.y - c.y, o.x + o.width - c.x, o.y + o.height - c.y};
                const float share = Whole_Covered_Share(r, view, panels);
                if (share < kHiddenShare) continue;
                told.push_back(i);
                out.push_back(Layout_Fault{e, s, i,
                                           "a board's words lie under a HUD panel seen from " + st.where + " at " +
                                               Mode_Name(mode) + " (" + std::to_string((int)std::lround(share * 100)) +
                                               " per cent of it)"});
            }
        }
    }
}

// A prop or a person that is not the story's own is no less a thing the player sees: one a
// HUD panel hides a good part of from where he arrives (a tent, a bunk, a barrel cut by the
// panel's edge) reads as a fault of the picture. In every screen mode, from every arrival
// point, no drawn prop or person the size of a crate or more that shows in the view lies a
// quarter or more under a panel. Told once per object, for the first arrival and mode.
constexpr float kPropArea = 0.012f; // a crate's picture, about 0.11 x 0.11
void Props_Under_Hud(int e, int s, const SceneFiles& f, std::vector<Layout_Fault>& out) {
    if (!f.has_map) return;
    std::vector<int> told;
    for (int m = 0; m < (int)Screen_Modes().size(); ++m) {
        const Screen_Mode& mode = Screen_Modes()[m];
        const auto [view, panels] = Walk_View_In(mode);
        for (int p = 0; p < (int)f.points.size(); ++p) {
            const writers::Point& pt = f.points[p];
            if (pt.c1 != CAM_P1) continue;
            const Camera_Centre c = Arrival_Camera(f, pt.x, pt.y, m);
            for (int i = 0; i < (int)f.objects.size(); ++i) {
                const ObjectRec& o = f.objects[i];
                if ((o.type != OBJ && o.type != UNT) || o.alpha == 0.0f || o.mouseover ||
                    std::count(told.begin(), told.end(), i))
                    continue;
                if (o.width * o.height < kPropArea) continue;
                Rect r{o.x - c.x, o.y - c.y, o.x + o.width - c.x, o.y + o.height - c.y};
                if (o.type == UNT) {
                    const bubble::Box b = bubble::Figure_Box(r.x0, r.y0, r.W(), r.H());
                    r = Rect{b.x0, b.y0, b.x1, b.y1};
                }
                const float share = Whole_Covered_Share(r, view, panels);
                if (share < kHiddenShare) continue;
                told.push_back(i);
                out.push_back(Layout_Fault{e, s, i,
                                           std::string(o.type == UNT ? "a person" : "a prop") +
                                               " lies under a HUD panel seen from the arrival point " +
                                               std::to_string(p) + " at " + Mode_Name(mode) + " (" +
                                               std::to_string((int)std::lround(share * 100)) + " per cent of it)"});
            }
        }
    }
}

// The things of a walk scene a bubble must leave in sight, as the game sorts them, in view
// units about the camera centre c: the people (their figures), the exits, and the props a
// player uses or destroys, never to be hidden; the other drawn props, where it can. `needed`
// adds what the scene's story needs (the list Story_Under_Hud checks).
std::vector<bubble::Obstacle> Bubble_Things(const SceneFiles& f, const Camera_Centre& c, const std::vector<int>& needed,
                                            std::vector<bool>& people) {
    std::vector<bubble::Obstacle> out;
    people.clear();
    for (int i = 0; i < (int)f.objects.size(); ++i) {
        const ObjectRec& o = f.objects[i];
        const bool exit = o.type == TRI || o.type == LAD;
        if (!exit && (o.alpha == 0.0f || o.mouseover)) continue;
        bubble::Box b = exit ? bubble::Box{o.w - c.x, o.z - c.y, o.w + o.box_width - c.x, o.z + o.box_height - c.y}
                             : bubble::Box{o.x - c.x, o.y - c.y, o.x + o.width - c.x, o.y + o.height - c.y};
        if (b.W() <= 0 || b.H() <= 0) continue;
        if (o.type == UNT) b = bubble::Figure_Box(b.x0, b.y0, b.W(), b.H());
        const bool must = exit || o.type == UNT || (o.score > 0 && o.grab_switch) ||
                          std::binary_search(needed.begin(), needed.end(), i);
        out.push_back({b, must ? bubble::COVER_NEVER : bubble::COVER_AVOID});
        people.push_back(o.type == UNT);
    }
    return out;
}

// The bubble the soldier speaks as he arrives (the scene's start line: two lines of up to
// two dozen letters).
constexpr float kArrivalBubbleW = 0.7f, kArrivalBubbleH = 0.145f;

// In every screen mode, from every arrival point, the bubble the soldier speaks as he arrives,
// placed as the game places it, hides no person, no exit, nothing the story needs and no HUD
// panel (the game tries every place round him; this tells a place with none free). Told once
// per arrival point, for the first mode.
void Arrival_Bubbles(int e, int s, const SceneFiles& f, const std::vector<int>& needed, std::vector<Layout_Fault>& out) {
    if (!f.has_map) return;
    std::vector<int> told;
    for (int m = 0; m < (int)Screen_Modes().size(); ++m) {
        const Screen_Mode& mode = Screen_Modes()[m];
        const Walk_View seen = Walk_View_In(mode);
        const bubble::Box view{seen.view.x0, seen.view.y0, seen.view.x1, seen.view.y1};
        std::vector<bubble::Obstacle> panels;
        for (const Rect& r : seen.panels) panels.push_back({bubble::Box{r.x0, r.y0, r.x1, r.y1}, bubble::COVER_NEVER});
        for (int p = 0; p < (int)f.points.size(); ++p) {
            const writers::Point& pt = f.points[p];
            if (pt.c1 != CAM_P1 || std::count(told.begin(), told.end(), p)) continue;
            const Camera_Centre c = Arrival_Camera(f, pt.x, pt.y, m);
            const view_place::Spot sprite = view_place::Person_Sprite_At(pt.x, pt.y);
            const bubble::Box player = bubble::Figure_Box(sprite.x - c.x, sprite.y - c.y, view_place::kPersonW,
                                                          view_place::kPersonH);
            std::vector<bool> people;
            std::vector<bubble::Obstacle> things = Bubble_Things(f, c, needed, people);
            const size_t first_panel = things.size();
            things.insert(things.end(), panels.begin(), panels.end());
            const bubble::Placement b = bubble::Place(player, kArrivalBubbleW, kArrivalBubbleH, view, things);
            for (size_t k = 0; k < things.size(); ++k) {
                const bubble::Obstacle& o = things[k];
                const float area = o.box.W() * o.box.H();
                // A person or a panel is hidden by any of the bubble; a large prop or an exit
                // only as a player takes one hidden under a panel.
                const bool whole = k >= first_panel || people[k];
                const float share = area > 0 ? bubble::Overlap_Area(b.box, o.box) / area : 0.0f;
                if (o.weight < bubble::COVER_NEVER || share <= (whole ? 0.01f : kHiddenShare)) continue;
                told.push_back(p);
                const std::string what = k >= first_panel ? "a HUD panel" : "a person, an exit or what the story needs";
                out.push_back(Layout_Fault{e, s, -1,
                                           "the bubble the soldier speaks as he arrives at point " + std::to_string(p) +
                                               " covers " + what + " at " + Mode_Name(mode) + ", wherever round him it stands (" +
                                               Box_Text(Rect{b.box.x0, b.box.y0, b.box.x1, b.box.y1}) + ")"});
                break;
            }
        }
    }
}

// A lamp of a walk scene whose middle stands on the rock round an underground place (its dark
// inside or its face) hangs in a void, a dot of light floating in black: a lamp hangs on the
// wall from the floor's side. (One off the map is never in view: the camera stays on the map.)
void Props_In_The_Dark(int e, int s, const SceneFiles& f, std::vector<Layout_Fault>& out) {
    if (!f.has_map || f.map.width <= 0 || f.map.height <= 0) return;
    const int W = f.map.width, H = f.map.height;
    const float half_w = W * 0.05f, half_h = H * 0.05f;
    for (int i = 0; i < (int)f.objects.size(); ++i) {
        const ObjectRec& o = f.objects[i];
        const bool lamp = o.type == OBJ && (o.sector_action == OBJ_LIGHT || o.sector_action == OBJ_LIGHT1);
        if (!lamp || o.alpha == 0.0f || o.mouseover || o.width <= 0 || o.height <= 0) continue;
        const int c = (int)std::floor((o.x + o.width / 2 + half_w) * 10),
                  r = (int)std::floor((o.y + o.height / 2 + half_h) * 10);
        if (c < 0 || r < 0 || c >= W || r >= H) continue;
        const size_t k = (size_t)c + (size_t)r * H;
        const int t = k < f.map.tiles.size() ? f.map.tiles[k] : 0;
        const bool set0 = k >= f.map.set.size() || f.map.set[k] == 0;
        if (t <= 0 || (set0 && t >= maps::tile::kMass && t < maps::tile::kMass + 16))
            out.push_back(Layout_Fault{e, s, i,
                                       "the lamp stands on the rock round the place, in the dark (" +
                                           Box_Text(Rect{o.x, o.y, o.x + o.width, o.y + o.height}) + ")"});
    }
}

// Whether a prop shows a tree's picture (a broadleaf or a pine).
bool Tree_Picture(const SceneFiles& f, const ObjectRec& o) {
    if (o.id < 0 || o.id >= (int)f.textures.size()) return false;
    const std::string& name = f.textures[o.id].name;
    const size_t slash = name.rfind('/');
    const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
    return leaf.find("tree") != std::string::npos || leaf.find("pine") != std::string::npos;
}

// A tree (a prop drawn with a tree's picture) stands on land: a crown whose middle or a
// third of whose cells lie over water grows out of the sea or a pond.
void Trees_In_Water(int e, int s, const SceneFiles& f, std::vector<Layout_Fault>& out) {
    if (!f.has_map || f.map.width <= 0 || f.map.height <= 0) return;
    const int W = f.map.width, H = f.map.height;
    const float half_w = W * 0.05f, half_h = H * 0.05f;
    auto water = [&](int c, int r) {
        if (c < 0 || r < 0 || c >= W || r >= H) return false;
        const size_t k = (size_t)c + (size_t)r * H;
        // A cell the shore's curve crosses shows a picture of its own but keeps its tile.
        return k < f.map.tiles.size() && maps::Is_Water_Tile(f.map.tiles[k]);
    };
    for (int i = 0; i < (int)f.objects.size(); ++i) {
        const ObjectRec& o = f.objects[i];
        if (o.type != OBJ || o.alpha == 0.0f || o.mouseover || o.width <= 0 || o.height <= 0) continue;
        if (!Tree_Picture(f, o)) continue;
        const int c0 = (int)std::floor((o.x + half_w) * 10), c1 = (int)std::floor((o.x + o.width + half_w) * 10);
        const int r0 = (int)std::floor((o.y + half_h) * 10), r1 = (int)std::floor((o.y + o.height + half_h) * 10);
        int cells = 0, wet = 0;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                ++cells;
                wet += water(c, r) ? 1 : 0;
            }
        const bool middle = water((c0 + c1) / 2, (r0 + r1) / 2);
        if (middle || (cells > 0 && wet * 3 >= cells))
            out.push_back(Layout_Fault{e, s, i,
                                       "the tree stands in the water (" + std::to_string(wet) + " of its " +
                                           std::to_string(cells) + " cells; " +
                                           Box_Text(Rect{o.x, o.y, o.x + o.width, o.y + o.height}) + ")"});
    }
}

// The soldier standing on a road or path of a walk map is not hidden under a tree: a crown
// (drawn over everyone who walks beneath it) that covers the middle of his picture where he
// stands on a road cell hides him on the way he walks. The crown is the tree painter's: round,
// its middle 0.45 of the picture's width and height from its left and top edges, its solid
// part 0.36 of the width from the middle (the clumps round its rim reach a little further).
void Trees_Over_Roads(int e, int s, const SceneFiles& f, std::vector<Layout_Fault>& out) {
    if (!f.has_map || f.map.width <= 0 || f.map.height <= 0) return;
    const int W = f.map.width, H = f.map.height;
    const float half_w = W * 0.05f, half_h = H * 0.05f;
    const float figure_middle = view_place::kPersonH / 2 - (view_place::kPersonH / 7 + view_place::kPersonBox / 2);
    for (int i = 0; i < (int)f.objects.size(); ++i) {
        const ObjectRec& o = f.objects[i];
        if (o.type != OBJ || o.alpha == 0.0f || o.mouseover || o.width <= 0 || o.height <= 0) continue;
        if (!Tree_Picture(f, o)) continue;
        const float cx = o.x + 0.45f * o.width, cy = o.y + o.height - 0.45f * o.height, r = 0.36f * o.width;
        const int c0 = (int)std::floor((cx - r + half_w) * 10), c1 = (int)std::floor((cx + r + half_w) * 10);
        const int r0 = (int)std::floor((cy - r - figure_middle + half_h) * 10),
                  r1 = (int)std::floor((cy + r - figure_middle + half_h) * 10);
        int hidden = 0, first = -1;
        for (int row = std::max(r0, 0); row <= std::min(r1, H - 1); ++row)
            for (int col = std::max(c0, 0); col <= std::min(c1, W - 1); ++col) {
                const size_t k = (size_t)col + (size_t)row * H;
                if (k >= f.map.tiles.size()) continue;
                const int t = f.map.tiles[k];
                if (t < maps::tile::kRoad || t >= maps::tile::kRoad + 16) continue;
                const float fx = col * 0.1f + 0.05f - half_w, fy = row * 0.1f + 0.05f - half_h + figure_middle;
                if ((fx - cx) * (fx - cx) + (fy - cy) * (fy - cy) >= r * r) continue;
                if (hidden++ == 0) first = (int)k;
            }
        if (hidden > 0)
            out.push_back(Layout_Fault{e, s, i,
                                       "the tree's crown hides the soldier on the road (" + std::to_string(hidden) +
                                           " road cells, the first at column " + std::to_string(first % H) + ", row " +
                                           std::to_string(first / H) + " from the bottom; " +
                                           Box_Text(Rect{o.x, o.y, o.x + o.width, o.y + o.height}) + ")"});
    }
}

// How far a man who turns to the soldier as he arrives walks up to him in the first second
// and a half: a rifleman's pace, less the moment he takes to set off.
constexpr float kWalkUp = 0.3f;

} // namespace

// The ammunition count the game writes against item 30's corner (w, z), as wide as one to
// four digits: text slot 0, glyphs of 0.02 by 0.05 right-aligned by the digit count, each
// drawn on a quad twice that size whose digit fills the middle (about half its height).
std::vector<Rect> Ammo_Count_Boxes(const ObjectRec& anchor) {
    std::vector<Rect> out;
    const float offset[] = {0.13f, 0.11f, 0.09f, 0.07f}, width = 0.02f, height = 0.05f, advance = 1.8f * width;
    for (int n = 1; n <= 4; ++n) {
        const float x = anchor.w + offset[n - 1], y = anchor.z + 0.075f;
        out.push_back(Rect{x - 1.5f * width, y - 0.6f * height, x + (n - 1) * advance + 0.5f * width, y + 0.6f * height});
    }
    return out;
}

std::vector<Layout_Fault> Hud_Layout_Faults(const std::vector<writers::ObjectRec>& layout) {
    std::vector<Layout_Fault> out;
    if (layout.size() < HUD_FREE_ITEMS) {
        out.push_back(Layout_Fault{0, 3, -1,
                                   "the HUD layout has " + std::to_string(layout.size()) + " items, not " +
                                       std::to_string(HUD_FREE_ITEMS) + " or more"});
        return out;
    }
    auto fault = [&](int item, const std::string& what) { out.push_back(Layout_Fault{0, 3, item, what}); };
    for (const Screen_Mode& m : Screen_Modes()) {
        std::vector<ObjectRec> h = layout;
        Shift_Hud(h, m.mode);
        auto rect = [&](int i) { return Rect{h[i].x, h[i].y, h[i].x + h[i].width, h[i].y + h[i].height}; };
        // The walk HUD is drawn over a walk map's view, which reaches wider than a page's.
        const float zw = m.Walk_Zoom();
        const Rect view{-zw, -zw * m.ratio, zw, zw * m.ratio};
        const std::string at = " at " + Mode_Name(m);
        auto drawn = [&](int i) { return h[i].width > 0.0f && h[i].height > 0.0f; };
        auto in_a_frame = [&](const Rect& r) {
            for (int f : HUD_FRAME_ITEMS)
                if (drawn(f) && Inside(r, rect(f))) return true;
            return false;
        };
        for (int f : HUD_FRAME_ITEMS)
            if (drawn(f) && !Inside(rect(f), view))
                fault(f, "the HUD frame reaches out of the view" + at + " (" + Box_Text(rect(f)) + ")");
        // Every item a level shows lies on a frame.
        std::vector<int> shown(std::begin(HUD_LEVEL_ITEMS), std::end(HUD_LEVEL_ITEMS));
        for (int i = HUD_FREE_ITEMS; i < (int)h.size(); ++i)
            if (h[i].alpha != 0.0f && drawn(i)) shown.push_back(i);
        for (int i : shown) {
            if (i == HUD_QUIT_BUTTON || !drawn(i)) continue;
            bool frame = false;
            for (int f : HUD_FRAME_ITEMS) frame = frame || f == i;
            if (frame) continue;
            if (!in_a_frame(rect(i))) fault(i, "the HUD item lies on no frame" + at + " (" + Box_Text(rect(i)) + ")");
        }
        // No two of them overlap, but an item on the picture that holds it.
        auto holds = [&](int a, int b) {
            for (const Hud_Frame& hf : HUD_FRAMES)
                if ((hf.item == a && hf.frame == b) || (hf.item == b && hf.frame == a)) return true;
            for (int f : HUD_FRAME_ITEMS)
                if (f == a || f == b) return true;
            return false;
        };
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b) {
                const int i = shown[a], j = shown[b];
                if (drawn(i) && drawn(j) && !holds(i, j) && Overlap(rect(i), rect(j)))
                    fault(i, "the HUD item overlaps item " + std::to_string(j) + at + " (" + Box_Text(rect(i)) +
                                 " and " + Box_Text(rect(j)) + ")");
            }
        for (const Hud_Frame& hf : HUD_FRAMES)
            if (drawn(hf.item) && !Inside(rect(hf.item), rect(hf.frame)))
                fault(hf.item, "the HUD item lies outside its frame (item " + std::to_string(hf.frame) + ")" + at +
                                   " (" + Box_Text(rect(hf.item)) + " in " + Box_Text(rect(hf.frame)) + ")");
        // The count of rounds is written in its window on the ammunition panel's strip (which
        // item 30 draws and moves), however many digits it has.
        const writers::Hud_Window w = writers::Ammo_Count_Window();
        const Rect strip = rect(HUD_AMMO_ANCHOR);
        const Rect window{strip.x0 + w.x0 * strip.W(), strip.y0 + w.y0 * strip.H(), strip.x0 + w.x1 * strip.W(),
                          strip.y0 + w.y1 * strip.H()};
        for (const Rect& r : Ammo_Count_Boxes(h[HUD_AMMO_ANCHOR]))
            if (!drawn(HUD_AMMO_PANEL) || !Inside(r, rect(HUD_AMMO_PANEL))) {
                fault(HUD_AMMO_ANCHOR, "the ammunition count lies off its frame (item " +
                                           std::to_string(HUD_AMMO_PANEL) + ")" + at + " (" + Box_Text(r) + ")");
                break;
            } else if (r.x0 < window.x0 - kSlack || r.x1 > window.x1 + kSlack) {
                fault(HUD_AMMO_ANCHOR, "the ammunition count overruns its window on the strip" + at + " (" +
                                           Box_Text(r) + " in " + Box_Text(window) + ")");
                break;
            }
        // The target arrow circles the view's middle, where the speech bubbles stand: the HUD
        // draws its higher layers first, so the arrow's layer lies above the bubble's.
        if (h[HUD_ARROW].priority <= h[HUD_BUBBLE].priority)
            fault(HUD_ARROW, "the target arrow is drawn over the speech bubble (item " + std::to_string(HUD_BUBBLE) +
                                 ")");
        // The inventory's slots lie in the tray, which is drawn whatever they hold.
        if (!drawn(HUD_TRAY))
            fault(HUD_TRAY, "the inventory has no frame to show where its slots are (item " + std::to_string(HUD_TRAY) +
                                " is not drawn)");
        for (int i = HUD_FIRST_SLOT; i < HUD_FIRST_SLOT + HUD_SLOTS; ++i)
            if (drawn(HUD_TRAY) && !Inside(rect(i), rect(HUD_TRAY)))
                fault(i, "the inventory slot " + std::to_string(i - HUD_FIRST_SLOT) + " lies outside its frame (item " +
                             std::to_string(HUD_TRAY) + ")" + at + " (" + Box_Text(rect(i)) + " in " +
                             Box_Text(rect(HUD_TRAY)) + ")");
        // The quit button stands in the view, clear of every slot.
        const Rect quit = rect(HUD_QUIT_BUTTON);
        if (!Inside(quit, view))
            fault(HUD_QUIT_BUTTON, "the HUD item reaches out of the view" + at + " (" + Box_Text(quit) + ")");
        for (int i = HUD_FIRST_SLOT; i < HUD_FIRST_SLOT + HUD_SLOTS; ++i) {
            const Rect slot = rect(i);
            if (quit.x0 < slot.x1 && slot.x0 < quit.x1 && quit.y0 < slot.y1 && slot.y0 < quit.y1)
                fault(HUD_QUIT_BUTTON, "the quit button lies over inventory slot " +
                                           std::to_string(i - HUD_FIRST_SLOT) + at + " (" + Box_Text(quit) + " over " +
                                           Box_Text(slot) + ")");
        }
    }
    return Unique(out);
}

std::vector<ObjectRec> Walk_Hud(int mode) {
    std::vector<ObjectRec> h = writers::Hud_Layout();
    Shift_Hud(h, mode);
    return h;
}

const std::vector<Screen_Mode>& Screen_Modes() {
    static const std::vector<Screen_Mode> modes = {
        {1024, 768, 1.0f, 0.75f, 0}, {1280, 768, 1.2f, 0.6f, 1}, {1280, 800, 1.2f, 0.625f, 2}};
    return modes;
}

std::string Layout_Fault::Text() const {
    std::string t = "scene " + std::to_string(episode) + "/" + std::to_string(scene);
    if (object >= 0) t += ", object " + std::to_string(object);
    return t + ": " + what;
}

std::vector<Layout_Fault> Layout_Faults(int episode, int scene, const SceneFiles& s, const Facts_Lookup& facts) {
    std::vector<Layout_Fault> out;
    Scene_View v{episode, scene, s, facts, out};
    const int mode = s.header.game_mode;
    if (mode == gmode::front || mode == gmode::cine) {
        v.Coverage();
        v.Wide_Shifted_Pictures();
        v.Words_And_Buttons();
        v.Gallery_Frame();
        v.Speech_Boxes();
    }
    if (mode == gmode::walk) {
        v.Arrivals();
        Plain_Arrivals(episode, scene, s, out);
        Story_Under_Hud(episode, scene, s, out);
        Props_Under_Hud(episode, scene, s, out);
        Words_Under_Hud(episode, scene, s, facts, out);
        Arrival_Bubbles(episode, scene, s, Needed_Here(episode, scene, s), out);
        Props_In_The_Dark(episode, scene, s, out);
        Trees_In_Water(episode, scene, s, out);
        Trees_Over_Roads(episode, scene, s, out);
    }
    return Unique(out);
}

std::string Arrival_Fire::Text() const {
    return "scene " + std::to_string(episode) + "/" + std::to_string(scene) + ", object " + std::to_string(object) +
           ": a man of the other side " + (in_reach ? "has" : "walks into") + " a line of fire on the arrival point " +
           std::to_string(point) + " (" + Num(distance) + " away, his reach " + Num(reach) + ")";
}

std::vector<Arrival_Fire> Arrival_Fire_Report(int e, int s, const SceneFiles& f) {
    std::vector<Arrival_Fire> out;
    if (!f.has_map || f.map.width <= 0 || f.map.height <= 0) return out;
    const bool dungeon = (area_data::Find(e, s).flags & AREA_DUNGEON) != 0;
    const Walk_Grid grid = Build_Walk_Grid(f, dungeon);
    // A shot's line is stopped by a solid cell (a wall, a building, the rock), as the game's
    // ray stops it; footprints and water let it pass.
    auto clear_line = [&](float x0, float y0, float x1, float y1) {
        const float d = std::hypot(x1 - x0, y1 - y0);
        const int steps = std::max(1, (int)std::ceil(d / 0.01f));
        for (int k = 1; k < steps; ++k) {
            const float t = (float)k / steps;
            const int cell = grid.Cell(x0 + t * (x1 - x0), y0 + t * (y1 - y0));
            if (cell < 0 || grid.Stops_Shots(cell)) return false;
        }
        return true;
    };
    for (int p = 0; p < (int)f.points.size(); ++p) {
        const writers::Point& pt = f.points[p];
        if (pt.c1 != CAM_P1) continue;
        for (int i = 0; i < (int)f.objects.size(); ++i) {
            const ObjectRec& o = f.objects[i];
            // The men of the other side standing when the scene opens (one hidden comes later).
            if (o.type != UNT || o.linked_sprite == 0 || o.alpha == 0.0f) continue;
            float bx, by, bw, bh;
            Unit_Box(o, bx, by, bw, bh);
            const float ux = bx + bw / 2, uy = by + bh / 2;
            const float d = std::hypot(pt.x - ux, pt.y - uy);
            const float reach = Class_Fire_Range(o.sector, o.onDeath_action, o.sector_action);
            // A man looks about him every few seconds and walks up to the soldier once he has
            // him in view; a gun on its mount or in its pit stays where it is.
            const bool walks = o.sector != MOUNTED && o.sector != UNIT_MORTAR && o.sector != BOMBER;
            if (!(d < reach + (walks ? kWalkUp : 0.0f)) || !clear_line(ux, uy, pt.x, pt.y)) continue;
            out.push_back(Arrival_Fire{e, s, p, i, d, reach, d < reach});
        }
    }
    return out;
}

const std::vector<Pending_Layout>& Pending_Layout_Faults() {
    // Faults waiting for work under way, by scene and topic: the props, people, exits and
    // exit names of the walk maps that a HUD panel hides from some arrival in some screen mode
    // (each to be moved clear of the panels, or its arrival, where the played story allows).
    // The act-two camp of 2/3 waits: the played act two is laid round where its arrivals
    // before the tents and its people at the tents stand, and moving either changes how it ends.
    static const std::vector<Pending_Layout> pending = {
        {2, 0, "a prop lies under a HUD panel"},
        {2, 0, "what the story needs here lies under a HUD panel"},
        {2, 3, "a prop lies under a HUD panel"},
        {2, 3, "what the story needs here lies under a HUD panel"},
        {2, 10, "a prop lies under a HUD panel"},
        {2, 10, "what the story needs here lies under a HUD panel"},
        {2, 11, "a prop lies under a HUD panel"},
        {2, 11, "what the story needs here lies under a HUD panel"},
        // The range's sign, under the tray as seen from before the sergeant: where it stands it
        // also closes the way into the dead end east of the course's lane.
        {3, 1, "a board's words lie under a HUD panel"},
        {3, 3, "a prop lies under a HUD panel"},
        // Two of the beach's pines, by the west way in and by the west lagoon: the first fights
        // of the second mission are fought round them.
        {3, 3, "the tree's crown hides the soldier on the road"},
        // The farms' tree by the pond, over the farm lane's edge: the played act three's fight
        // for the masts there is laid round what the soldier sees past it.
        {2, 9, "the tree's crown hides the soldier on the road"},
        // The orchard's fruit trees stand on their trunks (solid) in rows along its path, and
        // the played act three walks it round them: one to be moved off the path together
        // with the men posted under the trees.
        {3, 15, "the tree's crown hides the soldier on the road"},
    };
    return pending;
}

bool Is_Pending(const Layout_Fault& f, const std::vector<Pending_Layout>& pending) {
    for (const Pending_Layout& p : pending)
        if (p.episode == f.episode && p.scene == f.scene && f.what.find(p.topic) != std::string::npos) return true;
    return false;
}

bool Check_Layout(int episode, int scene, const SceneFiles& s, const Facts_Lookup& facts,
                  const std::vector<Pending_Layout>& pending, std::vector<bool>& met, std::string& error) {
    met.resize(pending.size(), false);
    error.clear();
    for (const Layout_Fault& f : Layout_Faults(episode, scene, s, facts)) {
        bool waiting = false;
        for (size_t k = 0; k < pending.size(); ++k)
            if (pending[k].episode == f.episode && pending[k].scene == f.scene &&
                f.what.find(pending[k].topic) != std::string::npos) {
                met[k] = true;
                waiting = true;
            }
        if (waiting) continue;
        if (!error.empty()) error += '\n';
        error += f.Text();
    }
    return error.empty();
}

} // namespace compiler
