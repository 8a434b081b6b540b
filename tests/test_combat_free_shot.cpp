// The player's free shot at a point: the knife's strike window, rounds used, what a round
// does where it lands, and the tiles it breaks or sets off.
#include "combat/awareness.h"
#include "combat/free_shot.h"
#include "render/draw.h"
#include "support/virtual_clock.h"
#include "test_combat_fixture.h"

class FreeShot : public CombatTest {
protected:
    // Each test starts with shooter sprite 1 at the origin, no bottles counted, no movement keys
    // held, and only the player in the list of sprites the shot is checked against.
    void SetUp() override {
        Set_Up_On_Clock();
        new_no_sprites = 0;
        bottle_count = 0;
        // With no movement key held, the player stops to shoot (see
        // ThePlayerStopsToShootUnlessAMovementKeyIsHeld).
        KEY_FORWARD = KEY_BACKWARD = KEY_LEFTWARD = KEY_RIGHTWARD = false;
        chop_sfx = glass_sfx = death_sfx = sniperply_sfx = shotgun_sfx = shotgun1_sfx = mount_sfx = false;
        Player(1, 0.0f, 0.0f);
        Visible({1});
    }

    // Replaces the whole list in var5 and sets new_no_sprites to its length.
    static void Visible(std::initializer_list<int> ids) {
        new_no_sprites = 0;
        for (int id : ids) var5[new_no_sprites++] = id;
    }

    // A pistol in slot 2 with `rounds` loaded.
    static void Pistol(int rounds) {
        // Slot 2 holds the loaded rounds in player_inv_value2; an aimed shot takes one (5 to 4),
        // and the knife takes none.
        current_weapon = 2;
        player_inv[2] = 10;
        player_inv_value2[2] = rounds;
        has_pistol_equipped = true;
    }

    // Counts effects by their sector field. The tests read kind 24 as muzzle flash and 35 as
    // ricochet smoke, and expect 36 for fire rounds and 37 for gas rounds.
    static int Effects_Of_Kind(int kind) {
        int n = 0;
        for (int i = 0; i < no_fx; ++i)
            if (Fx[i].sector == kind) ++n;
        return n;
    }

    // Always fires from sprite 1 at the origin. The result is true for an aimed round that strikes
    // a unit, but false for the knife even when it strikes.
    bool Shoot(float x2, float y2, bool knife = false, bool blast = false) {
        return TestSpriteToShootPly(1, 0.0f, 0.0f, x2, y2, knife, -1, 16, blast);
    }
};

TEST_F(FreeShot, TheKnifeStrikesEveryEnemyAndDoorJustInFront) {
    Pistol(5);
    Unit(2, 0.12f, 0.03f, GUNNER, 1);
    Unit(3, 0.05f, -0.05f, GUNNER, 1);
    Unit(4, 0.1f, 0.0f, GUNNER, 0);            // on the player's side
    Unit(5, 0.25f, 0.0f, GUNNER, 1);           // out of reach
    Unit(6, 0.09f, 0.0f, GUNNER, 1).mouseover = true;
    object& door = sprite[7];
    door.type = DOR;
    door.score = 5;
    door.grab_switch = true;
    door.box_width = door.box_height = 0.1f;
    door.w = 0.08f;
    door.z = -0.02f;
    Visible({1, 2, 3, 4, 5, 6, 7, 750 + 3});
    EXPECT_FALSE(Shoot(1.0f, 0.0f, true));
    // Three strikes match enemies 2, 3 and 6, all within reach; unit 4 is on the player's side,
    // and unit 5 at 0.25 is too far.
    EXPECT_EQ(Calls("Man_Shot"), 3);
    EXPECT_EQ(sprite[1].status, 54);
    EXPECT_TRUE(chop_sfx);
    EXPECT_EQ(player_inv_value2[2], 5) << "the knife uses no rounds";
    EXPECT_EQ(Effects_Of_Kind(24), 0) << "no muzzle flash";
}

