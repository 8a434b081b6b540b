// varnoth_scene_sheet: contact sheets of every scene as a player sees it.
//
//   varnoth_scene_sheet [--size WxH]... [--scenes E/S,E/S...] [--ms N] [--later N] [--texts]
//                       [--pointer X,Y] [--frames] [--check] [--arrivals] [--arrival-check]
//                       <content folder> <out folder>
//
// Every scene of a generated content folder is loaded as a scene request loads it, run
// through the game's own frame loop on the virtual clock for N ms of play (1500 by default;
// less when the scene asks for another one sooner: then the frame before it leaves), and its
// frame drawn at each screen size (1024x768 and 1280x800 unless sizes are given). The frames
// go, a dozen to a sheet, labelled with the scene's number, kind and the first line of its
// description, into <out folder>/scenes_<W>x<H>_<NN>.png. With --later N the play goes on to
// N ms and the scene's frame is taken a second time there (a scene that leaves before then is
// taken as it leaves; one that left before the first time has no second frame): one play
// gives the scene's first moments and how it stands later. Walk scenes are entered at their
// first camera point, with a new game's player (with --arrivals, once at each of their
// arrival points, the point's number in the label). --texts prints every text slot shown in the
// frame (its place, glyph size and text). --pointer moves the pointer to view position X,Y
// (view units, y up, 0,0 the middle of a page) as the play starts, to see hover looks.
// --frames also writes each frame whole, as scene_<E>_<S>_<W>x<H>.png (scene_<E>_<S>_at<P>_<W>x<H>.png
// at arrival point P; with --later each name ends in the time, _<N>ms). --check writes no
// sheet: it looks for stray one-pixel lines, pages that stop inside the view and pictures cut
// by their frame on every frame, prints what it finds and fails when it finds anything (a
// scene that cannot be drawn fails it too). Every walk frame tells the enemies who fire at the
// soldier in the play before it and whether he was hit (a report: where he arrives is the
// fights' matter), and what his speech bubble covers of the people, exits, props he uses and
// HUD panels; --arrival-check writes no sheet either: it plays every walk scene at each of its
// arrival points, tells both, and fails where a bubble covers anything.
//
// The content folder is not changed: the game runs in a scratch folder beside it that links
// the images and sounds and copies the scene files and saves (a scene writes its snapshot
// there when it is left).
#include <GL/gl.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "common/bubble_place.h"
#include "common/codes.h"
#include "common/fresh_state.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/compiler/catalogue.h"
#include "content/compiler/scene_build.h"
#include "content/config.h"
#include "content/scene_loader.h"
#include "hud/hud.h"
#include "hud/player_stats.h"
#include "hud/speech.h"
#include "main/frame_loop.h"
#include "main/messages.h"
#include "main/startup.h"
#include "main/window.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "render/draw.h"
#include "render/sprites.h"
#include "world/animate.h"

#include "frame_check.h"

namespace fs = std::filesystem;

