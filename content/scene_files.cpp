/*
 * Reads a scene's data files into the game's global tables: the tile map, the point and node
 * lists, the object file, and the HUD layout, which uses the object-file format. Each reader
 * parses the whole file through TextReader into local vectors. It refuses counts, indexes and
 * places out of range, and copies into the globals only once everything has passed. Object records
 * go through ReadRecord and ReadObjectFile, then ApplyRecord copies them into sprite or hud
 * entries. The scene's texture list must already be loaded, since each record's texture slot is
 * checked against numsubmtls and its kind is looked up in texture_fx.
 */
#include "content/scene_files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/content_state.h"
#include "content/error_box.h"
#include "content/scene_reset.h"
#include "content/text_reader.h"
#include "content/texture_list.h"

namespace {

// Collision codes of the grid.
constexpr char kColFree = 0;
constexpr char kColSolid = 1;
constexpr char kColSolidShootThru = 7;
constexpr char kColWater = 9;

constexpr int kLevelSecretLab = 36;
constexpr int kLevelBottomLab = 37;

// One record of an object file, as read.
struct ObjectValues {
    float geom[8];   // x, y, width, height, w, z, box_width, box_height
    float uv[8];     // u0 v0 u1 v1 u2 v2 u3 v3
    int id, score, anim_state, anim;
    float alpha;
    int linked_sprite, priority, type;
    bool grab_switch, mouseover;
    int sector, sector_action, onCreate, onCreate_action, rank, onDeath_action;
    float light;
    int global_flag;
};

// Places and sizes, in world units (view units for the HUD): the largest map is 15 units across
// and a page less than 3, so a number beyond a thousand is no place of the game's (-1e30
// would leave its cell arithmetic far behind).
constexpr float kPlaceLimit = 1000.0f;

// A NaN fails both comparisons, so it is refused as well.
bool Place_Ok(float v) { return v >= -kPlaceLimit && v <= kPlaceLimit; }

// Formats a refused number for the messages; -1e30, for example, shows as "-1e+30".
std::string Number_Text(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", (double)v);
    return b;
}

struct ObjectHeader {
    int values[9]; // game_mode, count, no_of_keyframes, game_time, fade_in, fade_out, scene_shake, music_loop, g_type
};

// Reads one record in file order: eight geometry values, eight uv values, then the rest in the
// order of ObjectValues. Returns false at the first value that is missing or not a number.
bool ReadRecord(TextReader& r, ObjectValues& o) {
    for (float& f : o.geom)
        if (!r.Real(f)) return false;
    for (float& f : o.uv)
        if (!r.Real(f)) return false;
    return r.Int(o.id) && r.Int(o.score) && r.Int(o.anim_state) && r.Int(o.anim) && r.Real(o.alpha) &&
           r.Int(o.linked_sprite) && r.Int(o.priority) && r.Int(o.type) && r.Flag(o.grab_switch) &&
           r.Flag(o.mouseover) && r.Int(o.sector) && r.Int(o.sector_action) && r.Int(o.onCreate) &&
           r.Int(o.onCreate_action) && r.Int(o.rank) && r.Int(o.onDeath_action) && r.Real(o.light) &&
           r.Int(o.global_flag);
}

// Reads a whole object file: header, then `count` records, each with a texture slot of
// the current list. False on a missing value, a count over `max` or a slot beyond the list;
// the reader then says why. A scene's object file (`scene_kind` true) must also name a scene
// kind the game has: the kind decides which of the game's steps run on the scene.
bool ReadObjectFile(TextReader& r, int max, bool scene_kind, ObjectHeader& h, std::vector<ObjectValues>& recs) {
    for (int& v : h.values)
        if (!r.Int(v)) return false;
    if (scene_kind && (h.values[0] < MODE_NORM || h.values[0] > MODE_WORLD))
        return r.Refuse("the scene kind (game_mode) " + std::to_string(h.values[0]) + " is none of 0 to 5");
    const int count = h.values[1];
    if (count < 0 || count > max)
        return r.Refuse("the object count " + std::to_string(count) + " is not from 0 to " + std::to_string(max));
    recs.resize(count);
    for (int i = 0; i < count; ++i) {
        ObjectValues& o = recs[i];
        if (!ReadRecord(r, o)) return false;
        // The slot is checked before the places because ApplyRecord indexes texture_fx and
        // animation_fx with it. A scene with 20 slots takes ids 0 to 19.
        if (o.id < 0 || o.id >= numsubmtls)
            return r.Refuse("object " + std::to_string(i) + " uses texture slot " + std::to_string(o.id) +
                            ", beyond the scene's " + std::to_string(numsubmtls) + " slots");
        static const char* const geom_names[8] = {"x", "y", "width", "height", "w", "z", "box_width", "box_height"};
        // All eight geometry values, sizes included, must lie within kPlaceLimit; the uv values,
        // alpha and light are not checked.
        for (int k = 0; k < 8; ++k)
            if (!Place_Ok(o.geom[k]))
                return r.Refuse("object " + std::to_string(i) + "'s " + geom_names[k] + " is " +
                                Number_Text(o.geom[k]) + ", beyond " + Number_Text(kPlaceLimit) + " units");
    }
    return true;
}

// Copies the values the file carries; other fields keep what the record held.
void ApplyRecord(object& s, const ObjectValues& o, bool keep_score) {
    s.x = o.geom[0];
    s.y = o.geom[1];
    s.width = o.geom[2];
    s.height = o.geom[3];
    s.w = o.geom[4];
    s.z = o.geom[5];
    s.box_width = o.geom[6];
    s.box_height = o.geom[7];
    for (int k = 0; k < 4; ++k) {
        s.u[k] = o.uv[2 * k];
        s.v[k] = o.uv[2 * k + 1];
    }
    s.id = o.id;
    // fx_id changes only for a texture kind that Kind_Is_Animated accepts; for other kinds the
    // entry keeps the fx_id it had before.
    if (Kind_Is_Animated(texture_fx[o.id])) s.fx_id = animation_fx[o.id];
    // The HUD passes keep_score true, so its items keep their score when the layout is read again.
    if (!keep_score) s.score = o.score;
    s.anim_state = o.anim_state;
    s.anim = o.anim;
    s.alpha = o.alpha;
    s.linked_sprite = o.linked_sprite;
    s.priority = o.priority;
    s.type = o.type;
    s.grab_switch = o.grab_switch;
    s.mouseover = o.mouseover;
    s.sector = o.sector;
    s.sector_action = o.sector_action;
    s.onCreate = o.onCreate;
    s.onCreate_action = o.onCreate_action;
    s.rank = o.rank;
    s.onDeath_action = o.onDeath_action;
    s.light = o.light;
    s.global_flag = o.global_flag;
}

// Points and nodes share one layout.
bool LoadPointFile(const std::string& path, a_point* table, int max, int& count, const char* box, bool inactive) {
    // The table and count are emptied before the file is opened, so a missing or refused file
    // leaves no points from the previous scene. The function still returns true in that case.
    std::memset(table, 0, sizeof(a_point) * max);
    count = 0;
    TextReader r(path);
    if (!r.is_open()) {
        File_Error_Box(box, path, r.Why());
        return true;
    }
    int n = 0;
    bool good = r.Int(n);
    if (good && (n < 0 || n > max))
        good = r.Refuse("the count " + std::to_string(n) + " is not from 0 to " + std::to_string(max));
    // Points are read into this vector and copied over only when every one of them has passed.
    std::vector<a_point> read(good ? n : 0);
    for (int i = 0; good && i < n; ++i) {
        a_point& p = read[i];
        p = a_point{};
        // Eleven values per point, in this order: x, y, anim_state, anim, active, speed, score,
        // c1, c2, c3, c4.
        good = r.Real(p.x) && r.Real(p.y) && r.Int(p.anim_state) && r.Int(p.anim) && r.Flag(p.active) &&
               r.Real(p.speed) && r.Int(p.score) && r.Int(p.c1) && r.Int(p.c2) && r.Int(p.c3) && r.Int(p.c4);
        if (good && (!Place_Ok(p.x) || !Place_Ok(p.y)))
            good = r.Refuse("point " + std::to_string(i) + " at " + Number_Text(p.x) + ", " + Number_Text(p.y) +
                            " lies beyond " + Number_Text(kPlaceLimit) + " units");
        // The points file passes inactive true, so its points start inactive whatever their flag
        // says.
        if (inactive) p.active = false;
    }
    if (!good) {
        File_Error_Box(box, path, r.Why());
        return true;
    }
    for (int i = 0; i < n; ++i) table[i] = read[i];
    count = n;
    return true;
}

} // namespace

