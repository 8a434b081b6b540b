// The second half of act one at a person's pace: missions 4 to 6, the convoy and the act's
// end, in either control scheme.
#pragma once

#include "support/human_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "camp/gallery.h"
#include "common/codes.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "content/object_setup.h"

// Act one after the bunkers played by the human player (support/human_player.h) in either
// control scheme: every walk, meeting, talk and fight goes through its paced eyes and hand.
// Where to go is what a person who has played the game knows (the map's layout, where people
// stood, the exits); what to click is only what the view shows.
class Act1bHumanPlayer : public HumanPlayer {
protected:
    // The act-one camp (the commander, the tent, the road to the beach are HumanPlayer's).
    static constexpr int kCampTunnel = 42;
    static constexpr int kBayHatch = 190, kBeachToCamp = 60, kConvoyRoad = 180; // the beach
    static constexpr int kToCliffs = 1, kGangway = 2, kYardHatch = 28;          // the boat yard
    static constexpr int kSpy = 3, kToYard = 0, kLabDoor = 1;                   // the cliffs
    static constexpr int kBelowDecks = 18;                                      // the battleship
    static constexpr int kStairWell = 1, kLabToCliffs = 0;                      // the laboratory
    static constexpr int kProfessor = 2, kLowerLabStairs = 0, kPenRamp = 1;     // the lower laboratory
    static constexpr int kConvoyBack = 30;                                      // the convoy road