namespace {

struct Size {
    int w, h;
};

struct Shot {
    int episode, scene;
    int kind = 0;            // game_mode after the load; 0 when it did not load
    int spawn = -1;          // the arrival point a walk scene was entered at (-1: its first)
    int at_ms = 0;           // with --later, the time of play the frame was taken at
    std::vector<int> arrivals; // a walk scene's arrival points
    std::string note;        // why the frame is missing, or where the scene went
    std::vector<uint8_t> px; // RGBA, top row first, w x h
    std::vector<uint8_t> over_white; // a page's or a cut-scene's frame drawn again over white
    // The pictures of a checked page or cut-scene as the frame placed them, and their textures.
    std::vector<frame_check::Placed_Picture> pictures;
    std::map<unsigned, std::vector<uint8_t>> textures;
    // A walk scene's arrival as a player meets it: the enemies who fire at the soldier in the
    // play before the frame (a report), what his bubble covers in the frame (a fault).
    std::vector<std::string> under_fire, bubble_covers;
};

// The quads of the frame being drawn, as the game sent them.
std::vector<Seen_Quad> seen_quads;
void Keep_Quad(const Seen_Quad& q) { seen_quads.push_back(q); }

// The texture files of the scene's slots, in slot order (from its texture list).
std::vector<std::string> Slot_Names(int e, int s) {
    std::ifstream in("scene/episode" + std::to_string(e) + "/scene" + std::to_string(s) + ".txd");
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Data/", 0) == 0) names.push_back(line.substr(5));
    return names;
}

// The pictures of the frame just drawn (seen_quads), with copies of their textures.
void Keep_Pictures(Shot& shot, Size size) {
    const std::vector<std::string> names = Slot_Names(shot.episode, shot.scene);
    for (const Seen_Quad& q : seen_quads) {
        auto [it, fresh] = shot.textures.try_emplace(q.texture);
        GLint w = 0, h = 0;
        glBindTexture(GL_TEXTURE_2D, q.texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        if (w <= 0 || h <= 0) continue;
        if (fresh) {
            it->second.resize((size_t)w * h * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, it->second.data());
        }
        frame_check::Placed_Picture p;
        for (int k = 0; k < 4; ++k) {
            p.x[k] = q.win[2 * k];
            p.y[k] = (float)size.h - q.win[2 * k + 1];
            p.u[k] = q.uv[2 * k];
            p.v[k] = q.uv[2 * k + 1];
        }
        p.tex_w = w;
        p.tex_h = h;
        p.texels = it->second.data();
        p.name = "texture " + std::to_string(q.texture);
        for (int slot = 0; texID && slot < numsubmtls; ++slot)
            if (texID[slot] == q.texture) {
                p.name = slot < (int)names.size() ? names[slot] : "slot " + std::to_string(slot);
                break;
            }
        shot.pictures.push_back(std::move(p));
    }
    seen_quads.clear();
}

constexpr int kColumns = 4, kRows = 3, kPerSheet = kColumns * kRows;
constexpr int kLabelH = 34, kGap = 6;

std::string Kind_Name(int mode) {
    switch (mode) {
    case 2: return "cut-scene";
    case 3: return "walk";
    case 4: return "page";
    case 5: return "world";
    default: return "?";
    }
}

// The first comment line of the scene's description, without its '#'.
std::string Description_Line(int e, int s) {
    std::ifstream in(compiler::Scenes_Folder() + "/e" + std::to_string(e) + "s" + std::to_string(s) + ".scene");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#", 0) != 0) continue;
        line.erase(0, line.find_first_not_of("# "));
        return line;
    }
    return "";
}

// Whether the scene's description makes it a walk scene.
bool Walk_Description(int e, int s) {
    std::ifstream in(compiler::Scenes_Folder() + "/e" + std::to_string(e) + "s" + std::to_string(s) + ".scene");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("kind walk", 0) == 0) return true;
    return false;
}

