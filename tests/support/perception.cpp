// What a person perceives, read off what the game drew (support/person_eyes.h keeps the
// frame's pictures as the sprite layer sends them), the words it drew, the sounds it asked for;
// and the hand's messages, posted as the window system posts them.
#include "support/perception.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "common/fresh_state.h"
#include "common/game_state.h"
#include "common/world_state.h"
#include "hud/gauges.h"
#include "main/frame_loop.h"
#include "render/sprites.h"
#include "platform/platform.h"
#include "support/pass_watch.h"
#include "support/person_eyes.h"
#include "support/virtual_clock.h"

namespace perception {
namespace {

// The scene's picture names by slot, read from its texture list as the scene loads it.
struct Picture_Names {
    int episode = -1, scene = -1;
    std::vector<std::string> names;
};
Picture_Names picture_names;
// Where the hand last put the pointer (it starts in the middle of the window).
int pointer_x = kWidth / 2, pointer_y = kHeight / 2;
// The longest the life bar has been drawn: the eye takes it for the bar's full length.
int life_full = 0;

const std::vector<std::string>& Names_Of_The_Scene() {
    if (picture_names.episode == ::episode && picture_names.scene == ::scene) return picture_names.names;
    picture_names = Picture_Names{::episode, ::scene, {}};
    std::ifstream in("scene/episode" + std::to_string(::episode) + "/scene" + std::to_string(::scene) + ".txd");
    int count = 0;
    if (in >> count)
        for (int i = 0; i < count; ++i) {
            int kind = 0;
            std::string name;
            if (!(in >> kind >> name)) break;
            picture_names.names.push_back(name);
        }
    return picture_names.names;
}

std::string Picture_Of(const eyes::Drawn& d) {
    const int r = d.quad.record;
    if (r >= HUD_RECORD_BASE) return "hud " + std::to_string(r - HUD_RECORD_BASE);
    if (texID)
        for (int slot = 0; slot < numsubmtls; ++slot)
            if (texID[slot] == d.quad.texture) {
                const auto& names = Names_Of_The_Scene();
                return slot < (int)names.size() ? names[(size_t)slot] : "slot " + std::to_string(slot);
            }
    return "texture " + std::to_string(d.quad.texture);
}

Rect Rect_Of(const eyes::Rect& r) { return Rect{r.x0, r.y0, r.x1, r.y1}; }

const eyes::Drawn* Drawn_Of(const Quad& q) {
    if (q.order < 0 || q.order >= (int)eyes::last.quads.size()) return nullptr;
    const eyes::Drawn& d = eyes::last.quads[(size_t)q.order];
    return d.quad.record == q.thing ? &d : nullptr;
}

} // namespace

void Keep_Fresh() {
    static const fresh_state::Registrar fresh_registrar_perception(
        __FILE__, "picture_names, pointer_x, pointer_y, life_full", picture_names, pointer_x, pointer_y, life_full);
    // The test's watch is the test's own, but it lives here between passes: a watch left by a
    // test that ended early must not run in the next one.
    static const fresh_state::Kept_By fresh_registrar_watch(__FILE__, "pass_watch::after_pass", pass_watch::after_pass,
                                                            [] { pass_watch::after_pass = nullptr; });
}

void Open(int x, int y) {
    picture_names = Picture_Names{};
    pointer_x = x, pointer_y = y;
    eyes::Open(kHeight);
}
void Close() { eyes::Close(); }

int Now() { return ::Now(); }
unsigned Frame_Number() { return eyes::frames_kept; }

std::vector<Quad> Quads() {
    std::vector<Quad> out;
    out.reserve(eyes::last.quads.size());
    for (const eyes::Drawn& d : eyes::last.quads) {
        Quad q;
        q.thing = d.quad.record;
        q.layer = d.quad.record >= HUD_RECORD_BASE ? Layer::Hud
                  : d.quad.record >= FX_ID_BASE    ? Layer::Effect
                                                   : Layer::Map;
        q.picture = Picture_Of(d);
        q.box = Rect_Of(eyes::Bounds(d.quad));
        q.order = d.order;
        out.push_back(std::move(q));
    }
    return out;
}

bool Shows(const Quad& q, int x, int y, int least) {
    const eyes::Drawn* d = Drawn_Of(q);
    return d && eyes::Shows(*d, x, y, least);
}

std::vector<std::pair<int, int>> Shown_Pixels(const Quad& q, int step, int least) {
    std::vector<std::pair<int, int>> out;
    const eyes::Drawn* d = Drawn_Of(q);
    if (!d) return out;
    const eyes::Rect r = eyes::Bounds(d->quad);
    const std::vector<const eyes::Drawn*> over = eyes::Drawn_Over(*d);
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, kHeight); y += step)
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, kWidth); x += step)
            if (eyes::Shows(*d, over, x, y, least)) out.emplace_back(x, y);
    return out;
}

bool Hud_At(int x, int y) { return eyes::Hud_At(x, y); }

int Drawn_For(int thing) {
    const auto since = eyes::drawn_since.find(thing);
    return since == eyes::drawn_since.end() ? 0 : std::max(0, ::Now() - since->second);
}

int Pointer_Look() {
    const eyes::Drawn* d = eyes::Of(HUD_RECORD_BASE + HUD_CURSOR);
    if (!d) return -1;
    float u = 1.0f, v = 0.0f;
    for (int k = 0; k < 4; ++k) u = std::min(u, d->quad.uv[2 * k]), v = std::max(v, d->quad.uv[2 * k + 1]);
    return (int)std::lround(u * 8.0f) + 8 * (int)std::lround((1.0f - v) * 2.0f);
}