    // A step that went, or a fall (taken up by the caller; he may already be up in the tent);
    // anything else fails the test.
    static bool Went(bool ok) {
        if (ok) return true;
        if (!Fallen() && !In(1, 25)) ADD_FAILURE() << "the trip stopped " << Where();
        return false;
    }
    // The tunnels' map page (after a hatch or the camp's tunnel): the way to `button` taken.
    // The way back to the camp is the camp drawn on the map (a spot with no picture of its
    // own); the other ways are buttons.
    bool Tunnels_To(int button, int e, int s) {
        if (!Went(Arrive(1, 31))) return false;
        Shot("pace_tunnels_map");
        if (Drawn(button)) Press_Button(button);
        else Press_Spot(button);
        return Went(Arrive(e, s, 20000));
    }
    // Goes by `go` (a way through scenes from the camp, or on from where he is) until it holds;
    // a fall on the way wakes him in the tent, and he goes again from the camp.
    void Again_After_Falls(const std::string& what, const std::function<bool()>& go, int tries = 6) {
        for (int k = 0;; ++k) {
            ASSERT_LT(k, tries) << what << " not done: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            if (go()) return;
            ASSERT_TRUE(Fallen()) << what << " stopped: " << Where();
        }
    }
    // Home to the camp: down the open hatch and through the tunnels (a fall on the way ends in
    // the camp too).
    void Home_By_Hatch(int hatch) {
        Again_After_Falls("home by the hatch", [=, this] { return In(2, 0) || (Out_By(hatch) && Tunnels_To(4, 2, 0)); });
    }
    // Up again after a fall (or out of the tent where a fall left him), in the camp; the
    // points of a rank won on the way spent.
    void Up_And_Spend() {
        if (Fallen()) Up_Again();
        else if (In(1, 25) && Press_Button(13)) Arrive(2, 0); // Leave Tent
        else return;
        if (HasFatalFailure()) return;
        Spend_Points();
    }
    // The camp's tunnel to the boat yard, up the cliff road, through the steel door and down
    // the stair well to the lower laboratory; false on a fall.
    bool Camp_To_Boat_Yard() { return Went(Out_By(kCampTunnel)) && Tunnels_To(8, 3, 18); }
    bool Boat_Yard_To_Lower_Laboratory() {
        return Went(Out_By(kToCliffs)) && Went(Arrive(3, 21)) && Went(Out_By(kLabDoor)) && Went(Arrive(3, 22)) &&
               Went(Out_By(kStairWell)) && Went(Arrive(3, 23));
    }
    // A thing that acts when walked onto (the foot of the gangway): walked up to until its
    // page opens; false on a fall.
    // The gangway offers the use hand only over a strip of its picture: the pointer is run
    // down the middle of what shows of it until the hand comes, and clicked there.
    bool Walk_Onto(int i, int e, int s) {
        const auto opened = [=] { return Requested(e, s) || In(e, s); };
        const object& o = sprite[i];
        for (int k = 0; k < 4 && !opened() && !Fallen(); ++k) {
            Travel_To(o.w + o.box_width / 2, o.z + o.box_height / 2, 0.3f, [&] { return opened() || Fallen(); });
            const eyes::Drawn* d = eyes::Of(i);
            if (!d || !Drawn(i)) continue;
            const eyes::Rect r = eyes::Bounds(d->quad);
            bool clicked = false;
            for (int f = 1; f < 10 && !clicked && !opened(); ++f) {
                const int px = (r.x0 + r.x1) / 2, py = r.y0 + (r.y1 - r.y0) * f / 10;
                ++spots_tried_;
                clicked = Click_On([=](int& x, int& y) { return x = px, y = py, Drawn(i); }, [i] { return Offered(i); }, opened, 500);
            }
            Note("the gangway clicked after " + std::to_string(spots_tried_) + " spots");
            if (!clicked) continue;
            if (!mouse_only_) Leg_To(Box_X(i), Box_Y(i) - 0.14f, opened);
            Run_Until(opened, 5000);
        }
        return opened() && Settle_On(e, s, 8000);
    }
    int spots_tried_ = 0;
    // The open cell nearest (x, y) he can walk to (the quay's edge for a spot on the water).
    bool Reachable_Near(float x, float y, float& rx, float& ry) {
        for (float r : {0.3f, 0.6f, 1.0f, 1.6f, 2.4f}) {
            const std::vector<int> way =
                Way_To_Cell([&](int c) { return Walkable(c) && std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < r; });
            if (way.empty()) continue;
            rx = Cell_X(way.back()), ry = Cell_Y(way.back());
            return true;
        }
        return false;
    }
    // ---- The boat's fire, as a person who has fought it knows it ----
    // The twin guns on the silos, once turned out (their hatches bang open), fire straight at
    // the quay; the raised front gun fires at the quay and to both sides by turns (its next
    // burst the other way from its last); a round from a silo comes down where a mark grows
    // on the quay. He knows where each gun sits on the boat and hears its bursts when the
    // view does not show it. The boat's drift is read off where its silo was drawn a moment
    // before.
    static constexpr int kSiloA = 27, kGunA = 29, kGunB = 30, kFrontGun = 36, kFirstPart = 27, kLastPart = 39;
    static constexpr float kGunLine = -2.6f, kSideLineL = 3.1f, kSideLineR = -1.4f, kGunReach = 4.8f;
    static inline float boat_x_ = 0, boat_y_ = 0, boat_vx_ = 0, boat_vy_ = 0;
    static inline int boat_at_ = -1, boat_by_ = -1, front_last_ = 12;
    static void Watch_The_Boat() {
        // Read off whatever of the boat shows: the silo while it is drawn, else another of
        // its parts (they all go with it); with none in the view, the front gun where he hears
        // it (as its lines are).
        int seen = kFrontGun;
        for (int i : {32, 31, 28, kGunB, kGunA, kSiloA})
            if (Drawn(i)) seen = i;
        if (seen != boat_by_) boat_by_ = seen, boat_at_ = -1;
        if (boat_at_ >= 0 && Now() - boat_at_ >= 200) {
            const float dt = (float)(Now() - boat_at_);
            boat_vx_ = (Box_X(seen) - boat_x_) / dt, boat_vy_ = (Box_Y(seen) - boat_y_) / dt;
        }
        if (boat_at_ < 0 || Now() - boat_at_ >= 200) boat_x_ = Box_X(seen), boat_y_ = Box_Y(seen), boat_at_ = Now();
        const int a = sprite[kFrontGun].anim;
        if (a == 11 || a == 12) front_last_ = a;
    }
    // A round's mark is made out on the quay while still faint (it grows darker until the
    // round comes down).
    static bool Mark_Seen(int k) { return !eyes::Shown_Pixels(FX_ID_BASE + k, 2, kW, 24).empty(); }
    // How near the boat's fire comes to (x, y) over the next moment: the lines of its guns
    // that are out, carried along with the boat, and the marks of rounds coming down. Below
    // about 0.1 a shot finds him.
    struct Fire_Line {
        int gun;
        float angle;
    };
    // The lines the boat's guns that are out fire along now.
    static std::vector<Fire_Line> Fire_Lines() {
        std::vector<Fire_Line> lines;
        for (int g : {kGunA, kGunB})
            if (sprite[g].score > 0 && (sprite[g].anim == 4 || sprite[g].anim == 5)) lines.push_back({g, kGunLine});
        const int a = sprite[kFrontGun].anim;
        if (sprite[kFrontGun].score > 0 && sprite[kFrontGun].grab_switch && (a == 10 || a == 11 || a == 12)) {
            const bool front = a == 11 || (a == 10 && front_last_ == 12);
            if (front)
                lines.push_back({kFrontGun, kGunLine});
            else
                lines.push_back({kFrontGun, kSideLineL}), lines.push_back({kFrontGun, kSideLineR});
        }
        return lines;
    }
    // With `lines` false only the marks of rounds coming down count (a man standing his ground
    // against a gun still steps out from under a shell).
    static float Pen_Fire_Gap(float x, float y, bool lines = true) {
        float gap = 9.0f;
        for (const Fire_Line& l : lines ? Fire_Lines() : std::vector<Fire_Line>{}) {
            const float ca = std::cos(l.angle), sa = std::sin(l.angle);
            float first = 0.0f;
            // The silos' guns, once out, fire a burst of a couple of seconds, and the boat
            // carries their line across the quay meanwhile: where it will sweep in that time is
            // no place to stand. The front gun turns from side to side every second or so.
            const int ahead = l.gun == kFrontGun ? 1400 : 2600;
            for (int t = 0; t <= ahead; t += 200) {
                const float dx = x - (Box_X(l.gun) + boat_vx_ * t), dy = y - (Box_Y(l.gun) + boat_vy_ * t);
                const float along = dx * ca + dy * sa, off = dy * ca - dx * sa;
                if (along < 0.0f || along > kGunReach) continue;
                if (t == 0) first = off;
                gap = std::min(gap, (t > 0 && (off > 0) != (first > 0)) ? 0.0f : std::fabs(off));
            }
        }
        for (int k = 0; k < no_fx; ++k) {
            const object& f = Fx[k];
            if (f.sector != 29 || f.turn_off || !Mark_Seen(k)) continue;
            // The round bursts over a square of half side 0.15 round the mark's middle.
            const float cx = f.x + f.width / 2, cy = f.y + f.height / 2;
            gap = std::min(gap, std::max(std::fabs(x - cx), std::fabs(y - cy)) - 0.05f);
        }
        return gap;
    }
    // Whether he sets off to (x, y): once the straight way there keeps clear of the lines the
    // boat's guns fire along (a person does not walk across a gun that is out), or after a
    // few seconds' wait for that (the front gun is seldom quiet), when a line of fire coming
    // at him stops him on the way.
    static inline int waiting_since_ = -1;
    static bool Clear_Way_Over_The_Quay(float x, float y) {
        bool clear = true;
        for (float f = 0.0f; f <= 1.0f && clear; f += 0.25f)
            clear = Pen_Fire_Gap(PX() + (x - PX()) * f, PY() + (y - PY()) * f) >= 0.22f;
        if (clear || (waiting_since_ >= 0 && Now() - waiting_since_ > 6000)) {
            waiting_since_ = -1;
            return true;
        }
        if (waiting_since_ < 0) waiting_since_ = Now();
        return false;
    }
    // The view leaned as far as it goes toward (x, y): the pointer out to the screen's edge
    // that way (beside the HUD's panels where they stand in the way), held there until stop()
    // holds or the view has settled. True once stop() holds.
    bool Lean_Far_Toward(float x, float y, const std::function<bool()>& stop) {
        int tx = 0, ty = 0;
        if (!Lean_Spot(x, y, tx, ty)) return stop();
        for (int k = 0; k < 200 && (hand_.x != tx || hand_.y != ty); ++k) {
            if (stop()) return true;
            Glide_Step(tx, ty);
        }
        return Run_Until(stop, 1500);
    }
    // Where the pointer leans the view as far as it goes toward (x, y): out from the soldier
    // that way (or nearly) to a border 24 px in from the screen's edge, off the HUD's panels.
    static bool Lean_Spot(float x, float y, int& tx, int& ty) {
        int sx = 0, sy = 0;
        Soldier_At(sx, sy);
        const float base = std::atan2((float)(Pixel_Y(y) - sy), (float)(Pixel_X(x) - sx));
        for (float turn : {0.0f, 0.15f, -0.15f, 0.3f, -0.3f, 0.45f, -0.45f, 0.6f, -0.6f}) {
            const float a = base + turn, dx = std::cos(a), dy = std::sin(a);
            float t = 1e9f;
            if (dx > 0.01f) t = std::min(t, (kW - 24 - sx) / dx);
            if (dx < -0.01f) t = std::min(t, (24 - sx) / dx);
            if (dy > 0.01f) t = std::min(t, (kH - 24 - sy) / dy);
            if (dy < -0.01f) t = std::min(t, (24 - sy) / dy);
            if (t <= 0.0f || t > 1e8f) continue;
            tx = sx + (int)(dx * t), ty = sy + (int)(dy * t);
            if (!Under_Hud(tx, ty)) return true;
        }
        return false;
    }
    // Out of the boat's fire: of the open spots a step or two off, drawn and clear of the
    // boat (a click on it is a shot), one clear of the fire, the nearest to (tx, ty) (the part
    // he fights) so that dodging does not drive him off along the quay. True when he moved.
    bool Dodge_The_Boat(const std::function<bool()>& over, float tx, float ty) {
        const float here = Pen_Fire_Gap(PX(), PY());
        if (here >= 0.18f) return false;
        float bx = 0, by = 0, best = here + 0.05f, near = 1e9f;
        for (float r : {0.15f, 0.25f, 0.35f, 0.5f, 0.65f})
            for (int k = 0; k < 16; ++k) {
                const float x = PX() + r * std::cos(k * 0.3927f), y = PY() + r * std::sin(k * 0.3927f);
                int px = 0, py = 0;
                if (!Walkable(Cell_Of(x, y)) || !Ground_Sight(x, y, px, py) || Under_Hud(px, py)) continue;
                bool on_part = false;
                for (int i = kFirstPart; i <= kLastPart; ++i) {
                    const object& o = sprite[i];
                    on_part |= o.alpha > 0.0f && x > o.w - 0.1f && x < o.w + o.box_width + 0.1f && y > o.z - 0.1f &&
                               y < o.z + o.box_height + 0.1f;
                }
                if (on_part) continue;
                // Not across a line of fire on the way there.
                const float g = std::min(Pen_Fire_Gap(x, y), Pen_Fire_Gap((x + PX()) / 2, (y + PY()) / 2) + 0.08f);
                if (g >= 0.22f) {
                    const float d = 0.3f * std::hypot(x - tx, y - ty) + r - 0.5f * std::min(g, 0.6f);
                    if (d < near) near = d, best = std::max(best, g), bx = x, by = y;
                } else if (near == 1e9f && g > best) {
                    best = g, bx = x, by = y;
                }
            }
        if (best <= here + 0.05f) return false;
        Note("out of the boat's fire: from " + std::to_string(PX()) + "," + std::to_string(PY()) + " to " +
             std::to_string(bx) + "," + std::to_string(by));
        Leg_To(bx, by, over);
        return true;
    }
    int target_ = -1; // the part of the boat he fights
    // While the part he fights shows, his gun holds rounds and he has more than half his
    // health, he stands his ground where he is and shoots it rather than stepping out of its
    // guns' lines (a gun that shows only as the boat passes nearest the quay is gone again
    // before he is back); only a round coming down moves him. Emptied or hurt, he steps out
    // into cover to reload or to wait, and goes back to the quay's edge by the middle of the
    // boat's run to take it up again.
    bool Standing_Ground(const std::function<bool(int)>& live) const {
        return target_ != -1 && live(target_) && Drawn(target_) && Weapon_Rounds() > 0 &&
               sprite[p1_id].score * 2 > PLY_VITALITY;
    }
    // The Professor's armoured boat fought part by part as a person fights it: the part of
    // its present phase that shows nearest him (the silos and their guns, the front gun, the
    // cover, the core) clicked (Mouse Only) or fired at with the button held (Mouse and
    // Keyboard); with none in sight, to the quay's edge by the middle of its run to wait for
    // it. True once the fight is over and the game moves on.
    bool Fight_The_Boat(int ms = 900000) {
        const auto over = [] { return Scene_Requested() || Fallen() || !In(3, 20); };
        const auto live = [](int i) { return sprite[i].score > 0 && sprite[i].grab_switch && sprite[i].alpha > 0.5f; };
        // How near the fire comes to where he stands: the guns' lines left out while he
        // stands his ground.
        const auto fire_here = [&] { return Pen_Fire_Gap(PX(), PY(), !Standing_Ground(live)); };
        boat_at_ = -1, boat_by_ = -1, boat_vx_ = boat_vy_ = 0, front_last_ = 12, target_ = -1, waiting_since_ = -1;
        float qx = 0, qy = 0;
        const bool quay = Reachable_Near((points[2].x + points[3].x) / 2, (points[2].y + points[3].y) / 2, qx, qy);
        const int until = Now() + ms;
        while (Now() < until && !over()) {
            if (lock_player || !Walking()) {
                Run_Until(over, 200);
                continue;
            }
            Watch_The_Boat();
            const float tx = target_ != -1 ? Box_X(target_) : PX(), ty = target_ != -1 ? Box_Y(target_) : PY();
            if (fire_here() < 0.18f && Dodge_The_Boat(over, tx, ty)) continue;
            if (Enemy_In_Sight() != -1) {
                Fight_Through(over, 20000);
                continue;
            }
            int part = -1;
            for (const auto& phase : {std::vector<int>{27, 28, 29, 30}, {36}, {31}, {33}, {32}}) {
                for (int i : phase)
                    if (live(i) && Drawn(i) && (part == -1 || Distance_To(i) < Distance_To(part))) part = i;
                if (part != -1) break;
            }
            // None drawn: the part of the present phase he knows the boat carries, looked
            // toward (the view leans toward the pointer), then the quay's edge nearest it.
            int known = -1;
            for (const auto& phase : {std::vector<int>{27, 28, 29, 30}, {36}, {31}, {33}, {32}}) {
                for (int i : phase)
                    if (live(i) && (known == -1 || Distance_To(i) < Distance_To(known))) known = i;
                if (known != -1) break;
            }
            const auto danger = [&] { return over() || (Watch_The_Boat(), Pen_Fire_Gap(PX(), PY()) < 0.15f); };
            if (part == -1 && known != -1 && Distance_To(known) < 2.4f) {
                target_ = known;
                Lean_Far_Toward(Box_X(known), Box_Y(known), [&] { return danger() || Drawn(known); });
                float ex = 0, ey = 0;
                // (The front gun is waited for by the middle of the boat's run, where it
                // passes nearest the quay.)
                if (!Drawn(known) && known != kFrontGun && Reachable_Near(Box_X(known), Box_Y(known), ex, ey) &&
                    Distance_To(ex, ey) > 0.15f && Clear_Way_Over_The_Quay(ex, ey))
                    Travel_To(
                        ex, ey, 0.1f, [&] { return danger() || Drawn(known); }, -1, 3000);
                if (Drawn(known)) part = known;
            }
            if (part == -1) {
                if (quay && Distance_To(qx, qy) > 0.3f && Clear_Way_Over_The_Quay(qx, qy))
                    Travel_To(
                        qx, qy, 0.2f, [&] { return over() || (Watch_The_Boat(), Pen_Fire_Gap(PX(), PY()) < 0.15f); },
                        -1, 20000);
                else if (known != -1 && !danger())
                    Lean_Far_Toward(Box_X(known), Box_Y(known), [&] { return danger() || Drawn(known); });
                else
                    Run_Until(over, 200); // a moment's wait where he stands
                continue;
            }
            target_ = part;
            Arm_For_Fight();
            const int health = sprite[part].score, rounds = Weapon_Rounds();
            // A part the view shows only leaned toward it (the front gun passes far off the
            // quay) slips out of view as the pointer leaves the edge for it: the pointer goes
            // back out that way, not to the middle, until it shows again.
            int bx = 0, by = 0, lx = 0, ly = 0;
            const bool at_edge = Body_Sight(part, bx, by) && (bx < 120 || bx > kW - 120 || by < 120 || by > kH - 120);
            if (at_edge && Lean_Spot(Box_X(part), Box_Y(part), lx, ly)) look_out_at_ = std::pair{lx, ly};
            const auto stop = [&] {
                Watch_The_Boat();
                return over() || !live(part) || Weapon_Rounds() <= 0 || fire_here() < 0.15f;
            };
            if (mouse_only_) {
                // Across the basin: Space held with the click, the shot from where he stands
                // (a plain click on a part far off would walk him toward it).
                Key_Down(platform::VK_SPACE);
                const int down = Now();
                Click_Thing(part, stop, 1500, false);
                while (Now() - down < kKeyHoldMs + 5) Run(kTickMs);
                Key_Up(platform::VK_SPACE);
                Run(kTickMs);
            } else
                Hold_On(part, stop, 3000);
            look_out_at_.reset();
            Run_Until([&] { return stop() || sprite[part].score != health || Weapon_Rounds() != rounds; }, 500);
            Note("at the boat's part " + std::to_string(part) + ": " + std::to_string(sprite[part].score));
        }
        return Scene_Requested() && !Fallen();
    }

