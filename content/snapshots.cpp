/*
 * Saves and restores the changing state of a scene as a text file with one value per line, so a
 * scene that is left can be entered again as it was. DumpTemp writes a time stamp, the sprites,
 * the points, the effects and a signature of the scene's objects. Read_Snapshot reads that layout
 * into a snapshot buffer and checks every value, the end of the file and the signature before
 * Apply_Snapshot writes anything into the live arrays. The field tables drive both the writer and
 * the reader, so one order serves both. Remove_Snapshot and Remove_Temps delete stored files by
 * episode and scene.
 */
#include "content/snapshots.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/fresh_state.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/record_files.h"
#include "content/save_folder.h"
#include "content/scene_loader.h"
#include "content/stored_file.h"
#include "content/text_reader.h"
#include "content/texture_list.h"
#include "platform/timer.h"
#include "world/animate.h"
#include "world/collision.h"
#include "world/sprite_construction.h"
#include "world/unit_animation.h"

namespace {

// Each stored member is described by how it is printed and parsed and by its byte offset in
// object, so one table serves both directions.
enum field_kind { REAL, INT, FLAG, CHAR };
struct field {
    field_kind kind;
    std::size_t offset;
};
#define F(kind, name) field{kind, offsetof(object, name)}

// The 44 values of a kept sprite, in file order.
constexpr field sprite_fields[] = {
    F(REAL, x), F(REAL, y), F(REAL, w), F(REAL, z), F(REAL, width), F(REAL, height),
    F(REAL, box_width), F(REAL, box_height), F(INT, score), F(FLAG, grab_switch),
    F(FLAG, mouseover), F(FLAG, turn_off), F(INT, fx_id), F(INT, id), F(FLAG, moving),
    F(INT, guys_mine), F(INT, cur), F(INT, frame), F(INT, anim), F(INT, anim_state),
    F(REAL, alpha), F(REAL, light), F(INT, linked_sprite), F(INT, priority), F(INT, sector),
    F(INT, sector_action), F(REAL, angle), F(INT, onCreate), F(INT, onCreate_action),
    F(INT, rank), F(INT, onDeath_action), F(INT, status), F(CHAR, special), F(FLAG, file_full),
    F(REAL, mov_x), F(REAL, mov_y), F(REAL, end_x), F(REAL, end_y), F(INT, grenaded),
    F(FLAG, bagging), F(INT, fire_target), F(FLAG, emy_shooting), F(INT, all_timer),
    F(FLAG, splatted),
};
// The counts are part of the file layout: a file written with another table no longer lines up
// with the reader.
static_assert(sizeof(sprite_fields) / sizeof(field) == 44);
constexpr int GUYS_MINE_FIELD = 15; // fx_id is taken from the slot right after this value

// The 36 values of an effect, in file order.
constexpr field fx_fields[] = {
    F(REAL, width), F(REAL, height), F(REAL, box_width), F(REAL, box_height), F(REAL, x),
    F(REAL, y), F(REAL, w), F(REAL, z), F(INT, anim), F(INT, cur), F(REAL, cur_time), F(INT, id),
    F(INT, fx_id), F(REAL, alpha), F(INT, frame), F(INT, type), F(INT, anim_state),
    F(INT, priority), F(FLAG, mouseover), F(FLAG, grab_switch), F(INT, linked_sprite),
    F(REAL, angle), F(INT, sector), F(REAL, light), F(INT, sector_action), F(INT, tile_row),
    F(INT, value), F(INT, value1), F(INT, value2), F(INT, item_type), F(REAL, spin),
    F(REAL, distance), F(REAL, angle2), F(INT, action_timer), F(FLAG, turn_off),
    F(INT, sparkle_timer),
};
// 36 is also the count Read_Snapshot skips for each effect past MAX_FX, so the two must change
// together.
static_assert(sizeof(fx_fields) / sizeof(field) == 36);
#undef F

// Copies the member out with memcpy at its offset and writes one line. A float is written with six
// decimals, so 0.1234567 comes back as 0.123457. A flag is written as 1 or 0, and a char as its
// signed value, so a char holding 0xC8 is written as -56.
void Write_Field(std::FILE* f, const object& o, const field& d) {
    const char* p = reinterpret_cast<const char*>(&o) + d.offset;
    switch (d.kind) {
    case REAL: { float v; std::memcpy(&v, p, sizeof v); std::fprintf(f, "%f\n", v); break; }
    case INT: { int v; std::memcpy(&v, p, sizeof v); std::fprintf(f, "%i\n", v); break; }
    case FLAG: { bool v; std::memcpy(&v, p, sizeof v); std::fprintf(f, "%i\n", v ? 1 : 0); break; }
    case CHAR: { char v; std::memcpy(&v, p, sizeof v); std::fprintf(f, "%i\n", (int)(signed char)v); break; }
    }
}

// Parses one value and copies it in only on success, so on a false return the member keeps what it
// held. A char outside -128 to 127 is refused; that is the range Write_Field produces.
bool Read_Field(TextReader& r, object& o, const field& d) {
    char* p = reinterpret_cast<char*>(&o) + d.offset;
    switch (d.kind) {
    case REAL: { float v; if (!r.Real(v)) return false; std::memcpy(p, &v, sizeof v); return true; }
    case INT: { int v; if (!r.Int(v)) return false; std::memcpy(p, &v, sizeof v); return true; }
    case FLAG: { bool v; if (!r.Flag(v)) return false; std::memcpy(p, &v, sizeof v); return true; }
    case CHAR: {
        int v;
        if (!r.Int(v) || v < -128 || v > 127) return false;
        char c = (char)v;
        std::memcpy(p, &c, sizeof c);
        return true;
    }
    }
    // Reached only for a kind outside the enum.
    return false;
}

// A kept sprite stores its full state; for type 3 the kind decides, as the record holds it.
bool Is_Kept(int type, const object& record) {
    // Units, doors, bags, and OBJ sprites whose sector_action is OBJ_LIGHT1 are stored in full;
    // any other sprite is stored as its type line alone.
    return type == UNT || type == DOR || type == BAG ||
           (type == OBJ && record.sector_action == OBJ_LIGHT1);
}

// The bounds check comes before texture_fx is indexed, so a negative or too-large id read from a
// file is simply treated as not animated.
bool Animated_Slot(int id) {
    return id >= 0 && id < MAX_TEXTURE_SLOTS && Kind_Is_Animated(texture_fx[id]);
}

// Centre cell of a sprite's collision box, -1 off the map.
int Centre_Cell(const object& o) { return Cell_Of(o.w + o.box_width / 2, o.z + o.box_height / 2); }
// Cell_Index is negative off the map, and such writes are dropped; this covers the diagonal cell
// of a double door at the map's edge.
void Set_Cell(int col, int row, char code) {
    const int c = Cell_Index(col, row);
    if (c >= 0) map_col[c] = code;
}

// FNV-1a step over the four bytes of v, lowest byte first. The result does not depend on the
// machine's byte order.
uint32_t Mix(uint32_t h, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        h ^= (v >> (8 * i)) & 0xFFu;
        h *= 16777619u;
    }
    return h;
}
// Hashes the float's bit pattern, so 0.0f and -0.0f give different hashes.
uint32_t Mix_Float(uint32_t h, float f) {
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    return Mix(h, v);
}