// The bars are drawn as long as their share: the frame round the life bar (the HUD's bar
// panel) shows its full length.
float Life_Shown() {
    const eyes::Drawn* bar = eyes::Of(HUD_RECORD_BASE + HUD_LIFEBAR);
    const eyes::Drawn* face = eyes::Of(HUD_RECORD_BASE + HUD_FACE);
    if (!face) return -1.0f;
    if (!bar) return 0.0f;
    const int w = eyes::Bounds(bar->quad).Width();
    life_full = std::max(life_full, w);
    return life_full > 0 ? (float)w / (float)life_full : 0.0f;
}

bool Enemy_Bar(float& share, Rect& where) {
    const eyes::Drawn* bar = eyes::Of(HUD_RECORD_BASE + HUD_ENEMYBAR);
    const eyes::Drawn* frame = eyes::Of(HUD_RECORD_BASE + HUD_ENEMYBAR - 1);
    if (!bar) return false;
    const eyes::Rect fill = eyes::Bounds(bar->quad);
    const eyes::Rect box = frame ? eyes::Bounds(frame->quad) : fill;
    const int full = box.Width();
    share = full > 0 ? std::clamp((float)fill.Width() / (float)full, 0.0f, 1.0f) : 0.0f;
    where = Rect{box.x0, box.y0, box.x1, box.y1};
    return true;
}

bool Enemy_Bar(float& share) {
    Rect where;
    return Enemy_Bar(share, where);
}

bool Arrow(int& x, int& y) {
    const eyes::Drawn* d = eyes::Of(HUD_RECORD_BASE + HUD_TARGET_ARROW);
    if (!d) return false;
    const eyes::Rect r = eyes::Bounds(d->quad);
    x = (r.x0 + r.x1) / 2, y = (r.y0 + r.y1) / 2;
    return true;
}

std::vector<Mark> Radar_Marks() {
    std::vector<Mark> out;
    for (const eyes::Drawn& d : eyes::last.quads)
        if (d.quad.record == RADAR_MARK_RECORD) {
            const eyes::Rect r = eyes::Bounds(d.quad);
            const float u = std::min({d.quad.uv[0], d.quad.uv[2], d.quad.uv[4], d.quad.uv[6]});
            out.push_back(Mark{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, (int)std::lround(u * 16.0f)});
        }
    return out;
}

std::vector<Dot> Radar_Dots() {
    std::vector<Dot> out;
    for (const eyes::Drawn& d : eyes::last.quads)
        if (d.quad.record == RADAR_DOT_RECORD) {
            const eyes::Rect r = eyes::Bounds(d.quad);
            const auto channel = [](float c) { return (int)std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f); };
            out.push_back(Dot{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, channel(d.quad.rgb[0]), channel(d.quad.rgb[1]),
                              channel(d.quad.rgb[2])});
        }
    return out;
}

std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (int i = 0; i < TEXT_SLOTS; ++i)
        if (counter[i].alpha > 0.0f && counter[i].word[0]) out.emplace_back(counter[i].word);
    return out;
}

std::vector<Text> Texts_Placed() {
    std::vector<Text> out;
    for (int i = 0; i < TEXT_SLOTS; ++i) {
        const font& f = counter[i];
        if (!(f.alpha > 0.0f && f.word[0])) continue;
        // The slots are laid out in the HUD's units: the window spans -zoom..zoom across and
        // its height's share of that up and down (the timing line's slot, -1..1 both ways).
        const float across = i == 6 ? 1.0f : zoom_factor, up = i == 6 ? 1.0f : zoom_factor * sc_ratio;
        const int x = (int)std::lround((f.x / across + 1.0f) * 0.5f * kWidth);
        const int y = (int)std::lround((1.0f - f.y / up) * 0.5f * kHeight);
        out.push_back(Text{f.word, x, y});
    }
    return out;
}

std::vector<std::string> Sounds() { return audio::RecordedCalls(); }

void Pointer_To(int x, int y) {
    pointer_x = x, pointer_y = y;
    platform::PostMessage(platform::MSG{platform::WM_MOUSEMOVE, 0, platform::MakeLParam(x, y)});
}
// A button message carries where the pointer is: where the hand last put it.
void Button(bool left, bool down) {
    const unsigned message = left ? (down ? platform::WM_LBUTTONDOWN : platform::WM_LBUTTONUP)
                                  : (down ? platform::WM_RBUTTONDOWN : platform::WM_RBUTTONUP);
    platform::PostMessage(platform::MSG{message, 0, platform::MakeLParam(pointer_x, pointer_y)});
}
void Key(int vk, bool down) {
    platform::PostMessage(platform::MSG{down ? platform::WM_KEYDOWN : platform::WM_KEYUP, (uint64_t)vk, 0});
}
bool Wait(int ms) {
    for (int t = 0; t < ms; t += kTickMs) {
        Advance_Ms(kTickMs);
        for (int k = 0; k < 3; ++k) {
            Loop_Pass();
            if (pass_watch::after_pass) pass_watch::after_pass();
            if (::done) return false;
        }
    }
    return true;
}
int Key_Code(char c) { return (unsigned char)c; }
int Key_Space() { return platform::VK_SPACE; }
int Key_Escape() { return platform::VK_ESCAPE; }

} // namespace perception
