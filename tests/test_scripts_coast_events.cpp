// The level events of the episode-3 coast: the bunkers of act 1, the beach hub's antennas,
// the cellar medal, the cave and the training ground; and the fortress interior and the
// missile complex: the lever puzzles, the vault guards, the dungeon and the control room.
#include "test_scripts_level_fixture.h"

namespace {

using CoastEvents = LevelScene;

// An enemy unit and the player's own side in a bunker.
void Bunker_Units() {
    player_type = 0;
    for (int k : {40, 41}) {
        sprite[k].type = UNT;
        sprite[k].linked_sprite = 1;
        sprite[k].score = 30;
    }
}

// Acts 2 and 3 take the same path: the first tick drops enemy_count from 2 to 0, kills sprite 40
// and switches off sprite 41. Even 5000 ms later no objective is set, no message is shown and
// title_sequence stays at 1.
TEST_F(CoastEvents, BunkerEnteredLaterIsSweptAndNeverReports) {
    for (int act : {2, 3}) {
        SCOPED_TRACE(act);
        Bunker_Units();
        current_act = act;
        enemy_count = 2;
        title_sequence = 0;
        Enter(3, 5);
        Tick();
        EXPECT_EQ(enemy_count, 0);
        EXPECT_EQ(sprite[40].status, STATUS_DEAD);
        EXPECT_TRUE(sprite[41].turn_off);
        Tick(5000);
        Tick();
        EXPECT_EQ(global_objective[0], 0);
        EXPECT_EQ(Calls("Display_Message"), 0);
        EXPECT_EQ(title_sequence, 1);
    }
}

// Each case gives the scene, the objective the cleared bunker sets, the partner objective already
// set (-1 for none), the pause before the ending and whether the ending is the pose. Scene 5 ends
// in the pose with objective 2 set and in the MSG_CAPTURED message without it. Scene 6 shows the
// message with either partner.
TEST_F(CoastEvents, BunkerEndsInThePoseOrTheMessageByItsPartner) {
    struct Case {
        int scene, objective, partner_set, pause;
        bool pose;
    };
    const Case cases[] = {
        {5, 0, 2, 1000, true}, {5, 0, -1, 1000, false}, {7, 2, 0, 1000, true},
        {6, 1, 0, 3000, false}, {6, 1, 2, 3000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " partner " << c.partner_set);
        // The objectives are cleared every round so that a partner flag from an earlier case
        // cannot change the ending of this one.
        std::memset(global_objective, 0, sizeof global_objective);
        if (c.partner_set >= 0) global_objective[c.partner_set] = 1;
        trace.clear();
        lock_player = false;
        sprite[1].status = 0;
        door_open_sfx = false;
        title_sequence = 0;
        enemy_count = 1;
        Enter(3, c.scene);
        Tick();
        EXPECT_EQ(title_sequence, 1);
        // With one enemy left, counter 3 shows "1". Setting enemy_count to 0 on the next line
        // clears the bunker.
        EXPECT_EQ(std::string(counter[3].word), "1");
        enemy_count = 0;
        Tick();
        EXPECT_EQ(global_objective[c.objective], 1);
        Tick(c.pause);
        EXPECT_EQ(title_sequence, 2);  // due, not past
        // This single millisecond pins the boundary: the ending needs the clock past the pause,
        // not merely at it.
        Advance_Ms(1);
        Tick();
        EXPECT_EQ(title_sequence, 3);
        EXPECT_EQ(Posing(), c.pose);
        EXPECT_EQ(door_open_sfx, !c.pose);
        EXPECT_EQ(Calls("Display_Message"), c.pose ? 0 : 1);
        if (!c.pose) {
            EXPECT_EQ(old_message, MSG_CAPTURED);
        }
    }
}

// Scene 6's 3000 ms pause has long passed, yet a locked player holds the sequence at step 2 with
// no message for 5000 ms more. The message and step 3 come on the first tick after the lock is
// released.
TEST_F(CoastEvents, BunkerMessageWaitsForTheLockedPlayer) {
    Enter(3, 6);
    Tick();
    Tick(3001);
    lock_player = true;
    Tick(5000);
    Tick();
    EXPECT_EQ(title_sequence, 2);
    EXPECT_EQ(Calls("Display_Message"), 0);
    lock_player = false;
    Tick();
    EXPECT_EQ(old_message, MSG_CAPTURED);
    EXPECT_EQ(title_sequence, 3);
}

// On a fresh entry, with object 23 and objective 2 set, door sprite 170 goes from base_anim 1 to
// anim 2 and priority 3 in the first tick.
TEST_F(CoastEvents, BunkerShowsItsOpenedDoorOnEveryVisit) {
    Enter(3, 7);
    global_objects[23] = 1;
    global_objective[2] = 1;
    sprite[170].base_anim = 1;
    Tick();
    EXPECT_EQ(sprite[170].anim, 2);
    EXPECT_EQ(sprite[170].priority, 3);
}

// Both masts get score 35 and markers 15 and 16, with the arrow on 178. Felling 178 shows
// MSG_ANTENNA and moves the arrow to 177. Felling 177 (a score of -3 also counts) shows no further
// message, takes main_mission[2] from 2 to 1, starts the pose and removes the arrow.
TEST_F(CoastEvents, SecondAntennaCompletesSuppliesSilentlyWithThePose) {
    Enter(3, 3);
    current_main = 2;
    main_mission[2] = 2;
    Tick();
    EXPECT_EQ(sprite[177].score, 35);
    EXPECT_EQ(sprite[178].score, 35);
    EXPECT_TRUE(Marked(15) && Marked(16));
    EXPECT_EQ(title_sequence, 2);
    EXPECT_TRUE(waves_sfx);
    EXPECT_EQ(arrow_point, 178);  // the arrow leads to a mast still standing

    sprite[178].score = 0;
    Tick();
    EXPECT_EQ(old_message, MSG_ANTENNA);
    EXPECT_EQ(exploding_id, 178);
    EXPECT_FALSE(Marked(16));
    EXPECT_TRUE(Marked(15));
    EXPECT_EQ(arrow_point, 177);  // and on to the other once it falls
    int calls = Calls("Display_Message");
    sprite[177].score = -3;
    Tick();
    EXPECT_EQ(Calls("Display_Message"), calls);
    EXPECT_EQ(exploding_id, 177);
    EXPECT_EQ(exploding_count, 0);
    EXPECT_EQ(main_mission[2], 1);
    EXPECT_TRUE(Posing());
    EXPECT_EQ(arrow_point, -1);
    EXPECT_FALSE(Marked(15));
}

// Units 5 and 6 are counted but the player's sprite 1 is not, giving a total of 2. Medal 21 is
// given at once, while object 88 and its message wait until fireworks reads -1. A third tick adds
// no second message.
TEST_F(CoastEvents, CellarMessageWaitsForTheFireworksAndComesOnce) {
    Enter(3, 13);
    sprite[1].type = UNT;  // the player is not counted
    for (int k : {5, 6}) sprite[k].type = UNT;
    cellar_kill_count = 2;
    global_medals[21] = 0;
    fireworks = 1;  // a burst already running
    Tick();
    EXPECT_EQ(total_cellar_count, 2);
    EXPECT_EQ(global_medals[21], 1);
    EXPECT_EQ(global_objects[88], 0);
    fireworks = -1;
    int calls = Calls("Display_Message");
    Tick();
    EXPECT_EQ(global_objects[88], 1);
    EXPECT_EQ(Calls("Display_Message"), calls + 1);
    Tick();
    EXPECT_EQ(Calls("Display_Message"), calls + 1);
}

TEST_F(CoastEvents, CaveRumblesOnlyOnceTheFlagIsSet) {
    Enter(3, 9);
    thud_timer = 0;
    clank_sfx = false;
    Tick();
    EXPECT_FALSE(clank_sfx);
    // Mission 5 not given: the second block hides sprite 16 and moves 17; 21 stays.
    EXPECT_TRUE(sprite[16].mouseover);
    EXPECT_EQ(sprite[16].alpha, 0.0f);
    EXPECT_FALSE(sprite[21].mouseover);
    EXPECT_TRUE(sprite[17].moving);

    // Mission state 2 together with object 20 brings the rumble: the clank sound and a thud timer
    // due within the next 3000 ms. Sprite 16 is reset so the test can see which block changes it.
    main_mission[MISSION_HIGHLANDERS] = 2;
    global_objects[20] = 1;
    sprite[16] = {};
    sprite[16].alpha = 1.0f;
    sprite[16].grab_switch = true;
    Tick();
    EXPECT_TRUE(clank_sfx);
    EXPECT_GE(thud_timer, Now());
    EXPECT_LT(thud_timer, Now() + 3000);
    EXPECT_TRUE(sprite[16].mouseover && sprite[21].mouseover);
    EXPECT_FALSE(sprite[16].grab_switch);
    EXPECT_EQ(sprite[16].alpha, 1.0f);  // only the second block makes it transparent
}

TEST_F(CoastEvents, TrainingDoneCompletesMissionOneAndPointsTheArrow) {
    Enter(3, 1);
    main_mission[MISSION_TRAINING] = 2;
    current_main = MISSION_TRAINING;
    sprite[71].grab_switch = true;
    Tick();
    EXPECT_EQ(arrow_point, 68);
    EXPECT_EQ(sprite[76].alpha, 0.0f);  // objective 3 not set
    // The done flag is consumed on the next tick: the mission goes from 2 to 1 and lever 71 loses
    // its grab switch. The arrow only moves from 68 to 9 once object 66 is set.
    mission_training_is_done = true;
    Tick();
    EXPECT_EQ(main_mission[MISSION_TRAINING], 1);
    EXPECT_FALSE(mission_training_is_done);
    EXPECT_FALSE(sprite[71].grab_switch);
    EXPECT_EQ(arrow_point, 68);
    global_objects[66] = 1;
    Tick();
    EXPECT_EQ(arrow_point, 9);
    // Act 2 shows the course whatever the mission says.
    current_act = 2;
    // Resetting title_sequence to 0 makes the next tick run the scene's set-up again, as on a
    // later visit.
    title_sequence = 0;
    Tick();
    EXPECT_EQ(sprite[76].alpha, 1.0f);
    EXPECT_TRUE(sprite[77].grab_switch);
}

using SiloEvents = LevelScene;

// Levers 43 to 45 are switch objects with base_anim 2 and score 1. The tests read anim 2 as off
// and anim 3 as on.
void Lever_Sheet() {
    for (int k : {43, 44, 45}) {
        sprite[k].type = OBJ;
        sprite[k].sector_action = OBJ_SWITCH1;
        sprite[k].base_anim = 2;
        sprite[k].score = 1;
    }
}
// A pull is signalled by marking the lever as moving; the scene's tick then flips its state.
void Pull(int k) { sprite[k].moving = true; }

// Scene 33 wants 43 on, 44 off, 45 on. The pulls run 44 on, 44 off, 43 on, then 45 on, and only
// that last tick matches and sets object 55. Solving also zeroes every lever's score.
TEST_F(SiloEvents, LeversSolveOnlyOnTheTickThePatternMatches) {
    Lever_Sheet();
    main_mission[MISSION_SILO] = 2;
    Enter(3, 33);  // on, off, on
    Tick();
    for (int k : {43, 44, 45}) EXPECT_EQ(sprite[k].anim, 2);
    EXPECT_TRUE(Marked(1));
    Pull(44);
    Tick();
    EXPECT_EQ(sprite[44].anim, 3);
    EXPECT_TRUE(click_sfx);
    Pull(44);
    Tick();
    EXPECT_EQ(sprite[44].anim, 2);  // twice is off again
    Pull(43);
    Tick();
    EXPECT_EQ(global_objects[55], 0);
    Pull(45);
    Tick();
    EXPECT_EQ(global_objects[55], 1);
    EXPECT_EQ(old_message, MSG_BROKEN);
    EXPECT_TRUE(Posing());
    EXPECT_FALSE(Marked(1));
    for (int k : {43, 44, 45}) EXPECT_EQ(sprite[k].score, 0);

    // A later visit shows the solved pattern.
    for (int k : {43, 44, 45}) sprite[k].anim = 0;
    title_sequence = 0;
    trace.clear();
    Tick();
    EXPECT_EQ(sprite[43].anim, 3);
    EXPECT_EQ(sprite[44].anim, 2);
    EXPECT_EQ(sprite[45].anim, 3);
    EXPECT_TRUE(Marked(2));
    EXPECT_EQ(Calls("Display_Message"), 0);
}

// Pulling 45, 43 and 44 leaves all three on, which is no match. Pulling 45 again gives 43 on, 44
// on, 45 off, and object 56 is set.
TEST_F(SiloEvents, SecondSiloWantsOnOnOff) {
    Lever_Sheet();
    Enter(3, 35);
    Tick();
    for (int k : {45, 43, 44}) {
        Pull(k);
        Tick();
    }
    EXPECT_EQ(global_objects[56], 0);  // on, on, on
    Pull(45);
    Tick();
    EXPECT_EQ(global_objects[56], 1);
}

TEST_F(SiloEvents, VaultGuardsThatSpottedThePlayerOrDiedStopPatrolling) {
    Enter(3, 27);
    // Each row holds a guard sprite and two point indices. The guard's box is placed so that its
    // centre coincides with the first point, and the second point lies far away at (5, 5).
    const int guards[][3] = {{37, 8, 11}, {112, 10, 9}, {103, 6, 7}};
    for (const auto& g : guards) {
        object& u = sprite[g[0]];
        u.score = 10;
        u.box_width = u.box_height = 0.2f;
        u.w = 1.0f;
        u.z = 1.0f;  // centre (1.1, 1.1)
        points[g[1]].x = points[g[1]].y = 1.1f;
        points[g[2]].x = points[g[2]].y = 5.0f;
    }
    // Guard 37 has spotted the player and guard 103 is dead (score 0). Only guard 112 walks;
    // patroling2 and patroling3 drop from 4 to 0 while patroling1 becomes 10.
    sprite[37].spotted = true;
    sprite[103].score = 0;
    patroling1 = patroling2 = patroling3 = 4;
    Tick();
    EXPECT_EQ(patroling1, 10);
    EXPECT_EQ(sprite[112].status, STATUS_WALK);
    EXPECT_EQ(patroling2, 0);
    EXPECT_EQ(patroling3, 0);
    EXPECT_NE(sprite[37].status, STATUS_WALK);
    EXPECT_NE(sprite[103].status, STATUS_WALK);
}

TEST_F(SiloEvents, KillingTheJailerFreesThePrisonerAndEndsTheCalls) {
    Enter(3, 28);
    sprite[14].score = 20;
    Tick();
    EXPECT_EQ(sprite[11].sector_action, 0);
    EXPECT_EQ(old_message, MSG_HELPME);
    EXPECT_EQ(Calls("Display_Message"), 1);
    // Each wait of 4001 ms passes the 4000 ms pause. The next tick returns to the call step and
    // the one after it calls again, so a living jailer makes a second MSG_HELPME.
    Tick(4001);
    Tick();  // back to the call step
    Tick();
    EXPECT_EQ(Calls("Display_Message"), 2);
    // Once jailer 14 is dead, the next round sets object 44 and makes sprite 11 rescuable instead
    // of calling.
    sprite[14].score = 0;
    Tick(4001);
    Tick();
    Tick();
    EXPECT_EQ(sprite[11].sector_action, OBJ_RESCUE);
    EXPECT_EQ(global_objects[44], 1);
    EXPECT_EQ(Calls("Display_Message"), 2);
    // A later visit: rescuable from the set-up.
    sprite[11].sector_action = 0;
    title_sequence = 0;
    Tick();
    EXPECT_EQ(sprite[11].sector_action, OBJ_RESCUE);
}

// Before object 54 is set, guards 84 to 88 are zeroed and switched off under marker 8. Afterwards
// they come in under marker 9 with score 60, while the CHIEF, sprite 86, gets 90.
TEST_F(SiloEvents, ControlRoomBringsItsGuardsInOnlyAfterTheControlStage) {
    Enter(3, 30);
    for (int k = 84; k <= 88; ++k) {
        sprite[k].type = UNT;
        sprite[k].rank = 3;
        sprite[k].score = 7;
    }
    sprite[86].sector = CHIEF;
    main_mission[MISSION_SILO] = 2;
    Tick();
    EXPECT_TRUE(Marked(8));
    for (int k = 84; k <= 88; ++k) {
        EXPECT_EQ(sprite[k].score, 0);
        EXPECT_TRUE(sprite[k].turn_off);
    }
    global_objects[54] = 1;
    title_sequence = 0;
    Tick();
    EXPECT_TRUE(Marked(9));
    EXPECT_FALSE(Marked(8));
    EXPECT_EQ(sprite[84].score, 60);
    EXPECT_EQ(sprite[86].score, 90);
    EXPECT_FALSE(sprite[85].turn_off);
    EXPECT_TRUE(sprite[79].mouseover);
}

// Each case enters a scene with one silo flag and the mission state set, then expects exactly one
// of markers 2, 3 and 8, or none (-1). For example, scene 34 with flag 56 set and no mission shows
// no marker.
TEST_F(SiloEvents, ComplexMarkersFollowTheSiloFlags) {
    struct Case {
        int scene, flag, value;
        bool mission;
        int point;  // the one marker expected among 2, 3, 8
    };
    const Case cases[] = {
        {31, 54, 0, true, 2}, {31, 54, 1, true, 3},  {32, 55, 1, true, 3}, {34, 56, 0, true, 2},
        {34, 56, 1, false, -1}, {36, 0, 0, false, 8}, {37, 0, 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        std::memset(global_objects, 0, sizeof global_objects);
        global_objects[c.flag] = (char)c.value;
        main_mission[MISSION_SILO] = c.mission ? 2 : 0;
        // Markers 2, 3 and 8 are cleared before each entry so that a marker left by the previous
        // case cannot pass for this one.
        for (int k : {2, 3, 8}) points[k].active = false;
        title_sequence = 0;
        Enter(3, c.scene);
        Tick();
        for (int k : {2, 3, 8}) EXPECT_EQ(Marked(k), k == c.point) << k;
        EXPECT_EQ(title_sequence, 1);
    }
}

}  // namespace