// Everything read from a snapshot, checked before any of it is applied.
struct snapshot {
    long stamp = 0;
    int sprite_count = 0;
    int player = -1;
    std::vector<object> sprites;
    // kept[i] is true when sprite i was read in full; Apply_Snapshot refreshes timers and flashes
    // only for those.
    std::vector<bool> kept;
    int point_count = 0;
    a_point pts[MAX_POINTS];
    int fx_count = 0;
    std::vector<object> effects;
    // As read from the file; Read_Snapshot accepts the file only when it equals
    // scene_file_signature.
    uint32_t signature = 0;
};

// Reads and drops n values past the array sizes. For n of 0 or less it reads nothing and succeeds.
bool Skip_Values(TextReader& r, long n) {
    float v;
    for (long i = 0; i < n; ++i)
        if (!r.Real(v)) return false;
    return true;
}

// Reads and checks the whole file; false when it is missing, damaged or of another scene.
bool Read_Snapshot(const char* filename, snapshot& s) {
    TextReader r(filename);
    if (!r.is_open()) return false;
    int stamp = 0;
    if (!r.Int(stamp) || !r.Int(s.sprite_count) || !r.Int(s.player)) return false;
    s.stamp = stamp;
    if (s.sprite_count < 0 || s.sprite_count > MAX_SPRITES) return false;
    // -1 means no player; otherwise the index must name a stored sprite. With 10 sprites, player
    // 10 is refused.
    if (s.player < -1 || s.player >= s.sprite_count) return false;

    s.sprites.resize(s.sprite_count);
    s.kept.assign(s.sprite_count, false);
    // The records past the scene file's objects were made while the player was here (a
    // vehicle that drove in, say): the loader gave them nothing, and what the array holds
    // there is left from another scene. One the snapshot does not keep comes back switched
    // off, as a blank, never as the other scene's picture.
    // One it keeps (a man, a door) is read over the array's record, which a page between two
    // visits leaves as the scene had it: what the snapshot does not write (his talk) stays.
    const int from_file = no_sprites;
    for (int i = 0; i < s.sprite_count; ++i) {
        object o = sprite[i];
        if (!r.Int(o.type)) return false;
        // Kept is decided by the type just read together with the sector_action of the array's
        // record. DumpTemp made the same test on the record it wrote.
        if (Is_Kept(o.type, sprite[i])) {
            s.kept[i] = true;
            for (const field& d : sprite_fields)
                if (!Read_Field(r, o, d)) return false;
        } else if (i >= from_file) {
            const int type = o.type;
            o = object{};
            o.type = type;
            o.turn_off = true;
        }
        s.sprites[i] = o;
    }

    int np = 0;
    if (!r.Int(np) || np < 0) return false;
    s.point_count = np > MAX_POINTS ? MAX_POINTS : np;
    // Zeroed first, so entries past point_count hold zeros.
    std::memset(s.pts, 0, sizeof(s.pts));
    for (int i = 0; i < s.point_count; ++i) {
        a_point& p = s.pts[i];
        if (!(r.Real(p.x) && r.Real(p.y) && r.Int(p.anim_state) && r.Int(p.anim) && r.Flag(p.active) &&
              r.Real(p.speed) && r.Int(p.score) && r.Int(p.c1) && r.Int(p.c2) && r.Int(p.c3) && r.Int(p.c4)))
            return false;
    }
    // Points past MAX_POINTS are read past at 11 values each. With MAX_POINTS + 2 stored, 22
    // values are skipped.
    if (!Skip_Values(r, (long)(np - s.point_count) * 11)) return false;

    int nf = 0;
    if (!r.Int(nf) || nf < 0) return false;
    s.fx_count = nf > MAX_FX ? MAX_FX : nf;
    s.effects.resize(s.fx_count);
    for (int i = 0; i < s.fx_count; ++i) {
        // Members not in fx_fields keep the live effect's values.
        object o = Fx[i];
        for (const field& d : fx_fields)
            if (!Read_Field(r, o, d)) return false;
        s.effects[i] = o;
    }
    // Each effect past MAX_FX is 36 values, the size of fx_fields.
    if (!Skip_Values(r, (long)(nf - s.fx_count) * 36)) return false;

    int sig = 0;
    if (!r.Int(sig)) return false;
    // The writer stored the unsigned signature cast to int, so casting back gives the written
    // value. The file must end right after it.
    s.signature = (uint32_t)sig;
    return r.AtEnd() && s.signature == scene_file_signature;
}