TEST_F(FreeShot, AnAimedShotUsesARoundAndStrikesOnlyWhatItIsAimedAt) {
    Pistol(5);
    Unit(2, 0.5f, 0.0f, GUNNER, 1);
    Visible({1, 2});
    EXPECT_FALSE(Shoot(0.56f, 0.0f)) << "beside him";
    EXPECT_EQ(Calls("Man_Shot"), 0);
    EXPECT_EQ(player_inv_value2[2], 4);
    // Aimed a tenth off the unit at 0.5, the round strikes nobody but still uses a round, flashes,
    // makes ricochet smoke and alerts enemies.
    EXPECT_EQ(sprite[1].status, 29);
    EXPECT_EQ(Effects_Of_Kind(24), 1);
    EXPECT_TRUE(death_sfx);
    EXPECT_TRUE(ric_sfx);
    EXPECT_EQ(Effects_Of_Kind(35), 1) << "smoke of the ricochet";
    EXPECT_TRUE(alert_enemies);
    EXPECT_EQ(noise_type, 2);
}

// A round aimed at a target's centre (the pointer on him: the aim point is his centre) strikes
// him, with Mouse and Keyboard as with Space held in Mouse Only; one aimed a little beside
// him, at a friend, at a fallen or hidden one strikes nobody.
TEST_F(FreeShot, ARoundAimedAtAnEnemysCentreStrikesHim) {
    struct row {
        const char* what;
        float aim_x, aim_y;
        int side, score;
        bool hidden, hits;
    };
    const row rows[] = {
        {"at his centre", 0.5f, 0.0f, 1, 100, false, true},
        {"just off it", 0.54f, -0.04f, 1, 100, false, true},
        {"beside him", 0.5f, 0.06f, 1, 100, false, false},
        {"a friend", 0.5f, 0.0f, 0, 100, false, false},
        {"a fallen one", 0.5f, 0.0f, 1, 0, false, false},
        {"a hidden one", 0.5f, 0.0f, 1, 100, true, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // Set_Up_On_Clock, Player and Pistol are rerun for each row, so every row starts at five
        // rounds and should end at four.
        Set_Up_On_Clock();
        Player(1, 0.0f, 0.0f);
        Pistol(5);
        Unit(2, 0.5f, 0.0f, GUNNER, r.side, r.score).turn_off = r.hidden;
        Visible({1, 2});
        EXPECT_EQ(Shoot(r.aim_x, r.aim_y), r.hits);
        EXPECT_EQ(Calls("Man_Shot"), r.hits ? 1 : 0);
        EXPECT_EQ(player_inv_value2[2], 4) << "one round whatever it strikes";
    }
}

TEST_F(FreeShot, AnEmptyWeaponClicksButTheRoundStillBreaksGlass) {
    Pistol(0);
    sprite[1].status = 3;
    const int cell = Cell_Of(0.5f, 0.5f);
    tiles[cell] = 506;
    Shoot(0.5f, 0.5f);
    EXPECT_TRUE(pick_up_sfx);
    EXPECT_EQ(player_inv_value2[2], 0);
    // The empty weapon only clicks: status, rounds and the lack of a muzzle flash stay as set, yet
    // the glass tile at the aim point still changes from 506 to 507.
    EXPECT_EQ(sprite[1].status, 3);
    EXPECT_EQ(Effects_Of_Kind(24), 0);
    EXPECT_EQ(tiles[cell], 507);
}

TEST_F(FreeShot, WhereARoundLands) {
    struct row {
        const char* what;
        int tile;
        bool pistol, shotgun;
        int fire, gas;
        int kind;        // effect kind expected at the landing point (-1 none)
        float width;     // its width
        bool ric, water;
    };
    // Fire round width grows with level (1 gives 0.12, 3 gives 0.2), and level 4 falls back to
    // dry-ground smoke and ricochet. On any water tile there is no effect at the landing point,
    // only water_sfx.
    const row rows[] = {
        {"dry ground", 0, false, false, 0, 0, 35, 0.15f, true, false},
        {"water", 481, false, false, 0, 0, -1, 0.0f, false, true},
        {"fire round level 1", 0, true, false, 1, 0, 36, 0.12f, false, false},
        {"fire round level 3", 0, true, false, 3, 0, 36, 0.2f, false, false},
        {"fire round level 4 ricochets", 0, true, false, 4, 0, 35, 0.15f, true, false},
        {"fire round on water", 480, true, false, 2, 0, -1, 0.0f, false, true},
        {"gas round", 0, false, true, 0, 2, 37, 0.2f, false, false},
        {"gas round on water", 483, false, true, 0, 2, -1, 0.0f, false, true},
    };
    for (const row& r : rows) {
        // The rows run inside one TEST_F, so SetUp and TearDown are called by hand for each row.
        SetUp();
        tiles[Cell_Of(0.5f, 0.0f)] = r.tile;
        has_pistol_equipped = r.pistol;
        has_shotgun_equipped = r.shotgun;
        st_fire_rounds = r.fire;
        st_gas = r.gas;
        Shoot(0.5f, 0.0f);
        EXPECT_EQ(ric_sfx, r.ric) << r.what;
        EXPECT_EQ(water_sfx, r.water) << r.what;
        for (int k : {35, 36, 37}) {
            EXPECT_EQ(Effects_Of_Kind(k), k == r.kind ? 1 : 0) << r.what << " kind " << k;
            for (int i = 0; i < no_fx; ++i)
                if (Fx[i].sector == k && k == r.kind) { EXPECT_FLOAT_EQ(Fx[i].width, r.width) << r.what; }
        }
        TearDown();
    }
}

TEST_F(FreeShot, BottlesOnTheRangeCountOnceAndTheMarkedOneDropsItsItem) {
    Level = 9;
    // On Level 9, tile 504 breaks to 505 and counts. Tile 502 with map_set true breaks to 503,
    // counts and spawns one pickup. Tile 508 turns to 509 with no glass sound and no count.
    const int a = Cell_Of(0.5f, 0.0f), b = Cell_Of(0.0f, 0.5f), c = Cell_Of(-0.5f, 0.0f);
    tiles[a] = 504;
    tiles[b] = 502;
    map_set[b] = true;
    tiles[c] = 508;
    Shoot(0.5f, 0.0f);
    EXPECT_EQ(tiles[a], 505);
    EXPECT_EQ(bottle_count, 1);
    EXPECT_TRUE(glass_sfx);
    Shoot(0.5f, 0.0f);
    EXPECT_EQ(bottle_count, 1) << "a broken bottle counts no more";
    EXPECT_EQ(tiles[a], 505);

    Shoot(0.0f, 0.5f);
    EXPECT_EQ(tiles[b], 503);
    EXPECT_EQ(bottle_count, 2);
    EXPECT_EQ(Calls("Spawn_Pickup"), 1);

    glass_sfx = false;
    Shoot(-0.5f, 0.0f);
    EXPECT_EQ(tiles[c], 509);
    EXPECT_FALSE(glass_sfx);
    EXPECT_EQ(bottle_count, 2);
}

TEST_F(FreeShot, TheMarkedBottleDropsNothingOnceTakenOffTheRangeOrUnlessItsSetIsOne) {
    const int b = Cell_Of(0.0f, 0.5f);
    const struct {
        int level, taken, set;
    } rows[] = {{9, 1, 1}, {3, 0, 1}, {9, 0, 2}, {9, 0, 0}};
    for (const auto& r : rows) {
        // The tile is reset to 502 in each row, so every row breaks a fresh marked bottle.
        tiles[b] = 502;
        map_set[b] = (unsigned char)r.set;
        Level = r.level;
        global_objects[7] = (char)r.taken;
        Shoot(0.0f, 0.5f);
        EXPECT_EQ(tiles[b], 503);
    }
    EXPECT_EQ(Calls("Spawn_Pickup"), 0);
    // Four bottles break across the rows but the count ends at 3, so one of these rows is not
    // counted.
    EXPECT_EQ(bottle_count, 3);
}

TEST_F(FreeShot, AnExplosiveTileBlowsUpOnce) {
    const int cell = Cell_Of(0.7f, 0.7f);
    tiles[cell] = 14;
    Shoot(0.7f, 0.7f);
    // Tile 14 turns to 15 with one Shell_Landed and one blast light; a second shot at the 15 sets
    // off nothing.
    EXPECT_EQ(tiles[cell], 15);
    EXPECT_EQ(Calls("Shell_Landed"), 1);
    EXPECT_EQ(no_points, 1);
    Shoot(0.7f, 0.7f);
    EXPECT_EQ(Calls("Shell_Landed"), 1);
}

TEST_F(FreeShot, TheKnifeLeavesTilesAlone) {
    const int cell = Cell_Of(0.09f, 0.0f);
    tiles[cell] = 14;
    tiles[Cell_Of(1.0f, 0.0f)] = 502;
    Shoot(1.0f, 0.0f, true);
    // Within reach (0.09) and farther away (1.0), the knife changes neither tile and makes no
    // ricochet.
    EXPECT_EQ(tiles[cell], 14);
    EXPECT_EQ(tiles[Cell_Of(1.0f, 0.0f)], 502);
    EXPECT_FALSE(ric_sfx);
}

TEST_F(FreeShot, AShotOffTheMapBreaksNothing) {
    Shoot(20.0f, -30.0f);
    Shoot(1.0e30f, 0.0f);
    EXPECT_FALSE(ric_sfx);
    // Both far-off aim points still use the weapon: two muzzle flashes, but no ricochet.
    EXPECT_EQ(Effects_Of_Kind(24), 2) << "the muzzle still flashes";
}

TEST_F(FreeShot, TheShotgunBlastIsASpreadAtTheAimedPoint) {
    Unit(2, 0.5f, 0.0f, GUNNER, 1);
    Visible({1, 2});
    // With blast set, the unit at the aim point is struck once and the point lands as one shell,
    // yet no_points stays 0.
    Shoot(0.5f, 0.0f, false, true);
    EXPECT_EQ(Calls("Shell_Landed"), 1);
    EXPECT_EQ(Calls("Man_Shot"), 1);
    EXPECT_EQ(no_points, 0) << "a spread leaves no blast light";
}

TEST_F(FreeShot, AWallInADungeonStopsTheKnife) {
    Unit(2, 0.1f, 0.0f, GUNNER, 1);
    Visible({1, 2});
    in_dungeon = true;
    // A shoot-through solid cell between the player and the unit stops the knife only while
    // in_dungeon is set.
    map_col[Cell_Of(0.09f, 0.0f)] = COL_SOLID_SHOOTTHRU;
    Shoot(1.0f, 0.0f, true);
    EXPECT_EQ(Calls("Man_Shot"), 0);
    in_dungeon = false;
    Shoot(1.0f, 0.0f, true);
    EXPECT_EQ(Calls("Man_Shot"), 1);
}

TEST_F(FreeShot, ThePlayerStopsToShootUnlessAMovementKeyIsHeld) {
    Pistol(5);
    sprite[1].moving = true;
    KEY_LEFTWARD = true;
    Shoot(0.5f, 0.0f);
    // The held leftward key keeps the player moving; with no key held, the shot stops him.
    EXPECT_TRUE(sprite[1].moving);
    KEY_LEFTWARD = false;
    Shoot(0.5f, 0.0f);
    EXPECT_FALSE(sprite[1].moving);
}

TEST_F(FreeShot, TheWeaponSoundFollowsTheFamily) {
    struct row {
        const char* what;
        int code;
        bool* sound;
    };
    const row rows[] = {
        {"rifle", 7, &sniperply_sfx},
        {"shotgun", 34, &shotgun_sfx},
        {"machine gun", 39, &mount_sfx},
        {"stick grenade", 29, &death_sfx},
        {"pistol", 11, &death_sfx},
    };
    for (const row& r : rows) {
        SetUp();
        current_weapon = 3;
        // Inventory codes 7, 34 and 39 pick the rifle, shotgun and machine gun sounds, while 29
        // and 11 both pick death_sfx.
        player_inv[3] = r.code;
        player_inv_value[3] = 2;
        player_inv_value2[3] = player_inv_value2[2] = 4;
        Shoot(0.5f, 0.0f);
        EXPECT_TRUE(*r.sound) << r.what;
        TearDown();
    }
}

TEST_F(FreeShot, AShooterThatNamesNoSpriteFiresNothing) {
    const int cell = Cell_Of(0.5f, 0.0f);
    tiles[cell] = 506;
    // Shooter ids -5 and 9000 both return false and make no muzzle flash; the test still expects
    // the 506 tile at the aim point to become 507.
    EXPECT_FALSE(TestSpriteToShootPly(-5, 0.0f, 0.0f, 0.5f, 0.0f, false, -1, 16, false));
    EXPECT_FALSE(TestSpriteToShootPly(9000, 0.0f, 0.0f, 0.5f, 0.0f, false, -1, 16, true));
    EXPECT_EQ(Effects_Of_Kind(24), 0);
    EXPECT_EQ(tiles[cell], 507);
}