    // The whole part: the save of the part before taken up through the menu, missions 4 and
    // 5, the convoy of mission 6, the submarine pen, and the act-two camp, where the game is
    // saved with Escape and kept as `chain`_act1b.
    void Play_Act1b(const std::string& chain) {
        const std::string before = chain + "_act1a";
        const int slot = Kept_Slot(before);
        Restore_Story_Save(before);
        if (HasFatalFailure()) return;
        Take_Up_Record(slot);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        ASSERT_EQ(CONTROL_SCHEME, mouse_only_) << "the save of " << before << " is of the other scheme";
        for (int m = 1; m <= 3; ++m) ASSERT_EQ(main_mission[m], 3) << m;
        ASSERT_EQ(current_act, 1);
        Trace("the act-one camp taken up");
        // Out in the open a rail fence (the boat yard's) or sandbags stop no shot, as the men
        // behind them show by shooting through: a man seen beyond one is shot at from there,
        // not walked round to.
        shots_over_sandbags_ = true;
        // What the fallen drop (rounds, shells, food, gold) is picked up after each fight.
        pick_up_after_fights_ = true;
        Shot("pace_act1b_camp");
        // Mouse and Keyboard: men knocked down by shots at their legs.
        knock_down_ = !mouse_only_;
        // The Professor's boat is fought with the button held: let go before the hand, following
        // a part of it, crosses a panel of the HUD (the Quit button would pause the game).
        hold_off_the_hud_ = !mouse_only_;

        // Down the road to the beach, along the shore to the tunnel cover by the bay path, shot
        // open: the way down to the boat yard. A fall sends him up from the tent again.
        for (int tries = 0; sprite_type_of(kBayHatch) != LAD || !In(3, 3); ++tries) {
            ASSERT_LT(tries, 12) << "the bay's hatch not shot open: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            if (In(2, 0)) {
                if (sprite[p1_id].score < PLY_VITALITY / 2) Rest_In_Tent();
                if (HasFatalFailure()) return;
                Rounds_From_Trader(60);
                if (HasFatalFailure()) return;
                if (!Went(Out_By(kCoastRoad)) || !Went(Arrive(3, 3, 30000))) continue;
                Trace("on the shore");
            }
            if (!In(3, 3) || sprite_type_of(kBayHatch) == LAD) continue;
            if (!Travel_To(Box_X(kBayHatch) - 0.3f, Box_Y(kBayHatch) - 0.3f, 0.3f, [] { return false; })) continue;
            // The view held where the last fight left it (the pointer on something): a look
            // toward the cover, and a step nearer while it still does not show.
            if (!Drawn(kBayHatch)) Look_Toward(Box_X(kBayHatch), Box_Y(kBayHatch), [] { return Drawn(kBayHatch); });
            if (!Drawn(kBayHatch))
                Travel_To(Box_X(kBayHatch), Box_Y(kBayHatch) - 0.15f, 0.08f, [] { return Drawn(kBayHatch); });
            if (Fight_Through([] { return false; }) && Drawn(kBayHatch)) {
                Arm_For_Fight();
                Shoot_Target(kBayHatch, 20000);
                Run_Until([] { return sprite[kBayHatch].type == LAD || Fallen(); }, 2000);
            }
        }
        EXPECT_EQ(global_objects[16], 1);
        Trace("the bay's hatch open");

