// Every scene the content generator writes loads without a single warning, and the boot
// scene comes up with its loading indicator.
#include "test_scene_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <queue>
#include <sstream>

#include "combat/combat.h"
#include "combat/movement.h"
#include "common/codes.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/level_table.h"
#include "content/object_setup.h"
#include "content/scene_loader.h"
#include "hud/hud.h"
#include "hud/player_stats.h"
#include "world/collision.h"
#include "world/pathfinder.h"
#include "tools/content/compiler/contracts.h"
#include "tools/content/compiler/scene_build.h"
#include "tools/content/compiler/scene_compiler.h"
#include "tools/content/compiler/scene_desc.h"
#include "tools/content/compiler/walk_grid.h"
#include "tools/content/maps/edges.h"
#include "tools/content/maps/terrain.h"

namespace {

class Generated : public GeneratedSceneTest {};

// Reads the include files a scene description names from the descriptions' folder.
compiler::Include_Reader Scenes_Include(const std::string& folder) {
    return [folder](const std::string& name, std::string&) -> std::optional<std::string> {
        std::ifstream in(folder + "/" + name);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

} // namespace

TEST_F(Generated, BootSceneShowsItsLoadingIndicator) {
    ASSERT_TRUE(gl_);
    episode = 10;
    scene = 0;
    ASSERT_TRUE(LoadScene(10, 0, false)) << Box_Texts();
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
    EXPECT_EQ(Level, -1);
    ASSERT_GE(no_sprites, 3);
    EXPECT_GT(sprite[2].alpha, 0.0f);
    EXPECT_GE(sprite[2].fx_id, 0);
    EXPECT_GT(numsubmtls, 0);
}

TEST_F(Generated, EveryGeneratedSceneLoadsWithoutWarning) {
    ASSERT_TRUE(gl_);
    std::vector<std::pair<int, int>> scenes;
    for (const auto& f : std::filesystem::recursive_directory_iterator("scene")) {
        // scene/episode<E>/scene<S>.dat
        const std::string p = f.path().string();
        int e = 0, s = 0, used = 0;
        if (std::sscanf(p.c_str(), "scene/episode%d/scene%d.dat%n", &e, &s, &used) != 2 ||
            used != (int)p.size())
            continue;
        if (e == 0 && s == 3) continue; // the HUD layout
        scenes.push_back({e, s});
    }
    ASSERT_FALSE(scenes.empty());
    std::sort(scenes.begin(), scenes.end());
    bool first = true;
    for (auto [e, s] : scenes) {
        SCOPED_TRACE(testing::Message() << "episode " << e << " scene " << s);
        platform::ClearRecordedMessageBoxes();
        episode = e;
        scene = s;
        current_spawn = -1;
        EXPECT_TRUE(LoadScene(e, s, !first));
        EXPECT_TRUE(Boxes().empty()) << Box_Texts();
        first = false;
    }
}

// The generator's picture of a walk scene's collision grid (what its check of a player's
// needs floods over) is the grid the game's loader builds from the same scene: tile codes,
// footprints, doors and units, cell by cell. Left out: the player's own cell (the loader has
// put him there) and the cells the check counts as open anyway, which the scene's script may
// already have cleared on the loader's first tick (units that walk off, things a shot breaks,
// barriers the script takes away).
TEST_F(Generated, TheGeneratorsCollisionGridIsTheLoaders) {
    ASSERT_TRUE(gl_);
    const std::string folder = compiler::Scenes_Folder();
    const compiler::Include_Reader include = Scenes_Include(folder);
    int walks = 0;
    bool first = true;
    for (const std::string& name : compiler::Scene_Files(folder)) {
        compiler::SceneDesc d;
        writers::SceneFiles files;
        std::string error;
        std::string why;
        ASSERT_TRUE(compiler::Parse_Scene(*include(name, why), name, include, d, error)) << error;
        ASSERT_TRUE(compiler::Compile_Scene(d, files, error)) << error;
        if (!files.has_map || files.header.game_mode != MODE_WALK) continue;
        SCOPED_TRACE(name);
        ++walks;
        episode = d.episode;
        scene = d.scene;
        current_spawn = -1;
        ASSERT_TRUE(LoadScene(d.episode, d.scene, !first)) << Box_Texts();
        first = false;
        compiler::Load_State state;
        state.all_shown = false;
        state.mission = mission;
        state.current_act = current_act;
        state.first_time_playing = first_time_playing;
        state.ply_dead = ply_dead;
        state.main_mission_1 = main_mission[1];
        state.main_mission_3 = main_mission[3];
        compiler::Walk_Grid g = compiler::Build_Walk_Grid(files, in_dungeon, state);
        for (int i : compiler::Rows(d.episode, d.scene, compiler::Expect::gate)) compiler::Clear_Under(g, files.objects[i]);
        ASSERT_EQ(g.width, MAP_WIDTH);
        ASSERT_EQ(g.height, MAP_HEIGHT);
        const int player = p1_id == -1 ? -1 : Cell_Of(sprite[p1_id].w + sprite[p1_id].box_width / 2,
                                                       sprite[p1_id].z + sprite[p1_id].box_height / 2);
        int differ = 0;
        std::string first_cells;
        for (int cell = 0; cell < (int)g.col.size(); ++cell) {
            if (cell == player || g.clearable[cell] || g.col[cell] == map_col[cell]) continue;
            if (++differ <= 5)
                first_cells += " (" + std::to_string(cell % g.height) + "," + std::to_string(cell / g.height) +
                               "): generator " + std::to_string(g.col[cell]) + ", game " + std::to_string(map_col[cell]);
        }
        EXPECT_EQ(differ, 0) << first_cells;
    }
    EXPECT_GT(walks, 40);
}

// The camp's parade ground lies on the way down from the headquarters to the gate: its fence
// has a gap in the middle of its north side and one in its south side, and the flag between
// them stands on its pole's foot. A soldier walks from the path above the north gap through
// the parade ground to the gate road below the south gap, the path finder's way, without
// going round the fence.
TEST_F(Generated, TheCampsParadeGroundIsWalkedThrough) {
    ASSERT_TRUE(gl_);
    episode = 2;
    scene = 0;
    current_spawn = -1;
    ASSERT_TRUE(LoadScene(2, 0, false)) << Box_Texts();
    ASSERT_NE(p1_id, -1);
    // The flag's anchor (the parade ground's middle, three rows below the north gap and
    // three above the south one).
    const object& flag = sprite[4];
    const int col = Cell_Column(flag.x + 0.06f), row = Cell_Row(flag.y + 0.045f);
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr : {-3, 3}) {
            const int cell = Cell_Index(col + dc, row + dr);
            ASSERT_GE(cell, 0);
            EXPECT_EQ(map_col[cell], COL_FREE) << "gap cell " << dc << "," << dr;
        }
    CONTROL_SCHEME = true; // a click's walk, at the walking pace
    object& p = sprite[p1_id];
    const auto centre_x = [&] { return p.w + p.box_width / 2; };
    const auto centre_y = [&] { return p.z + p.box_height / 2; };
    const auto place = [&](float x, float y) {
        const float dx = x - centre_x(), dy = y - centre_y();
        map_col[Cell_Of(centre_x(), centre_y())] = COL_FREE;
        p.x += dx, p.w += dx, p.y += dy, p.z += dy;
    };
    // From the path two rows above the north gap (world y grows up the screen) to the gate
    // road two rows below the south gap.
    place(Cell_Centre_X(col), Cell_Centre_Y(row + 5));
    p.end_x = Cell_Centre_X(col);
    p.end_y = Cell_Centre_Y(row - 5);
    ASSERT_TRUE(Find_Path(p1_id));
    p.moving = true;
    p.status = 27;
    int widest = 0;
    for (int k = 0; k < 2000 && p.moving; ++k) {
        Moving_Code(p1_id, p.mov_x, p.mov_y, 10);
        widest = std::max(widest, std::abs(Cell_Column(centre_x()) - col));
    }
    EXPECT_NEAR(centre_x(), p.end_x, 0.01f);
    EXPECT_NEAR(centre_y(), p.end_y, 0.01f);
    EXPECT_LE(widest, 6) << "went round the parade ground's fence";
}

// The roads the map builder lays are roads to the game: the player's steps on them do not
// bring spawns closer. Every road tile of every walk map answers so, and so does the tile
// under every arrival point that lies on a road.
TEST_F(Generated, EveryRoadTileAndEveryArrivalOnARoadIsExemptFromTheSpawnDistance) {
    const std::string folder = compiler::Scenes_Folder();
    const compiler::Include_Reader include = Scenes_Include(folder);
    const auto laid_road = [](int t) { return t >= maps::tile::kRoad && t < maps::tile::kRoad + 16; };
    int road_arrivals = 0, road_cells = 0;
    for (const std::string& name : compiler::Scene_Files(folder)) {
        compiler::SceneDesc d;
        writers::SceneFiles files;
        std::string error, why;
        ASSERT_TRUE(compiler::Parse_Scene(*include(name, why), name, include, d, error)) << error;
        ASSERT_TRUE(compiler::Compile_Scene(d, files, error)) << error;
        if (!files.has_map || files.header.game_mode != MODE_WALK) continue;
        SCOPED_TRACE(name);
        const writers::TileMap& m = files.map;
        for (size_t c = 0; c < m.tiles.size(); ++c) {
            const int t = m.tiles[c];
            if (!laid_road(t)) continue;
            ++road_cells;
            ASSERT_TRUE(Is_Road_Tile(t)) << "road tile " << t;
            // A picture of the map's own tile sets (a curved edge) is no road.
            ASSERT_TRUE(m.set.empty() || m.set[c] < maps::kFirstOwnSet) << "cell " << c << " tile " << t;
        }
        const float start_x = m.width * 0.1f / 2, start_y = m.height * 0.1f / 2;
        for (size_t i = 0; i < files.points.size(); ++i) {
            const writers::Point& p = files.points[i];
            if (p.c1 != CAM_P1) continue;
            const int col = (int)((p.x + 0.05f + start_x) * 10), row = (int)((p.y + 0.05f + start_y) * 10);
            if (col < 0 || row < 0 || col >= m.width || row >= m.height) continue;
            const int t = m.tiles[row * m.height + col];
            if (!laid_road(t) && !Is_Road_Tile(t)) continue;
            ++road_arrivals;
            EXPECT_TRUE(Is_Road_Tile(t)) << "arrival point " << i << " on tile " << t;
        }
    }
    EXPECT_GT(road_cells, 0);
    EXPECT_GT(road_arrivals, 0);
}

// The animals the walk brings are drawn as animals: where the open country brings monkeys,
// the monkeys' sheet is in the slot the spawner gives them (20); where a closed place brings
// dogs, the dogs' sheet is in theirs (25), and its third men, the officers, keep slot 20.
TEST_F(Generated, TheSpawnedAnimalsHaveTheirOwnSheets) {
    const std::string folder = compiler::Scenes_Folder();
    const compiler::Include_Reader include = Scenes_Include(folder);
    int monkeys = 0, dogs = 0;
    for (const std::string& name : compiler::Scene_Files(folder)) {
        compiler::SceneDesc d;
        writers::SceneFiles files;
        std::string error, why;
        ASSERT_TRUE(compiler::Parse_Scene(*include(name, why), name, include, d, error)) << error;
        ASSERT_TRUE(compiler::Compile_Scene(d, files, error)) << error;
        if (files.header.game_mode != MODE_WALK) continue;
        const area_entry a = Area_Of(d.episode, d.scene);
        const int quiet[] = {LVL_TRAINING, LVL_BASE, LVL_TEST, LVL_ROADWAY, LVL_ORCHARD, LVL_BOOT_ROAD, LVL_BEACH_ROAD,
                             LVL_AIRFIELD};
        if (a.level == -1 || a.spawn_level == 0 || std::count(std::begin(quiet), std::end(quiet), a.level)) continue;
        SCOPED_TRACE(name);
        const auto sheet = [&](int slot) { return slot < (int)files.textures.size() ? files.textures[slot].name : ""; };
        const bool closed = !(a.flags & AREA_OPEN_WORLD) || a.level == LVL_HIGHWAY || a.level == LVL_VILLAGE ||
                            a.level == LVL_FARMS;
        if (!closed) {
            ++monkeys;
            EXPECT_EQ(sheet(20), "Data/chars/monkey");
            continue;
        }
        EXPECT_EQ(sheet(20), "Data/chars/enemy_officer");
        if (a.level != LVL_VILLAGE && a.level != LVL_FARMS) {
            ++dogs;
            EXPECT_EQ(sheet(25), "Data/chars/dog");
        }
    }
    EXPECT_GT(monkeys, 0);
    EXPECT_GT(dogs, 0);
}

namespace {

// One leg of a walk over the loaded scene's grid, the shortest way (eight neighbours, around
// everything solid or wet; a step off the roads weighing `off_road_weight` times one on
// them: 1 the straight way, more for a walker who keeps to the roads) from the soldier's
// cell until he stands within `reach` of (gx, gy): the distance the walk counts toward a spawn as every step counts it (|dx| + |dy|),
// that part of it off the roads, and the time it takes at the soldier's speed.
struct Leg {
    float walked = 0, off_road = 0, seconds = 0;
    int end = -1;
    std::vector<int> cells; // from the first step to the end
};
Leg Walk_Leg(int from, float gx, float gy, float reach, float off_road_weight) {
    const int w = MAP_WIDTH, h = MAP_HEIGHT, n = w * h;
    std::vector<float> cost(n, 1e9f);
    std::vector<int> back(n, -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    cost[from] = 0;
    open.push({0, from});
    int end = -1;
    while (!open.empty()) {
        auto [c, at] = open.top();
        open.pop();
        if (c > cost[at]) continue;
        const float x = Cell_Centre_X(Cell_Column_Of(at)), y = Cell_Centre_Y(Cell_Row_Of(at));
        if (std::hypot(x - gx, y - gy) <= reach) {
            end = at;
            break;
        }
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                const int to = Cell_Index(Cell_Column_Of(at) + dc, Cell_Row_Of(at) + dr);
                if (to < 0 || (dc == 0 && dr == 0)) continue;
                const char m = map_col[to];
                if (m == COL_SOLID || m == COL_SOLID_SHOOTTHRU || m == COL_WATER) continue;
                const float step = ((dc && dr) ? 0.1414f : 0.1f) * (Is_Road_Tile(tiles[to]) ? 1.0f : off_road_weight);
                if (c + step < cost[to]) cost[to] = c + step, back[to] = at, open.push({c + step, to});
            }
    }
    Leg leg;
    leg.end = end;
    const float speed = std::min(ply_speed / 0.6f, 0.00075f) * 1.2f; // world units per ms, far from the goal
    for (int at = end; at != -1 && back[at] != -1; at = back[at]) leg.cells.insert(leg.cells.begin(), at);
    for (int at = end; at != -1 && back[at] != -1; at = back[at]) {
        const int prev = back[at];
        const float dx = std::fabs(Cell_Centre_X(Cell_Column_Of(at)) - Cell_Centre_X(Cell_Column_Of(prev)));
        const float dy = std::fabs(Cell_Centre_Y(Cell_Row_Of(at)) - Cell_Centre_Y(Cell_Row_Of(prev)));
        leg.walked += dx + dy;
        if (!Is_Road_Tile(tiles[prev])) leg.off_road += dx + dy;
        leg.seconds += std::hypot(dx, dy / 0.75f) / speed / 1000.0f;
    }
    return leg;
}

} // namespace

// The first fights of the coast, measured over the real scenes: the walk from the beach's
// arrival (from the camp) to the first mast, on to the second and to bunker A's door, the
// straight way and keeping to the roads; a spawn comes every 1.4 of walked distance, the
// steps on the roads not counting, so the first one comes later than when every step
// counted. Then the men where the soldier comes into the beach, bunkers A and C and the
// later places whose men stand near an arrival: none has a shot due for a firing cycle. The
// figures are printed for the record.
TEST_F(Generated, TheCoastsFirstFightsLeaveAPersonTimeToAnswer) {
    ASSERT_TRUE(gl_);
    struct Goal {
        const char* name;
        int object;
    };
    episode = 3;
    scene = 3;
    current_spawn = 0;
    ASSERT_TRUE(LoadScene(3, 3, false)) << Box_Texts();
    ASSERT_TRUE(Valid_Sprite(p1_id));
    int at = Cell_Of(sprite[p1_id].w + sprite[p1_id].box_width / 2, sprite[p1_id].z + sprite[p1_id].box_height / 2);
    ASSERT_TRUE(Is_Road_Tile(tiles[at])) << "the beach's arrival from the camp lies on the coast road";
    const int arrival = at;
    for (const float weight : {1.0f, 3.0f}) {
        at = arrival;
        std::printf("walking %s\n", weight > 1 ? "the roads as far as they lead" : "the straight way");
        float walked = 0, off_road = 0, seconds = 0;
        // The spawns as the walk brings them: when (s after the arrival) by every step counting,
        // and by the steps off the roads only (each spawn starts the count again).
        std::vector<float> every, off;
        float count_every = 0, count_off = 0;
        for (const Goal& g : {Goal{"the west mast", 177}, Goal{"the east mast", 178}, Goal{"bunker A's door", 27}}) {
            const object& o = sprite[g.object];
            const Leg leg = Walk_Leg(at, o.w + o.box_width / 2, o.z + o.box_height / 2, 0.4f, weight);
            ASSERT_NE(leg.end, -1) << g.name;
            const size_t every_before = every.size(), off_before = off.size();
            float t = seconds;
            int prev = at;
            const float speed = std::min(ply_speed / 0.6f, 0.00075f) * 1.2f;
            for (int c : leg.cells) {
                const float dx = std::fabs(Cell_Centre_X(Cell_Column_Of(c)) - Cell_Centre_X(Cell_Column_Of(prev)));
                const float dy = std::fabs(Cell_Centre_Y(Cell_Row_Of(c)) - Cell_Centre_Y(Cell_Row_Of(prev)));
                t += std::hypot(dx, dy / 0.75f) / speed / 1000.0f;
                count_every += dx + dy;
                if (!Is_Road_Tile(tiles[prev])) count_off += dx + dy;
                if (count_every >= 1.4f) every.push_back(t), count_every = 0;
                if (count_off >= 1.4f) off.push_back(t), count_off = 0;
                prev = c;
            }
            std::string when_every, when_off;
            for (size_t k = every_before; k < every.size(); ++k)
                when_every += " " + std::to_string((int)std::lround(every[k]));
            for (size_t k = off_before; k < off.size(); ++k) when_off += " " + std::to_string((int)std::lround(off[k]));
            std::printf("3/3 to %s: %.1f walked in %.0f s (%.1f off the roads); spawns at s%s counting every step, "
                        "at s%s off the roads\n",
                        g.name, leg.walked, leg.seconds, leg.off_road, when_every.c_str(), when_off.c_str());
            walked += leg.walked;
            off_road += leg.off_road;
            seconds += leg.seconds;
            at = leg.end;
        }
        std::printf("3/3 whole walk: %.1f walked in %.0f s, %.1f off the roads: %zu spawns counting every step, "
                    "%zu off the roads\n",
                    walked, seconds, off_road, every.size(), off.size());
        EXPECT_LT(off.size(), every.size()) << "the way to the masts runs partly on the roads";
        ASSERT_FALSE(off.empty());
        EXPECT_GT(off[0], every[0]) << "the first spawn comes later than when the road counted";
    }

    for (auto [e, s] : {std::pair{3, 3}, {3, 5}, {3, 7}, {3, 22}, {3, 23}, {3, 32}, {3, 33}}) {
        episode = e;
        scene = s;
        current_spawn = 0;
        ASSERT_TRUE(LoadScene(e, s, true)) << Box_Texts();
        ASSERT_TRUE(Valid_Sprite(p1_id));
        const object& p = sprite[p1_id];
        const float px = p.w + p.box_width / 2, py = p.z + p.box_height / 2;
        int men = 0, in_range = 0, soonest = 1 << 30;
        for (int i = 0; i < no_sprites; ++i) {
            const object& u = sprite[i];
            if (i == p1_id || u.type != UNT || u.score <= 0 || u.linked_sprite == player_type) continue;
            ++men;
            const float d = std::hypot(u.w + u.box_width / 2 - px, u.z + u.box_height / 2 - py);
            if (d < Firing_Range(i)) {
                ++in_range;
                soonest = std::min(soonest, u.emy_shoot - Now());
            }
        }
        std::printf("%d/%d from arrival 0: %d men placed, %d within their reach of the arrival, the first of "
                    "them free to fire after %d ms\n",
                    e, s, men, in_range, in_range ? soonest : 0);
        if (in_range) {
            EXPECT_GE(soonest, ARRIVAL_FIRE_HOLD);
        }
    }
}

// The beach's arrow leads from the coast road's arrival to a mast still standing, on to the
// other mast and, both down, back to the road's end; a walker may keep to the coast road
// east for a while before he cuts across to a mast. No ground that only a way out of the
// beach leads to (a hut's room behind its door, a bunker's inside) lies near those straight
// ways: a walker going the arrow's way who clicks there, or holds the walk key with the
// pointer there, or slides round such a hut's wall, is taken in at its door and out of the
// beach. Every way keeps three map tiles (half a unit) clear of that ground and of every
// exit's box but the road's end it comes in by and goes back to.
TEST_F(Generated, NoWayOutOfTheBeachLiesOnTheArrowsWays) {
    ASSERT_TRUE(gl_);
    episode = 3;
    scene = 3;
    current_spawn = 0;
    ASSERT_TRUE(LoadScene(3, 3, false)) << Box_Texts();
    ASSERT_TRUE(Valid_Sprite(p1_id));
    constexpr int kMastWest = 177, kMastEast = 178, kRoadEnd = 60;
    const auto centre = [](int i) { return std::pair{sprite[i].w + sprite[i].box_width / 2, sprite[i].z + sprite[i].box_height / 2}; };
    const auto arrival = centre(p1_id);
    ASSERT_EQ(sprite[kRoadEnd].type, TRI);
    ASSERT_LT(std::hypot(centre(kRoadEnd).first - arrival.first, centre(kRoadEnd).second - arrival.second), 1.0f)
        << "the arrival from the camp lies by the road's end";

    // The ground a walker reaches from the arrival: with every exit's box shut, and open.
    const auto in_exit = [&](int cell, int except) {
        const float x = Cell_Centre_X(Cell_Column_Of(cell)), y = Cell_Centre_Y(Cell_Row_Of(cell));
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (i == except || (o.type != TRI && o.type != LAD)) continue;
            if (x >= o.w && x <= o.w + o.box_width && y >= o.z && y <= o.z + o.box_height) return true;
        }
        return false;
    };
    const auto reached = [&](bool through_exits) {
        std::vector<char> seen(std::size(map_col), 0);
        const int start = Cell_Of(arrival.first, arrival.second);
        std::queue<int> todo;
        todo.push(start);
        seen[start] = 1;
        while (!todo.empty()) {
            const int at = todo.front();
            todo.pop();
            const int c = Cell_Column_Of(at), r = Cell_Row_Of(at);
            for (const int to : {Cell_Index(c, r - 1), Cell_Index(c - 1, r), Cell_Index(c + 1, r), Cell_Index(c, r + 1)}) {
                if (to < 0 || seen[to] || map_col[to] != COL_FREE) continue;
                if (!through_exits && in_exit(to, kRoadEnd)) continue;
                seen[to] = 1;
                todo.push(to);
            }
        }
        return seen;
    };
    const std::vector<char> outside = reached(false), all = reached(true);
    std::vector<int> behind; // cells a way out leads to, and the exits' boxes
    for (int cell = 0; cell < (int)std::size(map_col); ++cell)
        if ((all[cell] && !outside[cell]) || (Cell_Index_On_Map(cell) && in_exit(cell, kRoadEnd))) behind.push_back(cell);
    ASSERT_FALSE(behind.empty()) << "the beach has its ways out";

