/*
 * Turns a parsed scene description into a scene's files. Compile_Scene works in a fixed order: it
 * reads the header, builds the map if there is one, lays out texture slots, then compiles objects,
 * points, nodes and dialogue. Every value is converted through Code, Real, Place or Sum, and any
 * fault is reported through one shared Ctx. Ctx holds the current file and line, and Key_Place
 * points it at the style line that supplied the value at fault. Objects first take defaults from
 * their role in ROLES. Slots that Slots moves are remapped into object ids only after every object
 * has compiled.
 */
#include "content/compiler/scene_compiler.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/codes.h"
#include "common/records.h"
#include "content/compiler/named_codes.h"
#include "content/compiler/slot_plans.h"
#include "content/numbers.h"

namespace compiler {

namespace {

// Defaults of each object role; a line's own pairs and its style come first.
struct Role {
    const char* name;
    const char* defaults; // key=value pairs
};
// Looked up by a linear scan in Find_Role. Object merges a role's pairs with Args::Inherit, so a
// role value fills a key only when the line and its style left that key unset.
constexpr Role ROLES[] = {
    // Front pages and cut-scenes. A backdrop covers the widest view of every screen mode
    // (2 x 1.2 units across, 1.5 high).
    {"backdrop", "x=-1.2 y=-0.75 w=2.4 h=1.5 priority=6 state=held"},
    {"button", "priority=1 state=loop"},
    {"figure", "priority=3 state=loop"},
    {"picture", "priority=4 state=held"},
    {"deco", "priority=3 state=held"},
    {"text", "priority=2 state=held"},
    {"hidden", "alpha=0 priority=5 state=held"},
    {"filler", "x=-3 y=-3 w=0.01 h=0.01 alpha=0 priority=6 state=held slot=0"},
    // Walk scenes.
    {"unit", "type=UNT state=loop priority=2"},
    {"door", "type=DOR state=held priority=2"},
    {"trigger", "type=TRI state=held priority=2 alpha=0"},
    {"mover", "type=MOV state=loop priority=2"},
    {"prop", "type=OBJ state=held priority=2"},
    {"pickup", "type=PKU state=loop priority=2"},
};

// Returns the first role whose name matches exactly, or nullptr; Object turns nullptr into an
// "unknown role" fault.
const Role* Find_Role(const std::string& name) {
    for (const Role& r : ROLES)
        if (name == r.name) return &r;
    return nullptr;
}

// Splits on single spaces into key=value words. For example, "priority=6 state=held" gives
// priority→"6" and state→"held". A repeated key keeps its last value.
Args Parse_Pairs(const char* text) {
    Args a;
    std::string s = text, word;
    // The trailing space lets the final word be stored by the same branch as the others.
    s += ' ';
    for (char c : s) {
        if (c != ' ') {
            word += c;
            continue;
        }
        // Runs of spaces produce empty words, which are skipped.
        if (word.empty()) continue;
        const size_t eq = word.find('=');
        a.kv[word.substr(0, eq)] = word.substr(eq + 1);
        word.clear();
    }
    return a;
}

// The fault context shared by every converter. It holds references to the description and to the
// caller's error string, so both must outlive it.
struct Ctx {
    const SceneDesc& d;
    std::string& error;
    int line = 0;         // 0: the fault is the scene's as a whole
    std::string file;     // the file of `line`; empty for the scene's own
    // Points later faults at one entry's own file and line.
    void At(const Entry& e) {
        line = e.line;
        file = e.file;
    }
    // Makes later faults report against the scene as a whole, named only by d.name.
    void Whole() {
        line = 0;
        file.clear();
    }
    const Style_Place* style = nullptr; // the value at fault came from this style's line
    bool Fail(const std::string& what) {
        const std::string name = file.empty() ? d.name : file;
        const std::string at = line > 0 ? name + ":" + std::to_string(line) : d.name;
        if (style)
            error = style->where + ": " + Printable(what) + " (in style '" + style->style + "', used at " + at + ")";
        else
            error = at + ": " + Printable(what);
        return false;
    }
};

// While one lives, a fault is reported at the line of the style that gave `key`, if one did.
class Key_Place {
public:
    // Scoped: while the object lives, the context's style points into a.from for `key`. The
    // destructor restores the previous pointer, so nested places unwind in order. `a` must outlive
    // the object. Copying is deleted so the restore happens exactly once.
    Key_Place(Ctx& c, const Args& a, const std::string& key) : c_(c), before_(c.style) {
        auto it = a.from.find(key);
        if (it != a.from.end()) c_.style = &it->second;
    }
    ~Key_Place() { c_.style = before_; }
    Key_Place(const Key_Place&) = delete;
    Key_Place& operator=(const Key_Place&) = delete;

private:
    Ctx& c_;
    const Style_Place* before_;
};

// Parses v with numbers::Real inside [lo, hi]. On failure the message reads "key=v: <reason>".
bool Real(Ctx& c, const std::string& key, const std::string& v, float& out, double lo = numbers::kRealLo,
          double hi = numbers::kRealHi) {
    if (std::string why = numbers::Real(v, out, lo, hi); !why.empty()) return c.Fail(key + "=" + v + ": " + why);
    return true;
}

// The places and sizes of objects and points, in world units: the largest map is 15 units
// across and a page less than 3, so a number beyond a thousand is a slip (3e38 would leave
// the game's cell arithmetic far behind).
constexpr double kPlaceLimit = 1000;

// Limits world places and sizes to ±kPlaceLimit.
bool Place(Ctx& c, const std::string& key, const std::string& v, float& out) {
    return Real(c, key, v, out, -kPlaceLimit, kPlaceLimit);
}

// A whole number from lo to hi (by default the range of an int), or a name of the group
// whose value lies in that range.
bool Code(Ctx& c, Code_Group g, const std::string& key, const std::string& v, int& out, long long lo = numbers::kIntLo,
          long long hi = numbers::kIntHi) {
    // Digit forms are range-checked by numbers::Whole. Anything else is looked up as a name in
    // group g, and the named value must meet the same range. For example, slot=205 with range
    // 0..199 fails in Whole, while a name standing for 205 fails with "stands for 205".
    if (numbers::Looks_Whole(v)) {
        long long n = 0;
        if (std::string why = numbers::Whole(v, lo, hi, n); !why.empty()) return c.Fail(key + "=" + v + ": " + why);
        // Callers only pass ranges inside int, so n fits the cast.
        out = (int)n;
        return true;
    }
    int named = 0;
    if (!Code_Value(g, v, named)) return c.Fail(key + "=" + v + ": not a number nor a known name");
    if (named < lo || named > hi)
        return c.Fail(key + "=" + v + ": stands for " + std::to_string(named) + ", which must be from " +
                      numbers::Range_Text(lo, hi));
    out = named;
    return true;
}

// A real that the sum of two reals gives (a position plus an offset) must still be a
// finite single-precision number.
bool Sum(Ctx& c, const std::string& what, double a, double b, float& out) {
    // The sum is taken in double and checked before narrowing to float. The negated comparison
    // also rejects NaN. For example, an anchor at 3.5 with dx=0.25 gives 3.75.
    const double r = a + b;
    if (!(r >= numbers::kRealLo && r <= numbers::kRealHi)) return c.Fail(what + " lies beyond the numbers the game reads");
    out = (float)r;
    return true;
}

// Tries the five state names first; any other value goes to Code with no name group.
bool Anim_State(Ctx& c, const std::string& v, int& out) {
    static const std::pair<const char*, int> names[] = {
        {"stopped", ANIM_STOPPED}, {"once", ANIM_ONCE}, {"loop", ANIM_LOOP}, {"held", ANIM_HELD}, {"hold", ANIM_ONCE_HOLD}};
    for (auto [n, s] : names)
        if (v == n) {
            out = s;
            return true;
        }
    return Code(c, Code_Group::none, "state", v, out);
}

// Without at=, x and y are left as they are. With it, the anchor plus dx/dy (each 0 unless given)
// replaces x and y, overriding any x= or y= on the line. dx and dy are only read here.
bool Anchor(Ctx& c, const Args& a, const maps::MapResult* m, float& x, float& y) {
    const std::string* at = a.Get("at");
    if (!at) return true;
    if (!m) return c.Fail("at=" + *at + ": the scene has no map to anchor to");
    auto it = m->anchors.find(*at);
    if (it == m->anchors.end()) return c.Fail("at=" + *at + ": the map has no such anchor");
    float dx = 0, dy = 0;
    if (const std::string* v = a.Get("dx")) {
        const Key_Place kp(c, a, "dx");
        if (!Place(c, "dx", *v, dx)) return false;
    }
    if (const std::string* v = a.Get("dy")) {
        const Key_Place kp(c, a, "dy");
        if (!Place(c, "dy", *v, dy)) return false;
    }
    return Sum(c, "at=" + *at + " with dx=", it->second.first, dx, x) &&
           Sum(c, "at=" + *at + " with dy=", it->second.second, dy, y);
}

// `a` is taken by value so role defaults don't alter the caller's entry. The steps run in order:
// merge role defaults, reset the record, convert each key, anchor, then derive the collision box.
bool Object(Ctx& c, Args a, bool front, const maps::MapResult* m, writers::ObjectRec& r, bool& story) {
    if (const std::string* role = a.Get("role")) {
        const Role* def = Find_Role(*role);
        if (!def) return c.Fail("unknown role '" + *role + "'");
        a.Inherit(Parse_Pairs(def->defaults));
    }
    // Resetting makes a reused record start clean. Held is the state when neither the line nor its
    // role gives one.
    r = writers::ObjectRec{};
    r.anim_state = ANIM_HELD;
    story = false;
    bool box_x = false, box_y = false, box_w = false, box_h = false;
    // Used only when box_x or box_y is not written: the box corner becomes x+box_dx and y+box_dy.
    float box_dx = 0, box_dy = 0; // the collision box's corner from the drawn corner
    for (const auto& [k, v] : a.kv) {
        const Key_Place kp(c, a, k);
        int* i = nullptr;
        float* f = nullptr;
        bool place = false;                                   // a place or size in world units
        long long lo = numbers::kIntLo, hi = numbers::kIntHi; // the range of an integer field
        // These keys are handled by role merging, styles or Anchor, not here.
        if (k == "role" || k == "style" || k == "at" || k == "dx" || k == "dy") continue;
        else if (k == "x")
            f = &r.x, place = true;
        else if (k == "y")
            f = &r.y, place = true;
        else if (k == "w")
            f = &r.width, place = true;
        else if (k == "h")
            f = &r.height, place = true;
        else if (k == "box_x")
            f = &r.w, box_x = place = true;
        else if (k == "box_y")
            f = &r.z, box_y = place = true;
        else if (k == "box_w")
            f = &r.box_width, box_w = place = true;
        else if (k == "box_h")
            f = &r.box_height, box_h = place = true;
        else if (k == "box_dx")
            f = &box_dx, place = true;
        else if (k == "box_dy")
            f = &box_dy, place = true;
        else if (k == "alpha") f = &r.alpha;
        else if (k == "light") f = &r.light;
        else if (k == "slot") i = &r.id, lo = 0, hi = kMaxSlots - 1;
        else if (k == "anim") i = &r.anim, lo = 0, hi = 149; // an animation sheet holds at most 150
        else if (k == "priority") i = &r.priority;
        else if (k == "score") i = &r.score;
        else if (k == "linked") i = &r.linked_sprite;
        else if (k == "grab") i = &r.grab_switch, lo = 0, hi = 1;
        else if (k == "mouseover") i = &r.mouseover, lo = 0, hi = 1;
        else if (k == "on_create") i = &r.onCreate;
        else if (k == "on_create_action") i = &r.onCreate_action;
        else if (k == "rank") i = &r.rank;
        else if (k == "on_death") i = &r.onDeath_action;
        else if (k == "flag") i = &r.global_flag;
        else if (k == "state") {
            if (!Anim_State(c, v, r.anim_state)) return false;
            continue;
        } else if (k == "type") {
            // Front pages and walk scenes name types from different code groups.
            if (!Code(c, front ? Code_Group::fe_type : Code_Group::obj_type, k, v, r.type)) return false;
            continue;
        } else if (k == "action") { // walk scenes: an object's kind by its name (OBJ_MAP ...)
            if (!Code(c, front ? Code_Group::none : Code_Group::obj_kind, k, v, r.sector_action)) return false;
            continue;
        } else if (k == "sector") {
            if (!Code(c, front ? Code_Group::none : Code_Group::unit_class, k, v, r.sector)) return false;
            continue;
        } else if (k == "story") { // what the scene's story shows a player, kept clear of the HUD
            int flag = 0;
            if (!Code(c, Code_Group::none, k, v, flag, 0, 1)) return false;
            story = flag != 0;
            continue;
        } else if (k == "goto") { // a page button's target, "<episode>/<scene>"
            std::vector<long long> n;
            if (std::string why = numbers::Whole_List(v, '/', 2, 0, numbers::kIntHi, n); !why.empty())
                return c.Fail("goto=" + v + ": write <episode>/<scene>: " + why);
            // A page button keeps its target in the sector and score fields. For example, goto=2/5
            // gives sector 2 and score 5. kv is a std::map walked in key order, and "goto" sorts
            // before "score" and "sector", so a score= or sector= on the same line overrides
            // these.
            r.sector = (int)n[0];
            r.score = (int)n[1];
            continue;
        } else if (k == "uv") { // pixel rectangle x,y,w,h of a picture of pw x ph pixels
            // A picture is at most 65535 pixels each way (a TGA file's width and height).
            std::vector<long long> n;
            // Six whole numbers, each from 0 to 65535.
            if (std::string why = numbers::Whole_List(v, ',', 6, 0, 65535, n); !why.empty())
                return c.Fail("uv=" + v + ": write x,y,w,h,picture_w,picture_h: " + why);
            const long long px = n[0], py = n[1], pw = n[2], ph = n[3], iw = n[4], ih = n[5];
            // For example, uv=0,0,64,32,128,64 passes. uv=100,0,64,32,128,64 fails because 100+64
            // exceeds 128.
            if (pw < 1 || ph < 1 || iw < 1 || ih < 1 || px + pw > iw || py + ph > ih)
                return c.Fail("uv=" + v + ": the rectangle must have a size and lie inside the picture");
            writers::Set_UV(r, (int)px, (int)py, (int)pw, (int)ph, (int)iw, (int)ih);
            continue;
        } else
            return c.Fail("unknown object field '" + k + "'");
        // The shared conversion for every field that only chose a target pointer in the chain
        // above. Place fields get the ±1000 limit.
        if (f && !(place ? Place(c, k, v, *f) : Real(c, k, v, *f))) return false;
        if (i && !Code(c, Code_Group::none, k, v, *i, lo, hi)) return false;
    }
    // Anchoring comes before the box is derived, so a derived box follows the anchored position.
    if (!Anchor(c, a, m, r.x, r.y)) return false;
    // For example, x=1 with box_dx=0.25 puts the box at 1.25. A written box_x is kept as written.
    if (!box_x && !Sum(c, "the collision box's x (x with box_dx=)", r.x, box_dx, r.w)) return false;
    if (!box_y && !Sum(c, "the collision box's y (y with box_dy=)", r.y, box_dy, r.z)) return false;
    // An unwritten box size copies the drawn size.
    if (!box_w) r.box_width = r.width;
    if (!box_h) r.box_height = r.height;
    return true;
}

// Unlike Object, a point takes no role defaults. Its state is a plain number, not a state name.
bool Point(Ctx& c, const Args& a, const maps::MapResult* m, writers::Point& p) {
    p = writers::Point{};
    for (const auto& [k, v] : a.kv) {
        const Key_Place kp(c, a, k);
        int* i = nullptr;
        float* f = nullptr;
        bool place = false;
        if (k == "role" || k == "style" || k == "at" || k == "dx" || k == "dy") continue;
        else if (k == "x")
            f = &p.x, place = true;
        else if (k == "y")
            f = &p.y, place = true;
        else if (k == "speed") f = &p.speed;
        else if (k == "state") i = &p.anim_state;
        else if (k == "anim") i = &p.anim;
        else if (k == "score") i = &p.score;
        else if (k == "c2") i = &p.c2;
        else if (k == "c3") i = &p.c3;
        else if (k == "c4") i = &p.c4;
        else if (k == "active") {
            int on = 0;
            if (!Code(c, Code_Group::none, k, v, on, 0, 1)) return false;
            p.active = on != 0;
            continue;
        } else if (k == "c1") {
            if (!Code(c, Code_Group::point_type, k, v, p.c1)) return false;
            continue;
        } else
            return c.Fail("unknown point field '" + k + "'");
        if (f && !(place ? Place(c, k, v, *f) : Real(c, k, v, *f))) return false;
        if (i && !Code(c, Code_Group::none, k, v, *i)) return false;
    }
    // A role that names a point code gives the code when c1 is not written.
    if (const std::string* role = a.Get("role"); role && !a.Has("c1")) {
        // If the role is not a point code, c1 keeps whatever the loop gave it, or its default.
        int code = 0;
        if (Code_Value(Code_Group::point_type, *role, code)) p.c1 = code;
    }
    // Anchoring is last, so at= overrides x= and y=.
    return Anchor(c, a, m, p.x, p.y);
}

// The kind fixes game_mode before the header pairs are read, so a written game_mode= replaces it.
// Faults start at the kind's line.
bool Header(Ctx& c, const SceneDesc& d, writers::SceneHeader& h) {
    c.line = d.kind_line;
    c.file = d.kind_file;
    static const std::pair<const char*, int> kinds[] = {{"cine", 2}, {"walk", 3}, {"front", 4}, {"world", 5}};
    bool known = false;
    for (auto [n, m] : kinds)
        if (d.kind == n) {
            h.game_mode = m;
            known = true;
        }
    if (!known) return c.Fail("kind '" + d.kind + "': write front, cine, walk or world");
    for (const auto& [k, v] : d.header.kv) {
        // A key with no recorded place is reported at the last place that was set.
        if (auto at = d.header_at.find(k); at != d.header_at.end()) {
            c.file = at->second.first;
            c.line = at->second.second;
        }
        bool ok = true;
        if (k == "game_mode") ok = Code(c, Code_Group::game_mode, k, v, h.game_mode);
        else if (k == "keyframes") ok = Code(c, Code_Group::none, k, v, h.no_of_keyframes);
        else if (k == "game_time") ok = Code(c, Code_Group::none, k, v, h.game_time);
        else if (k == "fade_in") ok = Code(c, Code_Group::none, k, v, h.fade_in);
        else if (k == "fade_out") ok = Code(c, Code_Group::none, k, v, h.fade_out);
        else if (k == "shake") ok = Code(c, Code_Group::none, k, v, h.scene_shake);
        else if (k == "music") ok = Code(c, Code_Group::music, k, v, h.music_loop);
        else if (k == "g_type") ok = Code(c, Code_Group::scene_type, k, v, h.g_type);
        else return c.Fail("unknown header field '" + k + "'");
        if (!ok) return false;
    }
    return true;
}

// The scene's texture slots: the plans', the map's tile sets, the scene's own and, after them,
// the map's own tile sets. A picture of the scene's own listed at a plan slot that lets it
// move goes to the first slot after the scene's others; `moved` maps the index the scene
// gave to the one it got.
bool Slots(Ctx& c, const SceneDesc& d, const maps::MapResult* m, std::vector<writers::TextureSlot>& out,
           std::map<int, int>& moved) {
    // Entries are gathered as (index, slot) pairs in this order: plan slots, map tile sets at
    // 10+k, then the scene's entries. They are sorted, and pictures set aside from movable plan
    // slots go after the highest index, followed by the map's edge sheets. For example, with plan
    // 0–3, two map tile sets (10, 11), scene slots 4–9, a scene picture at movable slot 2 and one
    // edge sheet, the picture lands at 12 (moved[2]=12) and the sheet at 13.
    moved.clear();
    std::vector<Plan_Slot> plan;
    for (const std::string& name : d.plans)
        if (!Plan_Slots(name, plan)) {
            c.Whole();
            return c.Fail("unknown slot plan '" + name + "'");
        }
    std::vector<std::pair<int, writers::TextureSlot>> all;
    std::set<int> planned, movable;
    for (const Plan_Slot& p : plan) {
        all.push_back({p.index, {p.kind, p.image}});
        planned.insert(p.index);
        if (p.moves_own) movable.insert(p.index);
    }
    std::vector<std::pair<int, writers::TextureSlot>> aside; // the scene's pictures that move
    if (m)
        for (int k = 0; k < (int)m->tile_sets.size(); ++k) {
            // Map tile set k always sits at slot 10+k and must not collide with a plan slot.
            if (planned.count(10 + k)) return c.Fail("the map's tile set " + std::to_string(k) + " falls on a planned slot");
            all.push_back({10 + k, {0, m->tile_sets[k]}});
            planned.insert(10 + k);
        }
    for (const Entry& e : d.slots) {
        c.At(e);
        const bool moves = movable.count(e.index) > 0;
        if (planned.count(e.index) && !moves)
            return c.Fail("slot " + std::to_string(e.index) + " is already given by the slot plan or the map");
        const std::string* image = e.args.Get("image");
        if (!image || image->empty())
            return c.Fail("slot " + std::to_string(e.index) + " needs image=<name without ending>");
        if (std::string why = Image_Name_Problem(*image); !why.empty()) {
            const Key_Place kp(c, e.args, "image");
            return c.Fail("slot " + std::to_string(e.index) + " image=" + *image + ": " + why);
        }
        int kind = 0;
        if (const std::string* k = e.args.Get("kind")) {
            const Key_Place kp(c, e.args, "kind");
            if (!Code(c, Code_Group::none, "kind", *k, kind, 0, 5)) return false;
        }
        for (const auto& [k, v] : e.args.kv)
            if (k != "image" && k != "kind" && k != "style") {
                const Key_Place kp(c, e.args, k);
                return c.Fail("unknown slot field '" + k + "'");
            }
        if (moves) {
            aside.push_back({e.index, {kind, *image}});
            // After the erase, a second entry at this index meets the "already given" check.
            movable.erase(e.index); // a second line at the index is refused as one at any plan slot
            continue;
        }
        all.push_back({e.index, {kind, *image}});
        planned.insert(e.index);
    }
    // Indices are distinct here, because each was checked against `planned` before insertion.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, slot] : aside) {
        // The next free index is one past the highest so far. 199 is kMaxSlots-1.
        const int to = all.empty() ? 0 : all.back().first + 1;
        if (to > 199) {
            c.Whole();
            return c.Fail("slot " + std::to_string(index) + "'s picture needs a texture slot beyond 199");
        }
        all.push_back({to, slot});
        moved[index] = to;
    }
    // The map's own tile sets follow every other slot.
    if (m)
        for (int k = 0; k < m->edge_sheets; ++k) {
            const int slot = all.empty() ? 0 : all.back().first + 1;
            if (slot > 199) return c.Fail("the map's own tile sets need texture slots beyond 199");
            all.push_back({slot, {0, Map_Tile_Set(d.episode, d.scene, k)}});
        }
    out.clear();
    // After sorting, each index must equal its position. For example, slots 0, 1, 3 fail at k=2
    // with "texture slot 2 is not given".
    for (int k = 0; k < (int)all.size(); ++k)
        if (all[k].first != k) {
            c.Whole();
            return c.Fail("texture slot " + std::to_string(k) + " is not given (slots must run from 0 without gaps)");
        } else
            out.push_back(all[k].second);
    return true;
}

} // namespace