// Example: tile 100 gives 7 (solid but shot through) and 481 gives 9 (water). Tile 0 gives 1 only
// when in_dungeon is set and 0 otherwise. Any tile not named, such as 300, is free.
char Tile_Collision(int t) {
    if (t >= 480 && t <= 483) return kColWater;
    if ((t >= 32 && t <= 287) || (t >= 496 && t <= 501)) return kColSolidShootThru;
    if (t == 0 && in_dungeon) return kColSolid;
    return kColFree;
}

bool Load_BG(sString sfilename) {
    // The tables are cleared first, so a missing or refused map leaves every cell free with tile
    // 0. MAP_WIDTH and MAP_HEIGHT keep the previous scene's size.
    std::memset(tiles, 0, sizeof(tiles));
    std::memset(map_col, 0, sizeof(map_col));
    std::memset(map_set, 0, sizeof(map_set));
    total_no_bottles = 0;
    const std::string path = std::string(sfilename.s) + ".bg";
    TextReader r(path);
    if (!r.is_open()) return true; // no map: an empty one of the previous size

    int width = 0, height = 0;
    // Two counts, then two numbers per cell: the tile and its flag byte.
    bool good = r.Int(width) && r.Int(height);
    if (good && (width < 0 || height < 0 || width > MAX_MAP || height > MAX_MAP))
        good = r.Refuse("the map size " + std::to_string(width) + " x " + std::to_string(height) + " is beyond " +
                        std::to_string(MAX_MAP) + " x " + std::to_string(MAX_MAP));
    // width times height cells; a width or height of 0 gives an empty map.
    const int cells = good ? width * height : 0;
    std::vector<int> t(cells);
    std::vector<int> set(cells);
    for (int i = 0; good && i < cells; ++i) {
        good = r.Int(t[i]) && r.Int(set[i]);
        if (good && (set[i] < 0 || set[i] > 255)) // a byte per cell
            good = r.Refuse("the flag of cell " + std::to_string(i) + " is " + std::to_string(set[i]) +
                            ", not from 0 to 255");
    }
    if (!good) {
        File_Error_Box("Couldn't load sceneX.bg", path, r.Why());
        return true;
    }

    MAP_WIDTH = width;
    MAP_HEIGHT = height;
    MAP_TILES = cells;
    const bool lab = Level == kLevelSecretLab || Level == kLevelBottomLab;
    for (int i = 0; i < cells; ++i) {
        int tile = t[i];
        map_set[i] = (unsigned char)set[i];
        // Collision and the bottle count come from the tile as read, before the lab swap below
        // changes it.
        map_col[i] = Tile_Collision(tile);
        if (tile == 502 || tile == 504) ++total_no_bottles;
        // In the two lab levels, global_objects[20] picks one of two tile sets 16 apart. At 1,
        // tile 407 is stored as 391; at 0, tile 391 is stored as 407; other values leave tiles as
        // read.
        if (lab) {
            if (global_objects[20] == 1) {
                if ((tile >= 406 && tile <= 411) || (tile >= 454 && tile <= 459)) tile -= 16;
            } else if (global_objects[20] == 0) {
                if ((tile >= 390 && tile <= 395) || (tile >= 438 && tile <= 443)) tile += 16;
            }
        }
        tiles[i] = tile;
    }
    return true;
}