    struct Way {
        std::string name;
        std::pair<float, float> from, to;
    };
    std::vector<Way> ways = {{"the arrival to the east mast", arrival, centre(kMastEast)},
                             {"the arrival to the west mast", arrival, centre(kMastWest)},
                             {"the east mast to the west mast", centre(kMastEast), centre(kMastWest)},
                             {"the west mast to the road's end", centre(kMastWest), centre(kRoadEnd)},
                             {"the east mast to the road's end", centre(kMastEast), centre(kRoadEnd)}};
    // Or along the coast road east (it runs straight on from the arrival) and off it, anywhere
    // short of the mast, straight to it.
    for (const int mast : {kMastEast, kMastWest})
        for (float x = arrival.first + 0.5f; x < centre(mast).first; x += 0.5f) {
            const std::pair<float, float> off{x, arrival.second};
            ways.push_back({"the coast road to x " + std::to_string(x), arrival, off});
            ways.push_back({"off the coast road at x " + std::to_string(x) + " to mast " + std::to_string(mast), off,
                            centre(mast)});
        }
    for (const Way& w : ways) {
        float nearest = 1e9f, nx = 0, ny = 0;
        for (int cell : behind) {
            const float x = Cell_Centre_X(Cell_Column_Of(cell)), y = Cell_Centre_Y(Cell_Row_Of(cell));
            const float dx = w.to.first - w.from.first, dy = w.to.second - w.from.second;
            const float t = std::clamp(((x - w.from.first) * dx + (y - w.from.second) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            const float d = std::hypot(w.from.first + t * dx - x, w.from.second + t * dy - y);
            if (d < nearest) nearest = d, nx = x, ny = y;
        }
        EXPECT_GE(nearest, 0.5f) << w.name << " passes " << nearest << " from ground a way out leads to, at (" << nx
                                 << ", " << ny << ")";
    }
}