// Runs only after Read_Snapshot succeeded. The player, door and enemy tallies are rebuilt from the
// restored sprites, not kept from before.
void Apply_Snapshot(snapshot& s) {
    // For training main 1 the success total restarts at 0, and the loop below adds one for each
    // living bag that is not a signpost.
    if (Level == LVL_TRAINING && current_main == 1) total_success_condition = 0;
    std::memset(player_list, 0, sizeof(player_list));
    std::memset(door_list, 0, sizeof(door_list));
    player_counter = 0;
    door_counter = 0;
    enemy_count = 0;

    global_time = s.stamp;
    // Time-based fields move by the time spent away. Saved at 50000 and loaded at 80000, shift is
    // 30000, so an all_timer of 52000 becomes 82000 and is still 2000 ahead of the clock.
    const int shift = Now() - (int)s.stamp;

    no_sprites = s.sprite_count;
    p1_id = s.player;
    for (int i = 0; i < no_sprites; ++i) {
        object& o = sprite[i];
        o = s.sprites[i];
        if (!s.kept[i]) continue;
        // A kept sprite in an animated slot takes fx_id from animation_fx, not the stored value.
        if (Animated_Slot(o.id)) o.fx_id = animation_fx[o.id];
        o.all_timer += shift;
        // Flash and spotted state are not stored; they start cleared.
        o.flash_target = false;
        o.flash_timer = 0;
        o.dflash_timer = 0;
        o.death_flash = false;
        o.spotted_timer = 0;
        o.spotted = false;
    }

    for (int i = 0; i < no_sprites; ++i) {
        object& o = sprite[i];
        // A dead door frees its centre cell. A DOUBLE door also frees the cell one row on and one
        // column right, and a DOUBLE_BACK door the cell one row on and one column left.
        if (o.type == DOR && o.score <= 0) {
            const int col = Cell_Column(o.w + o.box_width / 2), row = Cell_Row(o.z + o.box_height / 2);
            Set_Cell(col, row, COL_FREE);
            if (o.sector_action == door_type::DOUBLE) Set_Cell(col + 1, row + 1, COL_FREE);
            if (o.sector_action == door_type::DOUBLE_BACK) Set_Cell(col - 1, row + 1, COL_FREE);
        }
        // Living units other than the player and those linked to player_type are counted as
        // enemies, and only in a dungeon.
        if (i != p1_id && o.linked_sprite != player_type && o.type == UNT && o.score > 0 && in_dungeon)
            enemy_count += 1;
        if (o.type == BAG && o.score > 0 && o.sector != SIGNPOST && Level == LVL_TRAINING && current_main == 1)
            total_success_condition += 1;
        if (o.type == UNT || o.type == BAG) {
            o.alpha = 1.0f;
            // Skeletons and dead chiefs always come back with score 20, whatever was stored.
            if (o.type == UNT && (o.sector == UNIT_SKELETON || o.sector == UNIT_DEAD_CHIEF)) o.score = 20;
            if (o.type == UNT && i != p1_id && o.score > 0) {
                const int c = Centre_Cell(o);
                // Each living non-player unit marks its centre cell as a footprint.
                if (c >= 0) map_col[c] = COL_FOOTPRINT;
            }
            if (o.type == BAG) o.status = STATUS_IDLE;
            // Dead bags, tanks aside, get their collision generated again.
            if (o.type == BAG && i != p1_id && o.score <= 0 && o.sector != UNIT_ARMOUR_TANK)
                Generate_Object_Collision(i, true);
            if (i == p1_id) {
                o.grab_switch = true;
                // The player's hit points come from old_health, recorded when the walk scene was
                // left, not from the stored score.
                o.score = old_health;
                o.grenaded = 0;
                o.bagging = false;
            }
            // Within this branch the test lists every unit but only living bags. Once
            // PLAYER_LIST_SIZE is reached, further sprites go unlisted.
            if (player_counter < PLAYER_LIST_SIZE && (o.type == UNT || o.score > 0))
                player_list[player_counter++] = i;
        }
        if (player_counter < PLAYER_LIST_SIZE && o.type == OBJ && o.sector_action > 0)
            player_list[player_counter++] = i;
        if (player_counter < PLAYER_LIST_SIZE && o.type == BOX) player_list[player_counter++] = i;
        // Doors are listed, and set to linked_sprite 1 and idle, only in walk mode.
        if (door_counter < DOOR_LIST_SIZE && o.type == DOR && game_mode == MODE_WALK) {
            o.linked_sprite = 1;
            o.status = STATUS_IDLE;
            door_list[door_counter++] = i;
        }
        // Every sprite gets one Animation_System step; only those with a nonzero anim_state are
        // set to their stored animation first.
        if (o.anim_state != 0) Set_Sprite(i, o.anim, o.anim_state, 0, false);
        Animation_System(i, false, false, false, false);
    }

    // The point array is replaced whole: entries past no_points are zero.
    std::memset(points, 0, sizeof(points));
    no_points = s.point_count;
    for (int i = 0; i < no_points; ++i) points[i] = s.pts[i];

    no_fx = s.fx_count;
    for (int i = 0; i < no_fx; ++i) {
        object& e = Fx[i];
        e = s.effects[i];
        // Only pickups shift sparkle_timer; every effect shifts action_timer and the float
        // cur_time.
        if (e.type == PKU) e.sparkle_timer += shift;
        e.action_timer += shift;
        e.cur_time += (float)shift;
    }
}

} // namespace