// For example, episode 1, scene 2, sheet 0 gives "Data/tiles/e1s2_0".
std::string Map_Tile_Set(int episode, int scene, int sheet) {
    return "Data/tiles/e" + std::to_string(episode) + "s" + std::to_string(scene) + "_" + std::to_string(sheet);
}

bool Compile_Scene(const SceneDesc& d, writers::SceneFiles& out, std::string& error, maps::MapResult* map_out) {
    // Starts with no line, so the first faults belong to the scene.
    Ctx c{d, error, 0, {}};
    out = writers::SceneFiles{};
    if (!Header(c, d, out.header)) return false;
    // Decides which name groups Object uses for type, action and sector.
    const bool front = out.header.game_mode == gmode::front;

    maps::MapResult map;
    // A walk scene always builds a map, even without recipe lines.
    const bool has_map = !d.map.empty() || d.kind == "walk";
    if (has_map) {
        std::vector<maps::MapDirective> recipe = d.map; // each line named by its file
        for (maps::MapDirective& m : recipe)
            if (m.file.empty()) m.file = d.name;
        // Map faults write error directly, not through Ctx.
        if (!maps::Build_Walk_Map(recipe, map, error)) return false;
        out.has_map = true;
        out.map = map.map;
    }
    const maps::MapResult* m = has_map ? &map : nullptr;
    std::map<int, int> moved_slots;
    if (!Slots(c, d, m, out.textures, moved_slots)) return false;
    if (m && m->edge_sheets > 0) {
        // A cell of the map's own tile set k shows the texture of its slot: set = slot - 10.
        const int first = (int)out.textures.size() - m->edge_sheets - 10;
        for (int& s : out.map.set)
            if (s >= maps::kFirstOwnSet) s = first + s - maps::kFirstOwnSet;
    }

    // Objects by index; unnamed indices below the highest are hidden fillers.
    int highest = -1;
    // With no objects, highest stays −1 and the object table is empty.
    for (const Entry& e : d.objects) highest = std::max(highest, e.index);
    Args filler = d.filler;
    // emplace keeps a role the filler already names; "filler" applies only otherwise.
    filler.kv.emplace("role", "filler");
    out.objects.assign(highest + 1, writers::ObjectRec{});
    std::vector<bool> named(highest + 1, false);
    // A repeated index compiles again into the same record, so the last entry wins.
    for (const Entry& e : d.objects) {
        c.At(e);
        bool story = false;
        if (!Object(c, e.args, front, m, out.objects[e.index], story)) return false;
        if (story) out.story_objects.push_back(e.index);
        named[e.index] = true;
    }
    // Fillers are reported against the whole scene, and their story flag is dropped.
    for (int i = 0; i <= highest; ++i)
        if (!named[i]) {
            c.Whole();
            bool story = false;
            if (!Object(c, filler, front, m, out.objects[i], story)) return false;
        }
    // Slot moves are applied only now, after every id is known, including fillers' slot=0 from
    // their role.
    for (int i = 0; i <= highest; ++i) {
        writers::ObjectRec& r = out.objects[i];
        if (auto to = moved_slots.find(r.id); to != moved_slots.end()) r.id = to->second;
        if (r.id < 0 || r.id >= (int)out.textures.size()) {
            c.Whole();
            // The fault points at the last entry with this index, or at the whole scene for a
            // filler.
            for (const Entry& e : d.objects)
                if (e.index == i) c.At(e);
            return c.Fail("object " + std::to_string(i) + " uses texture slot " + std::to_string(r.id) +
                          ", which the scene does not have");
        }
    }

    // Indices nobody names stay as default points.
    auto points = [&](const std::vector<Entry>& in, std::vector<writers::Point>& dst) {
        int top = -1;
        for (const Entry& e : in) top = std::max(top, e.index);
        dst.assign(top + 1, writers::Point{});
        for (const Entry& e : in) {
            c.At(e);
            if (!Point(c, e.args, m, dst[e.index])) return false;
        }
        return true;
    };
    if (!points(d.points, out.points) || !points(d.nodes, out.nodes)) return false;

    for (const SceneDesc::Line& l : d.lines) out.dialogue.lines.push_back({l.face, l.a, l.b});
    if (out.dialogue.lines.empty()) out.dialogue.lines.push_back({0, "_", "_"});
    // Each group entry must be below the number of lines.
    for (const auto& g : d.groups)
        for (int k : g)
            if (k >= (int)out.dialogue.lines.size()) {
                c.Whole();
                return c.Fail("a group names line " + std::to_string(k) + ", which does not exist");
            }
    out.dialogue.groups = d.groups;
    // The built map is handed out only on success and only when one was built.
    if (map_out && has_map) *map_out = std::move(map);
    return true;
}

} // namespace compiler
