// The story's second act played at a person's pace, in both control schemes: from the save the
// human-paced first act left in the act-two camp (loaded through the menu, as a person carries
// on), the new commander takes the convoy mission over, then gives, and is told of, the nun's
// errand, the revenge on the village's guns, the attack along the trench (through the trench
// gallery) and the rescue from the fortress's dungeon, where the jailer is fought and the
// prisoner led out; the pages after it bring him into the act-three camp, where Escape saves
// the game for the next part. Every look and every press goes through the paced eyes and hand
// of support/human_hand.h.
#include "support/story_act2_drivers.h"

#include <functional>
#include <string>

#include "camp/shop_stock.h"
#include "common/codes.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "world/world_clock.h"

namespace {

class Human_Pace_Story_Act2 : public Act2_Player {
protected:
    // Start, the kept record chosen and opened (the game opens at its act's camp), through
    // the pages a loaded game shows.
    void Open_Kept_Game(const std::string& part) {
        ASSERT_TRUE(gl_);
        Restore_Story_Save(part);
        if (HasFatalFailure()) return;
        const int slot = Kept_Slot(part);
        ASSERT_NO_FATAL_FAILURE(Take_Up_Record(slot));
        ASSERT_TRUE(Pass_Pages(kCampE, kCampS)) << "the act-two camp did not come back: " << Where();
        ASSERT_EQ(CONTROL_SCHEME, mouse_only_) << "the record keeps the scheme it was started with";
        Trace("the act-two camp");
    }

    static int Gold() { return current_gold != -1 ? player_inv_value[current_gold] : 0; }
    // Rounds for the pistol and shells for the shotgun short: a box of each at the trader's
    // while the gold lasts, and the shotgun when he has none and can pay for it.
    static bool Wants_Shotgun() {
        return Rounds_For({33, 34}, 36) < 0 && Rounds_For({6, 7}, 2) < 0 && Gold() >= Shop_Buy_Price(2);
    }
    // Mouse and Keyboard: the Enfield rifle once his gold buys it (the pointer fires as far as
    // the view shows, and a shot from it fells a man the pistol takes four for).
    bool Wants_Rifle() const { return !mouse_only_ && Rounds_For({6, 7}, 2) < 0 && Gold() >= Shop_Buy_Price(1); }
    // What the trader pays for the farmer's shotgun.
    static constexpr int kShotgunSale = 375;
    // Short of handgun rounds without the gold for a box, the shotgun carried with no shells
    // left: it is sold for the rounds (a dry gun is no use to him, the pistol's rounds are).
    static bool Sells_Dry_Shotgun() {
        return Rounds_For({10}, 13) < 60 && Gold() < 50 && Carried(33) && Rounds_For({33, 34}, 36) <= 0;
    }
    bool Short_Of_Rounds() const {
        return Wants_Shotgun() || Wants_Rifle() ||
               (Rounds_For({33, 34}, 36) >= 0 && Rounds_For({33, 34}, 36) < 20 && Gold() >= 75) ||
               (Rounds_For({10}, 13) < 60 && Gold() >= 50) || Sells_Dry_Shotgun();
    }
    void Restock() {
        Open_Trader_Shop();
        if (HasFatalFailure()) return;
        if (Wants_Rifle()) Buy(1);   // the Enfield rifle
        if (Wants_Shotgun()) Buy(2); // the Farmers Shotgun
        if (Rounds_For({33, 34}, 36) >= 0 && Rounds_For({33, 34}, 36) < 20 && Gold() >= 75) Buy(10); // Shotgun Shells
        if (Sells_Dry_Shotgun()) Shop_Sell(2);
        if (Rounds_For({10}, 13) < 60 && Gold() >= 50) Buy(9);                                       // Handgun Ammo
        Leave_Shop();
        Trace("restocked");
    }