// Hashes the count, then each sprite's type, id, sector, sector_action, x and y. A snapshot is
// read back only when its stored value equals scene_file_signature, so a change to any of these in
// the first count sprites makes older snapshots fail.
uint32_t Scene_File_Signature(int count) {
    if (count < 0) count = 0;
    if (count > MAX_SPRITES) count = MAX_SPRITES;
    uint32_t h = Mix(2166136261u, (uint32_t)count);
    for (int i = 0; i < count; ++i) {
        const object& o = sprite[i];
        h = Mix(h, (uint32_t)o.type);
        h = Mix(h, (uint32_t)o.id);
        h = Mix(h, (uint32_t)o.sector);
        h = Mix(h, (uint32_t)o.sector_action);
        h = Mix_Float(h, o.x);
        h = Mix_Float(h, o.y);
    }
    return h;
}

// Writes to name plus ".part" and renames it to name only after every write and the close
// succeeded. On any failure the .part file is removed and false is returned.
bool DumpTemp(char* filename) {
    if (!filename || !sprite || !Fx) return false;
    // The player's data folder has no scene folders until the first snapshot is taken; they
    // are made on the way, and a link in their place stops the write.
    Record_Folder folder(filename, true);
    if (!folder) return false;
    const std::string name = Record_Name(filename);
    std::string part;
    // Made anew, never written through a link or a file a stopped game left at the name.
    std::FILE* f = folder.Create(name + ".part", part);
    if (!f) return false;

    // The stamp is the current clock, kept in global_time too; Apply_Snapshot measures the time
    // away from it.
    global_time = (long)Now();
    std::fprintf(f, "%li\n", global_time);
    const int count = no_sprites < 0 ? 0 : (no_sprites > MAX_SPRITES ? MAX_SPRITES : no_sprites);
    // A player index outside the written sprites is written as -1, which Read_Snapshot accepts.
    const int player = (p1_id >= 0 && p1_id < count) ? p1_id : -1;
    std::fprintf(f, "%i\n%i\n", count, player);
    for (int i = 0; i < count; ++i) {
        const object& o = sprite[i];
        std::fprintf(f, "%i\n", o.type);
        // A sprite that is not kept gets only its type line.
        if (Is_Kept(o.type, o))
            for (const field& d : sprite_fields) Write_Field(f, o, d);
    }

    // no_points and no_fx are clamped in place, not just for the write.
    if (no_points > MAX_POINTS) no_points = MAX_POINTS;
    const int np = no_points < 0 ? 0 : no_points;
    std::fprintf(f, "%i\n", np);
    for (int i = 0; i < np; ++i) {
        const a_point& p = points[i];
        std::fprintf(f, "%f\n%f\n%i\n%i\n%i\n%f\n%i\n%i\n%i\n%i\n%i\n", p.x, p.y, p.anim_state, p.anim,
                     p.active ? 1 : 0, p.speed, p.score, p.c1, p.c2, p.c3, p.c4);
    }
    if (no_fx > MAX_FX) no_fx = MAX_FX;
    const int nf = no_fx < 0 ? 0 : no_fx;
    std::fprintf(f, "%i\n", nf);
    for (int i = 0; i < nf; ++i)
        for (const field& d : fx_fields) Write_Field(f, Fx[i], d);
    std::fprintf(f, "%i\n", (int)scene_file_signature);

    // ferror is checked before fclose, since the stream cannot be queried after it is closed.
    const bool written = std::ferror(f) == 0;
    if (std::fclose(f) != 0 || !written) {
        folder.Remove(part);
        return false;
    }
    if (!folder.Rename(part, name)) {
        folder.Remove(part);
        return false;
    }
    return true;
}

