// The coast's nine cellars and bunkers are nine rooms of their own by their pictures alone:
// what stands where, what blocks the way, who waits there and where a player arrives and
// leaves are the ones the played story was recorded on (a fight's dice follow every solid
// thing and every man), while no two of them are drawn with the same floors, walls and props.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/codes.h"
#include "tools/content/compiler/scene_build.h"
#include "tools/content/compiler/scene_compiler.h"
#include "tools/content/compiler/scene_desc.h"
#include "tools/content/compiler/walk_grid.h"
#include "tools/content/maps/terrain.h"

namespace {

namespace tile = maps::tile;

writers::SceneFiles Compile(const std::string& name) {
    const std::string folder = compiler::Scenes_Folder();
    const compiler::Include_Reader include = [folder](const std::string& file,
                                                      std::string&) -> std::optional<std::string> {
        std::ifstream in(folder + "/" + file);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::string why, error;
    const std::optional<std::string> text = include(name, why);
    EXPECT_TRUE(text) << name;
    compiler::SceneDesc d;
    writers::SceneFiles files;
    EXPECT_TRUE(text && compiler::Parse_Scene(*text, name, include, d, error)) << error;
    EXPECT_TRUE(compiler::Compile_Scene(d, files, error)) << error;
    return files;
}

// FNV-1a over the values as the scene's files write them (reals with six decimals).
struct Digest {
    uint64_t h = 1469598103934665603ull;
    void Text(const std::string& s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    }
    void Real(float v) {
        char b[48];
        std::snprintf(b, sizeof b, "%.6f;", v);
        Text(b);
    }
    void Int(long v) { Text(std::to_string(v) + ";"); }
};

// What the game's rules and its dice see of a scene, its pictures left out: the collision
// grid as the loader stamps it (with every prop shown, and as at a first visit), each
// object's rectangle, box and codes, the points and nodes and the header. An object's
// texture slot, animation, texture rectangle and light are its pictures.
struct Fingerprint {
    uint64_t grid = 0, objects = 0, points = 0;
    bool operator==(const Fingerprint&) const = default;
};

Fingerprint Fingerprint_Of(const writers::SceneFiles& s) {
    Fingerprint f;
    Digest g;
    for (bool all_shown : {true, false}) {
        compiler::Load_State st;
        st.all_shown = all_shown;
        const compiler::Walk_Grid w = compiler::Build_Walk_Grid(s, true, st);
        g.Int(w.width), g.Int(w.height);
        for (size_t i = 0; i < w.col.size(); ++i) g.Int(w.col[i]), g.Int(w.clearable[i]);
    }
    f.grid = g.h;
    Digest o;
    o.Int((long)s.objects.size());
    for (const writers::ObjectRec& r : s.objects) {
        for (float v : {r.x, r.y, r.width, r.height, r.w, r.z, r.box_width, r.box_height, r.alpha}) o.Real(v);
        for (int v : {r.score, r.anim_state, r.linked_sprite, r.priority, r.type, r.grab_switch, r.mouseover, r.sector,
                      r.sector_action, r.onCreate, r.onCreate_action, r.rank, r.onDeath_action, r.global_flag})
            o.Int(v);
    }
    const writers::SceneHeader& h = s.header;
    for (int v : {h.game_mode, h.no_of_keyframes, h.game_time, h.fade_in, h.fade_out, h.scene_shake, h.music_loop,
                  h.g_type})
        o.Int(v);
    f.objects = o.h;
    Digest p;
    for (const auto* list : {&s.points, &s.nodes}) {
        p.Int((long)list->size());
        for (const writers::Point& q : *list) {
            p.Real(q.x), p.Real(q.y), p.Real(q.speed);
            for (int v : {q.anim_state, q.anim, (int)q.active, q.score, q.c1, q.c2, q.c3, q.c4}) p.Int(v);
        }
    }
    f.points = p.h;
    return f;
}

struct Room {
    const char* file;
    const char* room;
    Fingerprint recorded;
};

// Recorded from the maps the played chains walk: the nine cellars and bunkers first, then
// the fortress's library and dungeon, walked on the same way.
constexpr int kCellarCount = 9;
const Room kRooms[] = {
    {"e3s0.scene", "the mill's store", {0xf1071cc3b21b6ccbull, 0x202af68c75c8b882ull, 0x2c6cd96c16509093ull}},
    {"e3s2.scene", "the cook's store", {0x1b7b2907bc925a9bull, 0xa15ce14560854f1dull, 0x9d52a08226dc52c2ull}},
    {"e3s5.scene", "bunker A", {0x4d6a0d955304918bull, 0x64942ce4a3b25419ull, 0xf5eea6ec6b7981e5ull}},
    {"e3s6.scene", "bunker B", {0x2987437181cb4703ull, 0xcd4df4f57c4641fcull, 0x33670480df10cc50ull}},
    {"e3s7.scene", "bunker C", {0x5d21638e245ce6f3ull, 0x4e637dc51bc0f364ull, 0x67e6dcf73edc44b0ull}},
    {"e3s10.scene", "the barracks basement", {0x9c2a4333a830a4c3ull, 0x68b74846c0b80b07ull, 0x85767e9d81b2aabeull}},
    {"e3s11.scene", "the armoury", {0x6ab4b2e18076d5bbull, 0xbc028cd9037acd36ull, 0x18ae2b452ce586b2ull}},
    {"e3s12.scene", "the demolition store", {0x6cc5b3ee09ba2af3ull, 0x864bc726bcedd7c1ull, 0x1e3fb58deda09e86ull}},
    {"e3s13.scene", "the wine cellar", {0xd216bf8fbc0d257bull, 0xbab4fdc4376258cbull, 0x5a7737078f816ea8ull}},
    {"e3s26.scene", "the fortress library", {0x817d4c079e6c289bull, 0x764447aa82ef3e99ull, 0xb63aec8fc8ff0958ull}},
    {"e3s28.scene", "the fortress dungeon", {0xe2831229410f9ba3ull, 0x4aa6fd6e4d2a96c6ull, 0x5c070423dbd7fe3eull}},
};

TEST(Cellars, KeepTheirGroundObjectsPeopleAndArrivals) {
    for (const Room& c : kRooms) {
        SCOPED_TRACE(c.file);
        const Fingerprint f = Fingerprint_Of(Compile(c.file));
        EXPECT_EQ(f.grid, c.recorded.grid) << c.room << ": the collision grid changed";
        EXPECT_EQ(f.objects, c.recorded.objects) << c.room << ": an object's place, box or codes changed";
        EXPECT_EQ(f.points, c.recorded.points) << c.room << ": an arrival point or node changed";
        if (!(f == c.recorded))
            std::printf("    {\"%s\", \"%s\", {0x%llxull, 0x%llxull, 0x%llxull}},\n", c.file, c.room,
                        (unsigned long long)f.grid, (unsigned long long)f.objects, (unsigned long long)f.points);
    }
}

// The fingerprint sees a change of what blocks or where someone stands, and not a change of
// what a thing is drawn as.
TEST(Cellars, TheFingerprintTellsPlacesFromPictures) {
    const writers::SceneFiles base = Compile("e3s13.scene");
    const Fingerprint f = Fingerprint_Of(base);
    int prop = -1, unit = -1;
    for (int i = 0; i < (int)base.objects.size(); ++i) {
        if (base.objects[i].type == OBJ && base.objects[i].grab_switch && prop < 0) prop = i;
        if (base.objects[i].type == UNT && unit < 0) unit = i;
    }
    ASSERT_GE(prop, 0);
    ASSERT_GE(unit, 0);

    writers::SceneFiles redrawn = base;
    redrawn.objects[prop].id += 1;
    redrawn.objects[prop].anim += 2;
    redrawn.objects[prop].u[1] = 0.5f;
    for (int& t : redrawn.map.tiles)
        if (t >= tile::kWallBrick && t < tile::kWallBrick + 16) t += tile::kWallStone - tile::kWallBrick;
    EXPECT_EQ(Fingerprint_Of(redrawn), f);

    writers::SceneFiles moved = base;
    moved.objects[prop].w += 0.1f;
    EXPECT_NE(Fingerprint_Of(moved).grid, f.grid);
    writers::SceneFiles stepped = base;
    stepped.objects[unit].x += 0.01f;
    EXPECT_NE(Fingerprint_Of(stepped).objects, f.objects);
    writers::SceneFiles walled = base;
    for (int& t : walled.map.tiles)
        if (t >= tile::kFloorFlags && t < tile::kFloorFlags + 4) {
            t = tile::kWallStone;
            break;
        }
    EXPECT_NE(Fingerprint_Of(walled).grid, f.grid);
    writers::SceneFiles arrival = base;
    arrival.points[1].y += 0.05f;
    EXPECT_NE(Fingerprint_Of(arrival).points, f.points);
}

// The pictures a room is drawn with: the tile families of its floors and walls (a family is
// one kind of floor or wall in its joins and variants) from each tile set, and the picture
// and animation of every prop shown.
std::set<std::string> Pictures_Of(const writers::SceneFiles& s) {
    std::set<std::string> out;
    for (size_t i = 0; i < s.map.tiles.size(); ++i) {
        const int t = s.map.tiles[i];
        const int set = s.map.set.empty() ? 0 : s.map.set[i];
        int family = t;
        if (t >= 32 && t <= 287) family = t / 16 * 16;
        for (int k = 0; k < tile::kFloorKinds; ++k) {
            const int base = tile::Floor_Base((maps::Floor_Kind)k);
            if (t >= base && t < base + 5) family = base;
        }
        out.insert("tiles " + s.textures[10 + set].name + " " + std::to_string(family));
    }
    for (const writers::ObjectRec& o : s.objects)
        if (o.type == OBJ && o.alpha > 0 && o.id >= 0 && o.id < (int)s.textures.size())
            out.insert("prop " + s.textures[o.id].name + " " + std::to_string(o.anim));
    return out;
}

TEST(Cellars, NoTwoAreDrawnAlike) {
    std::vector<std::set<std::string>> looks;
    for (int k = 0; k < kCellarCount; ++k) looks.push_back(Pictures_Of(Compile(kRooms[k].file)));
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b)
            EXPECT_NE(looks[a], looks[b]) << kRooms[a].room << " and " << kRooms[b].room << " look alike";
}

} // namespace