    // Plays `leg` from the camp until `done` holds: a soldier who falls on the way wakes in
    // his tent and sets out again; before each try he sleeps when hurt and restocks when short.
    // Beyond `tries` he goes on (up to three times as many) while the last tries still bring
    // men down.
    void Until(const std::function<bool()>& done, const std::function<void()>& leg, const char* what, int tries) {
        for (int k = 0, idle = 0; !done() && (k < tries || (idle < 3 && k < 3 * tries)); ++k) {
            const int kills = player_kill_count;
            ASSERT_TRUE(Back_To_Camp()) << "not back in the camp: " << Where();
            if (done()) break; // done on the way back (the trench's end reached through its pages)
            ASSERT_TRUE(Spend_Points()) << "the points not spent: " << Where();
            if (HasFatalFailure()) return;
            if (sprite[p1_id].score < PLY_VITALITY) Sleep_In_Tent();
            if (HasFatalFailure()) return;
            if (Short_Of_Rounds()) Restock();
            if (HasFatalFailure()) return;
            Trace(std::string(what) + ": attempt " + std::to_string(k + 1));
            Arm_Best_Gun();
            if (Weapon_Rounds() < GUN_CAPACITY) Reload(); // a full gun before setting out
            leg();
            break_off_below_ = 0;
            if (HasFatalFailure()) return;
            idle = player_kill_count > kills ? 0 : idle + 1;
        }
        ASSERT_TRUE(done()) << what << " not done: " << Where();
    }
    // Hurt to a third of his life in the village: back out by the road he came in by, past the
    // men rather than at them, to rest in the camp (the guns he blew up stay down).
    static bool Too_Hurt_To_Stay() { return p1_id != -1 && !Fallen() && In(2, 2) && sprite[p1_id].score < PLY_VITALITY / 3; }
    void Fall_Back_From_Village() {
        Trace("too hurt: back to the camp to rest");
        fight_on_walks_ = false;
        Go(LVL_TRANS_FORK1, 2, 4);
        fight_on_walks_ = true;
    }
    // From the camp to the village, by the farm track and the roadway.
    bool To_Village() { return Go(LVL_TRANS_FORK, 2, 4) && Go(LVL_TRANS_VILLAGE, 2, 2); }

    // Up to person i (where he was seen last) and his page e/s opened, fighting whoever comes
    // into sight on the way.
    bool Reach_And_Meet(int i, int e, int s, int ms = 240000) {
        const auto opened = [=] { return Requested(e, s) || In(e, s); };
        const int until = Now() + ms;
        while (Now() < until && !opened() && !Fallen() && !Too_Hurt()) {
            Run(kTickMs); // a look round before each step
            if (!Walking()) {
                Run_Until(opened, 200);
                continue;
            }
            if (Foe_In_Sight() != -1) {
                Fight_Act2(opened, 20000);
                continue;
            }
            if (Drawn(i) && Distance_To(i) < 0.7f) {
                Meet(i, e, s);
                continue;
            }
            Walk_Toward(Box_X(i), Box_Y(i), 0.5f, [&] {
                return opened() || Too_Hurt() || Foe_In_Sight() != -1 || (Drawn(i) && Distance_To(i) < 0.6f);
            });
        }
        return opened() && Settle_On(e, s, 8000);
    }

    void Play(bool mouse_only, const std::string& scheme) {
        mouse_only_ = mouse_only;
        break_off_below_ = 0, grenades_kept_ = 0; // the village's fights count them as they go
        rifle_first = !mouse_only; // Mouse and Keyboard: the rifle, once he has one, before the shotgun
        // Mouse Only: the men he leaves standing in the village are given a wide berth on the
        // next walks there, and only those who turn on him are fought on the way.
        keep_clear_of_men_ = mouse_only_;
        men_seen_.clear();
        Open_Kept_Game("test_human_pace_story_" + scheme + "_act1b");
        if (HasFatalFailure()) return;
        EXPECT_EQ(current_act, 2);

        // The new commander takes the convoy mission over, then offers the nun's errand.
        if (main_mission[6] != 3) Visit_Commander();
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[6], 3) << "the convoy mission was not taken over";
        Visit_Commander();
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[7], 2) << "the nun's errand was not given";
        Trace("the nun's errand given");