namespace {
// Large, so not on the stack; loads are single-threaded.
snapshot matched_snapshot;
// Temp_Matches fills matched_snapshot and applies nothing; LoadTemp fills loaded_snapshot and
// applies it.
snapshot loaded_snapshot;
KEEP_FRESH(matched_snapshot, loaded_snapshot);
} // namespace

// True when the file reads completely and carries the current signature. The live arrays are read
// from but left unchanged.
bool Temp_Matches(char* filename) {
    if (!filename || !sprite || !Fx) return false;
    return Read_Snapshot(filename, matched_snapshot);
}

// A file that fails any check changes nothing; only a fully read one is applied.
bool LoadTemp(char* filename) {
    if (!filename || !sprite || !Fx) return false;
    if (!Read_Snapshot(filename, loaded_snapshot)) return false;
    Apply_Snapshot(loaded_snapshot);
    return true;
}

// Only checks that a regular file opens at the name. Its contents are not read, so Temp_Matches is
// the test for a usable snapshot.
bool HasTemp(char* filename) {
    if (!filename) return false;
    std::FILE* f = Open_Regular_File(filename);
    if (!f) return false;
    std::fclose(f);
    return true;
}

// Opens the episode's folder without creating it, then removes the snapshot and any .part files
// left at its name by writes that never reached the rename.
void Remove_Snapshot(int e, int s) {
    char name[256];
    Snapshot_Path(name, e, s);
    Record_Folder folder(name, false);
    if (!folder) return; // no folder of the episode: nothing to remove, and a link is never entered
    folder.Remove(Record_Name(name));
    folder.Remove_Temporaries(Record_Name(name) + ".part");
}

// Type 0 removes episode 2 scenes 0 to 11 and episode 3 scenes 0 to 37. Type 1 does the same but
// keeps episode 3 scene 20. Type 2 removes only episode 3 scene 20. Any other type acts as type 1.
void Remove_Temps(int type) {
    if (type != 2) {
        for (int s = 0; s <= 11; ++s) Remove_Snapshot(2, s);
        for (int s = 0; s <= 37; ++s)
            if (s != 20) Remove_Snapshot(3, s);
    }
    if (type == 0 || type == 2) Remove_Snapshot(3, 20);
}