// The scenes of the folder's scene/ tree that the game can reach (not the HUD layout 0/3
// nor the test fixtures).
std::vector<std::pair<int, int>> Scenes_In(const fs::path& root) {
    std::set<std::pair<int, int>> reachable;
    for (const compiler::Catalogue_Entry& c : compiler::Catalogue()) reachable.insert({c.episode, c.scene});
    std::vector<std::pair<int, int>> scenes;
    std::error_code ec;
    for (const auto& f : fs::recursive_directory_iterator(root / "scene", ec)) {
        const std::string p = fs::relative(f.path(), root).string();
        int e = 0, s = 0, used = 0;
        if (std::sscanf(p.c_str(), "scene/episode%d/scene%d.dat%n", &e, &s, &used) != 2 || used != (int)p.size())
            continue;
        if (reachable.count({e, s})) scenes.push_back({e, s});
    }
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

// A scratch folder laid out as the game expects its content beside it.
bool Lay_Out(const fs::path& content, const fs::path& work, std::string& error) {
    std::error_code ec;
    fs::create_directories(work / "data", ec);
    if (!ec) fs::create_symlink(fs::absolute(content / "Data"), work / "Data", ec);
    if (!ec) fs::create_symlink(fs::absolute(content / "data/SFX"), work / "data/SFX", ec);
    if (!ec && fs::exists(content / "data/save")) fs::copy(content / "data/save", work / "data/save", fs::copy_options::recursive, ec);
    if (!ec) fs::copy(content / "scene", work / "scene", fs::copy_options::recursive, ec);
    if (ec) error = "cannot lay out " + content.string() + " in " + work.string() + ": " + ec.message();
    return !ec;
}

// Runs the loop 5 ms of virtual time at a time (a few passes each, as the real loop would
// in that time) until `ms` have passed, a scene is asked for or another scene is on (a page
// may load the next one in the pass that asks for it). Gives the time played.
int Play(int ms, const std::function<void(int)>& watch = {}) {
    const int e = episode, s = scene;
    for (int t = 0; t < ms; t += 5) {
        platform::AdvanceVirtualClock(5);
        for (int k = 0; k < 3; ++k) {
            Loop_Pass();
            if (::done || next_scene || episode != e || scene != s) return t;
        }
        if (watch) watch(t + 5);
    }
    return ms;
}

// The middle of a sprite's picture (world units).
std::pair<float, float> Middle(const object& o) { return {o.x + o.width / 2, o.y + o.height / 2}; }

// Watches a walk scene's first moments: every enemy who fires while the soldier stands in his
// reach, and when the soldier is first hit (his health as it was and as it fell to).
struct Fire_Watch {
    std::map<int, std::pair<int, float>> shooters; // unit: first time, distance then
    int hit_at = -1, health_before = 0, health_after = 0;
    void Start() {
        if (sprite && p1_id >= 0 && p1_id < MAX_SPRITES) health_before = health_after = sprite[p1_id].score;
    }
    void operator()(int t) {
        if (!sprite || p1_id < 0 || p1_id >= MAX_SPRITES) return;
        const object& p = sprite[p1_id];
        const auto [px, py] = Middle(p);
        for (int k = 0; k < no_sprites && k < MAX_SPRITES; ++k) {
            const object& u = sprite[k];
            if (k == p1_id || u.type != UNT || u.linked_sprite == player_type || !u.emy_shooting) continue;
            const auto [ux, uy] = Middle(u);
            if (!shooters.count(k)) shooters[k] = {t, std::hypot(ux - px, uy - py)};
        }
        if (p.score < health_after && hit_at < 0) hit_at = t;
        health_after = std::min(health_after, p.score);
    }
    std::vector<std::string> Told() const {
        std::vector<std::string> out;
        for (const auto& [k, first] : shooters)
            out.push_back("enemy " + std::to_string(k) + " fires " + std::to_string(first.first) + " ms after the arrival, " +
                          std::to_string(first.second).substr(0, 4) + " from the soldier");
        if (hit_at >= 0)
            out.push_back("the soldier is hit " + std::to_string(hit_at) + " ms after the arrival (health " +
                          std::to_string(health_before) + " down to " + std::to_string(health_after) + ")");
        return out;
    }
};

// What the speech bubble on a walk frame covers of what it must leave in sight: a person (his
// figure), an exit, a prop the player uses, a panel of the HUD.
std::vector<std::string> Bubble_Covers() {
    std::vector<std::string> out;
    if (game_mode != MODE_WALK || !hud || !sprite) return out;
    const object& b = hud[2];
    if (b.alpha == 0.0f || b.alpha >= 1.0f || b.width <= 0 || b.height <= 0) return out;
    const bubble::Box box{b.x, b.y, b.x + b.width, b.y + b.height};
    auto covers = [&](const bubble::Box& r) {
        const float area = r.W() * r.H();
        return area > 0 && bubble::Overlap_Area(box, r) > 0.01f * area;
    };
    for (int i : {0, 3, 29, 33, 46, 49, 50}) {
        const object& p = hud[i];
        if (p.alpha != 0.0f && covers(bubble::Box{p.x, p.y, p.x + p.width, p.y + p.height}))
            out.push_back("the HUD's item " + std::to_string(i));
    }
    for (int k = 0; k < no_sprites && k < MAX_SPRITES; ++k) {
        const object& o = sprite[k];
        if (k == dialog_active || o.status == STATUS_DEAD) continue;
        const bool exit = o.type == TRI || o.type == LAD;
        if (!exit && (o.alpha == 0.0f || o.mouseover)) continue;
        if (!exit && o.type != UNT && !(o.score > 0 && o.grab_switch)) continue;
        const float x = camX + (exit ? o.w : o.x), y = camY + (exit ? o.z : o.y);
        const float w = exit ? o.box_width : o.width, h = exit ? o.box_height : o.height;
        const bubble::Box r = o.type == UNT ? bubble::Figure_Box(x, y, w, h) : bubble::Box{x, y, x + w, y + h};
        if (covers(r)) out.push_back(std::string(exit ? "exit " : o.type == UNT ? "person " : "prop ") + std::to_string(k));
    }
    return out;
}

void Read_Frame(Shot& shot, Size size);

struct Options {
    int ms = 1500;
    int later = 0; // the frame taken again after this many ms of play (0: once)
    bool list_texts = false;
    bool pointer = false; // the pointer put at (px, py), view units of a page, before the play
    float px = 0, py = 0;
    bool frames = false; // each frame also written whole
    bool check = false;  // the frames checked, no sheets written
    bool arrivals = false; // a walk scene drawn at each of its arrival points
    bool arrival_check = false; // the walk scenes' arrivals checked, no sheets written
};

// The frame as the play left it, into the shot: both drawing passes of one frame, read back
// before any swap. A checked page or cut-scene also keeps the pictures the frame placed and is
// drawn a second time over white.
void Take_Frame(Shot& shot, Size size, const Options& o) {
    const int e = shot.episode, s = shot.scene;
    if (o.list_texts)
        for (int k = 0; k < 25; ++k)
            if (counter[k].word[0] && counter[k].alpha != 0.0f)
                std::printf("%d/%d text slot %d at %.3f, %.3f size %.3f x %.3f: \"%s\"\n", e, s, k, counter[k].x,
                            counter[k].y, counter[k].width, counter[k].height, counter[k].word);
    glViewport(0, 0, size.w, size.h);
    const bool checked = o.check && (game_mode == MODE_CINE || game_mode == MODE_FRONT);
    seen_quads.clear();
    if (checked) Watch_Quads(Keep_Quad);
    render_sequence = 0;
    DrawGLScene(false);
    DrawGLScene(false);
    Watch_Quads(nullptr);
    Read_Frame(shot, size);
    if (!checked) return;
    Keep_Pictures(shot, size);
    // The same frame over a white ground: where it differs, the pictures let the ground
    // through (the walk scenes' dark beyond the map is meant).
    Shot white;
    view_ground = 1.0f;
    render_sequence = 0;
    DrawGLScene(false);
    DrawGLScene(false);
    view_ground = 0.0f;
    Read_Frame(white, size);
    shot.over_white = std::move(white.px);
}

// The scene's frame after o.ms of play and, with o.later, again after o.later ms of the same
// play (while the scene is still on at o.ms).
std::vector<Shot> Draw_Scene(int e, int s, Size size, const Options& o, int spawn = -1) {
    Shot shot;
    shot.episode = e;
    shot.scene = s;
    shot.spawn = spawn;
    Reset_Game_State();
    platform::SetRecordMessageBoxes(true);
    platform::ClearRecordedMessageBoxes();
    platform::UseVirtualClock(true);
    TimerInit();
    audio::UseRecordingDouble(true);
    Allocate_Records();
    if (!platform::VideoInit() || !platform::CreateGameWindow("Varnoth", 0, 0, size.w, size.h, false) ||
        !platform::CreateGLContext(32)) {
        shot.note = "no GL context";
        return {shot};
    }
    platform::SetWndProc(WndProc);
    sc_width = new_sc_width = size.w;
    sc_height = new_sc_height = size.h;
    Set_Screen_Ratio();
    InitGL();
    ReSizeGLScene(size.w, size.h);
    Init_Player();
    episode = e;
    scene = s;
    current_spawn = spawn;
    fade = 1.0f;
    if (!LoadScene(e, s, false)) {
        shot.note = "does not load";
        for (const auto& b : platform::RecordedMessageBoxes()) shot.note += ": " + b.text;
        return {shot};
    }
    shot.kind = game_mode;
    if (game_mode == MODE_WALK)
        for (int i = 0; i < no_points && i < MAX_POINTS; ++i)
            if (points[i].c1 == CAM_P1) shot.arrivals.push_back(i);
    if (episode != e || scene != s) {
        // The boot scene is shown by the start-up's loading frames, not by the loop (its
        // script names the title at once): drawn as they draw it, half-way through loading.
        shot.note = "shown while the game loads";
        fade = 1.0f;
        Set_Sprite(2, 4, 4, ANIM_ARRAY_SPRITE, false);
        Animate();
        platform::AdvanceVirtualClock(20); // the lists are made when the clock has moved on
        render_sequence = 0;
        DrawGLScene(true);
        Read_Frame(shot, size);
        return {shot};
    }
    Start_Loop_Stamps();
    if (o.pointer) {
        const int wx = (int)((o.px / zoom_factor + 1.0f) * size.w / 2);
        const int wy = (int)((1.0f - o.py / (zoom_factor * sc_ratio)) * size.h / 2);
        platform::PostMessage(platform::MSG{platform::WM_MOUSEMOVE, 0, platform::MakeLParam(wx, wy)});
    }
    std::vector<int> times = {o.ms};
    if (o.later > o.ms) times.push_back(o.later);
    std::vector<Shot> shots;
    int played = 0;
    for (int until : times) {
        Shot at = shot;
        if (times.size() > 1) at.at_ms = until;
        // The frames of the play are drawn into a corner of a few pixels (filling the whole
        // window a hundred times a second is what costs); the frame taken fills the window.
        glViewport(0, 0, 8, 8);
        Fire_Watch fire;
        if (game_mode == MODE_WALK && played == 0) fire.Start();
        const int before = played;
        played += Play(until - played, [&](int t) {
            if (game_mode == MODE_WALK) fire(before + t);
        });
        if (game_mode == MODE_WALK && before == 0) at.under_fire = fire.Told();
        if (!next_scene && (episode != e || scene != s)) {
            // It went on to the next scene at once: drawn again as it stood just before.
            const std::string next = std::to_string(episode) + "/" + std::to_string(scene);
            if (played > 5) {
                Options sooner = o;
                sooner.ms = played - 5;
                sooner.later = 0;
                Shot again = Draw_Scene(e, s, size, sooner, spawn).front();
                again.at_ms = at.at_ms;
                again.note = "went on to " + next + " after " + std::to_string(played) + " ms";
                shots.push_back(std::move(again));
                break;
            }
            at.note = "went on to " + next + " at once";
        }
        if (next_scene) at.note = "asks for " + std::to_string(episode) + "/" + std::to_string(scene);
        if (!platform::RecordedMessageBoxes().empty()) at.note += " box: " + platform::RecordedMessageBoxes().front().text;
        Take_Frame(at, size, o);
        if (game_mode == MODE_WALK) at.bubble_covers = Bubble_Covers();
        shots.push_back(std::move(at));
        // A scene no longer played stands as it is: a later frame would be this one.
        if (played < until || next_scene || ::done) break;
    }
    return shots;
}

// The back buffer into the shot, top row first.
void Read_Frame(Shot& shot, Size size) {
    glFinish();
    std::vector<uint8_t> px((size_t)size.w * size.h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.w, size.h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    shot.px.resize(px.size());
    const size_t row = (size_t)size.w * 4;
    for (int y = 0; y < size.h; ++y) std::memcpy(&shot.px[(size_t)y * row], &px[(size_t)(size.h - 1 - y) * row], row);
}

void Text(cairo_t* cr, double x, double y, double pt, bool bold, const std::string& s) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, pt);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

// A shot as a Cairo image (BGRA words).
cairo_surface_t* Frame_Surface(const Shot& sh, Size size) {
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.w, size.h);
    cairo_surface_flush(frame);
    unsigned char* data = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x) {
            const uint8_t* p = &sh.px[((size_t)y * size.w + x) * 4];
            uint32_t* q = reinterpret_cast<uint32_t*>(data + (size_t)y * stride) + x;
            *q = 0xff000000u | ((uint32_t)p[0] << 16) | ((uint32_t)p[1] << 8) | p[2];
        }
    cairo_surface_mark_dirty(frame);
    return frame;
}