bool LoadPoints(sString sfilename) {
    return LoadPointFile(std::string(sfilename.s) + ".pt", points, MAX_POINTS, no_points, "Couldn't load scene.pnt",
                         true);
}

bool LoadNodes(sString sfilename) {
    return LoadPointFile(std::string(sfilename.s) + ".nde", nodes, MAX_NODES, no_nodes, "Couldn't load scene.nde",
                         false);
}

bool LoadHud(const char* filename) {
    TextReader r(filename);
    ObjectHeader h{};
    std::vector<ObjectValues> recs;
    // A failure shows the box and sets the count to 0, but the hud entries keep their old values,
    // which the message geometry below then reads.
    if (!r.is_open() || !ReadObjectFile(r, MAX_HUD, false, h, recs)) {
        File_Error_Box("Couldn't load hud.dat", filename, r.Why());
        hud_no_sprites = 0;
    } else {
        hud_no_sprites = h.values[1];
        for (int i = 0; i < hud_no_sprites; ++i) {
            object& o = hud[i];
            ApplyRecord(o, recs[i], true);
            // anim and cur are brought into 0 to 149 and fx_id into 0 to 49, the ranges used for
            // the frame lookup; values outside become 0.
            if (o.anim < 0 || o.anim > 149) o.anim = 0;
            if (o.cur < 0 || o.cur > 149) o.cur = 0;
            if (o.fx_id < 0 || o.fx_id > 49) o.fx_id = 0;
        }
    }
    // The message box takes its place and size from HUD item 2.
    message_x = hud[2].x;
    message_y = hud[2].y;
    message_width = hud[2].width;
    message_height = hud[2].height;
    return true;
}

bool Read_Object_File(const char* path) {
    TextReader r(path);
    ObjectHeader h{};
    std::vector<ObjectValues> recs;
    if (!r.is_open() || !ReadObjectFile(r, MAX_SPRITES, true, h, recs)) {
        File_Error_Box("Couldn't load sceneX.dat", path, r.Why());
        no_sprites = 0;
        return false;
    }
    game_mode = h.values[0];
    no_sprites = h.values[1];
    no_of_keyframes = h.values[2];
    game_time = h.values[3];
    fade_in = h.values[4];
    fade_out = h.values[5];
    scene_shake = h.values[6];
    music_loop = h.values[7];
    g_type = h.values[8];
    for (int i = 0; i < no_sprites; ++i) {
        ApplyRecord(sprite[i], recs[i], false);
        // base_anim records the animation the file gave each sprite.
        sprite[i].base_anim = sprite[i].anim;
    }
    return true;
}