        // Down the hatch, through the tunnels to the camp, a night's sleep; then the camp's
        // tunnel to the boat yard, up the cliff road to the spy in his hide: mission 4.
        Home_By_Hatch(kBayHatch);
        if (HasFatalFailure()) return;
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        std::vector<std::string> lines;
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 8) << "the spy not reached: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            Stock_Up_For_The_Trip();
            if (HasFatalFailure()) return;
            if (!Camp_To_Boat_Yard() || !Went(Out_By(kToCliffs)) || !Went(Arrive(3, 21))) continue;
            lines = Talk_There(kSpy, 1, 28, {true});
            if (!Fallen()) break;
        }
        EXPECT_TRUE(Heard(lines, "Your_one_of^Betsy&s_lot")) << (lines.empty() ? "" : lines.front());
        EXPECT_EQ(main_mission[4], 2);
        ASSERT_TRUE(Arrive(3, 21)) << Where();
        Trace("mission 4 taken");

        // Mission 4: down to the yard, up the battleship's gangway; the spy aboard sends him
        // below decks.
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 8) << "the gangway not reached: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            if (In(2, 0)) {
                if (sprite[p1_id].score < PLY_VITALITY / 2) Rest_In_Tent();
                if (HasFatalFailure()) return;
                Stock_Up_For_The_Trip();
                if (HasFatalFailure()) return;
                if (!Camp_To_Boat_Yard()) continue;
            } else if (In(3, 21)) {
                if (!Went(Out_By(kToYard)) || !Went(Arrive(3, 18))) continue;
            }
            const std::vector<bool> answers = global_objects[17] == 2 ? std::vector<bool>{} : std::vector<bool>{true};
            if (!Walk_Onto(kGangway, 1, 33)) {
                ASSERT_TRUE(Fallen()) << "the gangway not boarded: " << Where();
                continue;
            }
            lines = Converse(answers);
            ASSERT_TRUE(Arrive(3, 19)) << Where();
            Run_Until([] { return !sprite[kBelowDecks].moving; }, 2000);
            if (Went(Out_By(kBelowDecks))) break;
        }
        ASSERT_TRUE(Arrive(1, 110)) << Where();
        Trace("below decks");

        // The rounds at the guns of the lower decks, the admiral's line, the admiral; then the
        // dusk fight's pages back to the beach by the jetty: mission 4 done.
        for (int round : {8, 21, 22}) {
            ASSERT_TRUE(Arrive(1, round, 30000)) << Where();
            Shoot_Gallery_Round();
            ASSERT_GT(old_health, 0) << "fell in the gallery's round " << round;
        }
        ASSERT_TRUE(Arrive(1, 40)) << Where();
        Converse();
        ASSERT_TRUE(Arrive(1, 23)) << Where();
        Shoot_Gallery_Round();
        ASSERT_GT(old_health, 0) << "fell to the admiral";
        for (int page : {41, 42}) {
            ASSERT_TRUE(Arrive(1, page)) << Where();
            Converse();
        }
        ASSERT_TRUE(Arrive(3, 3, 40000)) << Where();
        ASSERT_TRUE(Run_Until([] { return main_mission[4] == 1; }, 3000)) << "mission 4 not done";
        Trace("mission 4 done");

        // Through the tunnels to the camp: the commander takes the report and gives mission 5.
        Home_By_Hatch(kBayHatch);
        if (HasFatalFailure()) return;
        Talk(kCommander, 1, 0);
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        EXPECT_EQ(main_mission[4], 3);
        lines = Talk(kCommander, 1, 0, {true});
        EXPECT_TRUE(Heard(lines, "Our_Spy_Bigg&s")) << (lines.empty() ? "" : lines.front());
        EXPECT_EQ(main_mission[5], 2);
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        Trace("mission 5 taken");

        // Mission 5: the laboratory behind the steel door and down to the Professor; out
        // again with the alarm ringing, back through the yard's hatch to the camp.
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 8) << "the Professor's plans not brought out: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            if (In(2, 0) && sprite[p1_id].score < PLY_VITALITY / 2) Rest_In_Tent();
            if (HasFatalFailure()) return;
            Stock_Up_For_The_Trip();
            if (HasFatalFailure()) return;
            if (!Camp_To_Boat_Yard() || !Boat_Yard_To_Lower_Laboratory()) continue;
            Talk_There(kProfessor, 1, 38);
            if (Fallen()) continue;
            ASSERT_TRUE(Arrive(1, 46)) << Where();
            Converse();
            EXPECT_EQ(global_objects[20], 1);
            ASSERT_TRUE(Arrive(3, 23)) << Where();
            Trace("the alarm");
            if (Went(Out_By(kLowerLabStairs)) && Went(Arrive(3, 22)) && Went(Out_By(kLabToCliffs)) &&
                Went(Arrive(3, 21)) && Went(Out_By(kToYard)) && Went(Arrive(3, 18)) && Went(Out_By(kYardHatch)) &&
                Tunnels_To(4, 2, 0))
                break;
        }
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        Again_After_Falls("down to the beach", [this] { return In(3, 3) || (Out_By(kCoastRoad) && Arrive(3, 3, 30000)); });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run_Until([] { return main_mission[5] == 1; }, 3000)) << "mission 5 not done";
        Trace("mission 5 done");

        // Back up the coast road: the report and mission 6.
        Again_After_Falls("up to the camp", [this] { return In(2, 0) || (Out_By(kBeachToCamp) && Arrive(2, 0, 30000)); });
        if (HasFatalFailure()) return;
        Talk(kCommander, 1, 0);
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        EXPECT_EQ(main_mission[5], 3);
        lines = Talk(kCommander, 1, 0, {true});
        EXPECT_TRUE(Heard(lines, "The_Professor_plan&s")) << (lines.empty() ? "" : lines.front());
        EXPECT_EQ(main_mission[6], 2);
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        Trace("mission 6 taken");

        // Mission 6: the convoy from the lorry park to the forward depot's gate, the player at
        // the start of the road, clear of the tripwires.
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        Again_After_Falls("to the lorry park", [this] {
            if (In(2, 0) && !(Out_By(kCoastRoad) && Arrive(3, 3, 30000))) return false;
            Run_Until([] { return !sprite[kConvoyRoad].moving; }, 2000);
            return Out_By(kConvoyRoad) && Arrive(3, 4);
        });
        if (HasFatalFailure()) return;
        ASSERT_NE(a_vehicle, -1) << "no lorry on the convoy road";
        ASSERT_TRUE(Wait_Fighting([] { return title_sequence == 2; }, 8000)) << "the lorry never set off";
        ASSERT_TRUE(Wait_Fighting([] { return a_vehicle == -1 || title_sequence >= 100; }, 90000))
            << "the lorry never reached the gate";
        EXPECT_EQ(success_condition, 1) << "the escort failed";
        Trace("the convoy through");

        // After the Professor: back to the beach, the bay's hatch to the camp, a night's sleep,
        // and down to the lower laboratory; its ramp into the submarine pen, his boat fought
        // until its core blows.
        Again_After_Falls("home from the convoy", [this] {
            return In(2, 0) || ((In(3, 3) || (Out_By(kConvoyBack) && Arrive(3, 3, 30000))) && Out_By(kBayHatch) && Tunnels_To(4, 2, 0));
        });
        if (HasFatalFailure()) return;
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 8) << "the pen was not won: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            Rounds_From_Trader(150);
            if (HasFatalFailure()) return;
            if (In(2, 0) && (!Camp_To_Boat_Yard() || !Boat_Yard_To_Lower_Laboratory())) continue;
            if (!Went(Out_By(kPenRamp))) continue;
            ASSERT_TRUE(Arrive(1, 43)) << Where();
            Converse();
            ASSERT_TRUE(Arrive(3, 20, 30000)) << Where();
            Trace("in the pen");
            if (Fight_The_Boat()) break;
            ASSERT_TRUE(Fallen()) << "the boat not beaten: " << Where();
        }
        ASSERT_TRUE(Arrive(1, 44, 30000)) << Where();
        lines = Converse();
        EXPECT_TRUE(Heard(lines, "DAMN_AND_BLAST")) << (lines.empty() ? "" : lines.front());
        ASSERT_TRUE(Arrive(3, 3, 40000)) << Where();
        EXPECT_EQ(current_act, 2);
        EXPECT_EQ(main_mission[6], 1);
        Trace("act two on the beach");

        // Up the coast road to the burning camp (a fall on the shore goes by the same pages),
        // the raid's page, and the act-two camp: saved with Escape, and kept.
        if (!Out_By(kBeachToCamp)) {
            ASSERT_TRUE(Fallen()) << Where();
            ASSERT_TRUE(Run_Until(
                [] { return episode == 0 && (scene == 8 || (scene >= 14 && scene <= 17)) && !next_scene; }, 20000))
                << Where();
            Press_Button(4); // Skip scene
        }
        ASSERT_TRUE(Arrive(1, 49, 30000)) << Where();
        Converse();
        EXPECT_EQ(global_objects[32], 1);
        ASSERT_TRUE(Arrive(2, 3, 30000)) << Where();
        Shot("pace_act1b_act_two_camp");
        Tap_Key(platform::VK_ESCAPE);
        ASSERT_TRUE(Settle_On(1, 53, 5000)) << "the pause page did not open " << Where();
        Keep_Story_Save(chain + "_act1b");
        Trace("kept");
    }
    // The guards of the boat yard and the cliffs take a few rounds a man (Mouse and Keyboard
    // shoots at their legs, see Knock_Down_Shot; Mouse Only shoots them down): in the camp he
    // sets off on such a trip with a full pack of handgun rounds, bought from the trader.
    void Stock_Up_For_The_Trip() { Rounds_From_Trader(120); }
    static int sprite_type_of(int i) { return sprite[i].type; }
    // Whether one of the lines shown begins with (or holds) `text`.
    static bool Heard(const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};