// One frame whole, as <out folder>/scene_<E>_<S>_<W>x<H>.png.
bool Write_Frame(const fs::path& out, const Shot& sh, Size size) {
    if (sh.px.empty()) return true;
    char name[64];
    const std::string later = sh.at_ms > 0 ? "_" + std::to_string(sh.at_ms) + "ms" : "";
    if (sh.spawn >= 0)
        std::snprintf(name, sizeof name, "scene_%d_%d_at%d_%dx%d%s.png", sh.episode, sh.scene, sh.spawn, size.w, size.h,
                      later.c_str());
    else
        std::snprintf(name, sizeof name, "scene_%d_%d_%dx%d%s.png", sh.episode, sh.scene, size.w, size.h, later.c_str());
    cairo_surface_t* frame = Frame_Surface(sh, size);
    const bool ok = cairo_surface_write_to_png(frame, (out / name).c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(frame);
    return ok;
}

// One sheet of up to a dozen frames, each at half size under its label.
bool Write_Sheet(const std::string& png, const std::vector<Shot>& shots, Size size) {
    const int cw = size.w / 2, ch = size.h / 2;
    const int sheet_w = kColumns * (cw + kGap) + kGap;
    const int sheet_h = kRows * (ch + kLabelH + kGap) + kGap;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheet_w, sheet_h);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
    cairo_paint(cr);
    for (size_t i = 0; i < shots.size(); ++i) {
        const Shot& sh = shots[i];
        const int x0 = kGap + (int)(i % kColumns) * (cw + kGap);
        const int y0 = kGap + (int)(i / kColumns) * (ch + kLabelH + kGap);
        cairo_set_source_rgb(cr, 0.95, 0.93, 0.85);
        Text(cr, x0 + 2, y0 + 14, 13, true,
             std::to_string(sh.episode) + "/" + std::to_string(sh.scene) + "  " + Kind_Name(sh.kind) +
                 (sh.spawn >= 0 ? "  at point " + std::to_string(sh.spawn) : "") +
                 (sh.at_ms > 0 ? "  after " + std::to_string(sh.at_ms) + " ms" : "") +
                 (sh.note.empty() ? "" : "  (" + sh.note + ")"));
        std::string line = Description_Line(sh.episode, sh.scene);
        if (line.size() > 86) line = line.substr(0, 83) + "...";
        cairo_set_source_rgb(cr, 0.75, 0.74, 0.7);
        Text(cr, x0 + 2, y0 + 29, 11, false, line);
        const int py = y0 + kLabelH;
        if (sh.px.empty()) {
            cairo_set_source_rgb(cr, 0.5, 0.1, 0.1);
            cairo_rectangle(cr, x0, py, cw, ch);
            cairo_fill(cr);
            continue;
        }
        // Drawn at half size with a good filter.
        cairo_surface_t* frame = Frame_Surface(sh, size);
        cairo_save(cr);
        cairo_translate(cr, x0, py);
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, frame, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(frame);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, png.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

// Prints what the frame checks find on a shot; false when they find anything.
bool Check_Frame(const Shot& sh, Size size) {
    const frame_check::Frame f{size.w, size.h, sh.px.data(), sh.kind};
    std::vector<frame_check::Finding> found;
    if (!sh.over_white.empty()) found = frame_check::See_Through(f, sh.over_white.data());
    for (const frame_check::Finding& c : frame_check::Cut_By_Frame(f, sh.pictures)) found.push_back(c);
    for (frame_check::Frame_Check extra : frame_check::Extra_Checks())
        for (const frame_check::Finding& c : extra(f)) found.push_back(c);
    const std::string when = sh.at_ms > 0 ? " after " + std::to_string(sh.at_ms) + " ms" : "";
    for (const frame_check::Finding& c : found)
        std::printf("%d/%d at %dx%d%s: %s\n", sh.episode, sh.scene, size.w, size.h, when.c_str(), c.what.c_str());
    return found.empty();
}

int Usage() {
    std::fprintf(stderr, "usage: varnoth_scene_sheet [--size WxH]... [--scenes E/S,E/S...] [--ms N] [--later N] [--texts] [--pointer X,Y] "
                         "[--frames] [--check] [--arrivals] [--arrival-check] <content folder> <out folder>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Size> sizes;
    std::vector<std::pair<int, int>> only;
    Options o;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            Size sz{};
            if (std::sscanf(argv[++i], "%dx%d", &sz.w, &sz.h) != 2 || sz.w < 64 || sz.h < 64) return Usage();
            sizes.push_back(sz);
        } else if (a == "--scenes" && i + 1 < argc) {
            std::string list = argv[++i];
            for (size_t at = 0; at < list.size();) {
                size_t end = list.find(',', at);
                if (end == std::string::npos) end = list.size();
                int e = 0, s = 0;
                if (std::sscanf(list.substr(at, end - at).c_str(), "%d/%d", &e, &s) != 2) return Usage();
                only.push_back({e, s});
                at = end + 1;
            }
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--frames") {
            o.frames = true;
        } else if (a == "--arrivals") {
            o.arrivals = true;
        } else if (a == "--arrival-check") {
            o.arrivals = o.arrival_check = true;
        } else if (a == "--texts") {
            o.list_texts = true;
        } else if (a == "--ms" && i + 1 < argc) {
            o.ms = std::atoi(argv[++i]);
        } else if (a == "--later" && i + 1 < argc) {
            o.later = std::atoi(argv[++i]);
            if (o.later <= 0) return Usage();
        } else if (a == "--pointer" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%f,%f", &o.px, &o.py) != 2) return Usage();
            o.pointer = true;
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            args.push_back(a);
        }
    }
    if (args.size() != 2 || (o.later && o.later <= o.ms)) return Usage();
    if (sizes.empty()) sizes = {{1024, 768}, {1280, 800}};
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("LP_NUM_THREADS", "0", 0); // one frame a scene is drawn: no rasteriser threads to start

    const fs::path content = fs::absolute(args[0]), out = fs::absolute(args[1]);
    std::vector<std::pair<int, int>> scenes = Scenes_In(content);
    if (scenes.empty()) {
        std::fprintf(stderr, "varnoth_scene_sheet: no scenes under %s/scene\n", content.c_str());
        return 1;
    }
    if (!only.empty()) {
        std::vector<std::pair<int, int>> picked;
        for (auto sc : only) {
            if (std::find(scenes.begin(), scenes.end(), sc) == scenes.end()) {
                std::fprintf(stderr, "varnoth_scene_sheet: no scene %d/%d under %s\n", sc.first, sc.second, content.c_str());
                return 1;
            }
            picked.push_back(sc);
        }
        scenes = picked;
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    char tmpl[] = "/tmp/varnoth_sheet_XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::fprintf(stderr, "varnoth_scene_sheet: no scratch folder\n");
        return 1;
    }
    const fs::path work = tmpl;
    std::string error;
    if (!Lay_Out(content, work, error)) {
        std::fprintf(stderr, "varnoth_scene_sheet: %s\n", error.c_str());
        fs::remove_all(work, ec);
        return 1;
    }
    const fs::path back = fs::current_path();
    fs::current_path(work);

    bool ok = true;
    std::map<int, int> checked; // frames checked, by the time of play they were taken at
    for (Size size : sizes) {
        std::vector<Shot> page;
        int sheet_no = 0;
        auto flush = [&] {
            if (page.empty()) return;
            char name[64];
            std::snprintf(name, sizeof name, "scenes_%dx%d_%02d.png", size.w, size.h, ++sheet_no);
            const std::string png = (out / name).string();
            if (!Write_Sheet(png, page, size)) {
                std::fprintf(stderr, "varnoth_scene_sheet: cannot write %s\n", png.c_str());
                ok = false;
            } else {
                std::printf("%s\n", png.c_str());
            }
            page.clear();
        };
        for (auto [e, s] : scenes) {
            // A scene left behind would have written its snapshot, which a later load of it
            // reads instead of its files: none is kept.
            for (const auto& f : fs::recursive_directory_iterator(work / "scene", ec))
                if (f.path().extension() == ".tmp") fs::remove(f.path(), ec);
            // The walk scenes' ground is dark beyond the map by design: the check of a frame
            // over white is for the pages and cut-scenes, and the further checks for all.
            if (o.check && !o.frames && frame_check::Extra_Checks().empty() && Walk_Description(e, s)) continue;
            if (o.arrival_check && !Walk_Description(e, s)) continue;
            // With --arrivals a walk scene is drawn once at each of its arrival points; the
            // first is where the scene is entered anyway, and is named so.
            std::vector<int> todo = {-1};
            for (int k = 0; k < (int)todo.size(); ++k) {
                if (k > 0)
                    for (const auto& f : fs::recursive_directory_iterator(work / "scene", ec))
                        if (f.path().extension() == ".tmp") fs::remove(f.path(), ec);
                std::vector<Shot> shots = Draw_Scene(e, s, size, o, todo[k]);
                const std::vector<int> arrivals = shots.front().arrivals;
                if (k == 0 && o.arrivals && !arrivals.empty()) {
                    for (Shot& shot : shots) shot.spawn = arrivals[0];
                    todo.insert(todo.end(), arrivals.begin() + 1, arrivals.end());
                }
                for (Shot& shot : shots) {
                    const std::string where = std::to_string(e) + "/" + std::to_string(s) +
                                              (shot.spawn >= 0 ? " at point " + std::to_string(shot.spawn) : "") + " (" +
                                              std::to_string(size.w) + "x" + std::to_string(size.h) + ")";
                    for (const std::string& f : shot.under_fire) std::printf("%s: under fire: %s\n", where.c_str(), f.c_str());
                    for (const std::string& f : shot.bubble_covers) {
                        std::printf("%s: the speech bubble covers %s\n", where.c_str(), f.c_str());
                        if (o.check || o.arrival_check) ok = false;
                    }
                    if (shot.px.empty()) {
                        std::fprintf(stderr, "varnoth_scene_sheet: %d/%d: %s\n", e, s, shot.note.c_str());
                        ok = false;
                    } else if (o.check) {
                        ++checked[shot.at_ms > 0 ? shot.at_ms : o.ms];
                        if (!Check_Frame(shot, size)) ok = false;
                    }
                    if (o.frames && !Write_Frame(out, shot, size)) {
                        std::fprintf(stderr, "varnoth_scene_sheet: cannot write the frame of %d/%d\n", e, s);
                        ok = false;
                    }
                    if (o.check || o.arrival_check) continue;
                    page.push_back(std::move(shot));
                    if ((int)page.size() == kPerSheet) flush();
                }
            }
        }
        flush();
    }
    if (o.check) {
        // What was looked at: a scene gone before the later time has no second frame.
        std::string told;
        for (auto [at, n] : checked)
            told += (told.empty() ? "" : ", ") + std::to_string(n) + " after " + std::to_string(at) + " ms";
        std::printf("checked %s\n", told.empty() ? "no frame" : told.c_str());
    }
    Reset_Game_State();
    fs::current_path(back);
    fs::remove_all(work, ec);
    return ok ? 0 : 1;
}