        // The nun's errand: to the nun at the village's church door.
        Until([] { return main_mission[7] == 1; },
              [&] {
                  if (!To_Village()) return;
                  const int nun = Object_Of_Kind(OBJ_NUN);
                  ASSERT_NE(nun, -1) << "the nun is not at the church: " << Where();
                  break_off_below_ = 1.0f / 3;
                  if (Reach_And_Meet(nun, 1, 131)) Pass_Pages(2, 2);
                  else if (Too_Hurt_To_Stay()) Fall_Back_From_Village();
              },
              "the nun's errand", 16);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Back_To_Camp()) << Where();
        Visit_Commander();
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[7], 3) << "the nun's errand was not reported";
        Trace("the nun's errand reported");

        // The revenge: the village's four field guns, each blown up with a grenade.
        Visit_Commander();
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[8], 2) << "the revenge was not given";
        static constexpr int kGuns[] = {10, 336, 337, 338};
        // A grenade is kept back for each gun still standing (he knows the ones he blew up)
        // from the camp on, whatever the fights on the way and back; with none left, the gun's
        // bullets chip at its armour (the bar over it shows them tell). Mouse and Keyboard
        // breaks off and falls back out of the village when too hurt to stay; Mouse Only fights
        // on where he stands (the men who chase him out wait where the road comes in, and the
        // next visit would open among them).
        const bool fall_back = !mouse_only_;
        int guns_left = 4;
        const auto count_guns = [&] {
            if (In(2, 2)) {
                guns_left = 0;
                for (int g : kGuns) guns_left += sprite[g].score > 0;
            }
            grenades_kept_ = guns_left;
        };
        const auto revenge = [&] {
            count_guns();
            if (!To_Village()) return;
            const auto gone = [] { return Fallen() || !In(2, 2) || Scene_Requested(); };
            if (fall_back) break_off_below_ = 1.0f / 3;
            for (int n = 0; n < 8 && !gone(); ++n) {
                count_guns();
                int next = -1;
                for (int g : kGuns)
                    if (sprite[g].score > 0 && (next == -1 || Distance_To(g) < Distance_To(next))) next = g;
                if (next == -1) break;
                const bool down = INV_GRENADE_COUNT > 0 ? Blow_Up(next, gone) : Bring_Down_Thing(next, gone);
                count_guns();
                if (!down && INV_GRENADE_COUNT > 0) break;
            }
            break_off_below_ = 0;
            if (fall_back && Too_Hurt_To_Stay() && main_mission[8] == 2) {
                Fall_Back_From_Village();
                return;
            }
            Pass_Pages(2, 2); // the picture of the mission's end, and back
        };
        Until([] { return main_mission[8] == 1 || main_mission[8] == 3; },
              revenge, "the revenge on the guns", 24);
        grenades_kept_ = 0;
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Back_To_Camp()) << Where();
        Visit_Commander();
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[8], 3) << "the revenge was not reported";
        Trace("the revenge reported");

        // The gold goes on a rifle at the trader's.
        Open_Trader_Shop();
        if (HasFatalFailure()) return;
        Buy(1);                     // the Enfield rifle
        if (Gold() >= 1000) Buy(3); // and the Thompson
        if (Rounds_For({10}, 13) < 60) Buy(9);
        Leave_Shop();
        if (HasFatalFailure()) return;
        Arm_Best_Gun();

        // The attack along the trench: the village's north road to the trench gallery, its
        // rounds and the pages after them, into the fortress's gardens.
        Visit_Commander();
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[9], 2) << "the attack along the trench was not given";
        Until([] { return main_mission[9] == 1 || main_mission[9] == 3; },
              [&] {
                  if (!To_Village()) return;
                  // Mouse and Keyboard: on past the village's men up the north road to the
                  // trench, fighting only those who come within a step of their reach (a
                  // crowd that has gathered over the visits comes on faster than a pistol
                  // fells it; a soldier on the move is past before most of it is near).
                  if (!mouse_only_) fight_within_ = 0.7f;
                  const bool there = Go(LVL_SH00T_TRENCH, 2, 8);
                  fight_within_ = 0.0f;
                  if (there) Run(500);
              },
              "the attack along the trench", 24);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Back_To_Camp()) << Where();
        Visit_Commander();
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[9], 3) << "the attack along the trench was not reported";
        Trace("the attack along the trench reported");

        // The rescue: by night through the tunnels to the palace, down to the dungeon, the
        // jailer fought and the prisoner led out; the act-three camp.
        Visit_Commander();
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[10], 2) << "the rescue was not given";
        keep_clear_of_men_ = false; // the fortress's men are new to him
        constexpr int kJailer = 14, kPrisoner = 11;
        Until([] { return current_act == 3; },
              [&] {
                  for (int k = 0; k < 4 && !Night_Ahead(); ++k) {
                      Sleep_In_Tent();
                      if (HasFatalFailure()) return;
                  }
                  const int dugout = Exit_To(LVL_TUNNEL);
                  ASSERT_NE(dugout, -1) << Where();
                  if (!Out_By(dugout) || !Settle_On(1, 31, 10000)) return;
                  Press_Button(7); // Palace
                  if (!Pass_Pages(2, 8)) return;
                  Run_Until([] { return daytime; }, 90000); // the gate is drawn back at night
                  if (!Go(LVL_DUNGEON, 3, 28)) return;
                  fight_on_walks_ = false;
                  // Mouse Only, the jailer is fought from within a shot's reach (clicks from
                  // further off do not carry): up to him while he stands further, whatever a
                  // fight left him at.
                  const auto in_reach = [this] {
                      const int e = Enemy_In_Sight();
                      return e != -1 && (!mouse_only_ || Gap_Px(e) <= kShotReachPx);
                  };
                  for (int until = Now() + 180000; Now() < until && sprite[kJailer].score > 0 && !Fallen();) {
                      Run(kTickMs); // a look round before each step
                      left_alone_.erase(kJailer);
                      if (in_reach())
                          Fight_Act2([] { return Fallen(); }, 20000);
                      else
                          Walk_Toward(Box_X(kJailer), Box_Y(kJailer), mouse_only_ ? 0.3f : 0.5f, in_reach);
                  }
                  fight_on_walks_ = true;
                  if (Fallen()) return;
                  Run_Until([] { return global_objects[44] == 1 && (Scene_Requested() || !lock_player); }, 6000);
                  if (!Pass_Pages(3, 28, 30000)) return;
                  Run_Until([] { return !lock_player; }, 3000);
                  if (Reach_And_Meet(kPrisoner, 1, 79)) Pass_Pages(2, 10, 120000);
              },
              "the rescue from the fortress", 10);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Pass_Pages(2, 10, 120000)) << "the act-three camp not reached: " << Where();
        EXPECT_EQ(main_mission[10], 1);
        Trace("the act-three camp");

        // Escape saves the game (and opens the pause page); the save is kept for the next act.
        Tap_Key(platform::VK_ESCAPE);
        ASSERT_TRUE(Settle_On(1, 53, 5000)) << "the pause page did not open: " << Where();
        Keep_Story_Save("test_human_pace_story_" + scheme + "_act2");
        RecordProperty("clicks", hand_.clicks);
        EXPECT_EQ(ref_.breaches, 0);
    }
};

TEST_F(Human_Pace_Story_Act2, MouseOnly) { Play(true, "mouse_only"); }

TEST_F(Human_Pace_Story_Act2, MouseAndKeyboard) { Play(false, "keyboard"); }

} // namespace
