// A person at the game: eyes that see only what support/perception.h shows, a hand with a
// person's reaction, movement, aim and pace, and a person's patience. Its sources include
// nothing of the game but that header.
//
// - Reaction: from first sight of a thing to the start of the move it calls for, drawn per
//   action from a log-normal spread (median 320 ms; under 200 ms about one time in forty,
//   past 500 ms about one in twenty-five), never under 130 ms.
// - Movement: the pointer travels by Fitts' law, MT = a + b log2(D / W + 1) with a = 100 ms
//   and a throughput of 4.3 bits a second (a mouse's, in published measures), along a smooth
//   bell-shaped speed profile.
// - Aim: where a person puts the pointer on a body as drawn (its middle), scattered with a
//   spread that grows with the distance from the soldier and with the target's speed: it
//   can miss. A moving target is followed as the eye saw it a moment before (a lag).
// - Pace: at most about four clicks a second; nothing acted on that has been drawn for less
//   than 100 ms.
// - Patience: at most three falls in one fight and ten in an act; each fall is told to the
//   trace, and so is the place where he gives up.
//
// A fixed seed keeps each run the same.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/perception.h"

namespace person {

// The limits the person keeps (and the referee checks).
struct Limits {
    double reaction_median_ms = 320.0;
    double reaction_sigma = 0.26;    // of the log-normal
    int reaction_least_ms = 130;
    double fitts_a_ms = 100.0;
    double throughput_bits = 4.3;    // bits per second
    int click_gap_ms = 250;          // four clicks a second at most
    int least_shown_ms = 100;        // nothing acted on that showed for less
    int tracking_lag_ms = 150;       // the hand follows a moving target as seen this long ago
    int patience = 3;                // falls in one fight
    int act_patience = 10;           // falls in one act
    int memory_ms = 20000;           // how long a man out of sight is remembered where he was
    int track_ms = 2000;             // how far back the eye follows a figure's way
};

// A figure or thing the eye makes out in the last frame: where its picture shows.
struct Seen {
    int thing = -1;
    std::string picture;
    int cx = 0, cy = 0;    // the middle of what shows of it
    int top = 0, bottom = 0, left = 0, right = 0;
    int pixels = 0;        // how much of it shows (every fourth pixel each way)
    std::vector<std::pair<int, int>> shown; // those pixels
};

class Person {
public:
    using Trace = std::function<void(const std::string&)>;
    Person(bool mouse_only, unsigned seed, int pointer_x, int pointer_y, Trace trace);
    ~Person();

    // How a fight ended for him.
    enum class Outcome { Done, Gave_Up, Out_Of_Time };
    // Fights his way by the arrow to what it points at (a thing whose picture's name holds
    // `goal`), brings it down, and takes up the fight again after each fall (the death page
    // cut short, the tent's Cycle to Last mission), until done() holds (the test's own
    // judgement), his patience runs out or ms have passed. `fight` names the place for the
    // trace.
    Outcome Fight_To(const std::string& goal, const std::string& fight, const std::function<bool()>& done, int ms);
    // The place's arrival lies on a road he came in by, running on `angle` (on the screen):
    // in the fights from there, and again each time he comes back there after a fall, he
    // keeps to it while the way he is to go lies within about sixty degrees of it (a person
    // goes along a road that leads his way before he cuts across the ground), then leaves it
    // for the straight way.
    void Arrives_On_Road(double angle) { road_angle_ = angle, on_road_ = road_known_ = true; }
    // Back over the ground he walked in this place to the remembered spot `spot`, and from
    // there on `then` (an angle on the screen), fighting whoever shows on the way and, after a
    // fall, taking the way up again from where he comes back, as Fight_To does; until done()
    // holds, his patience runs out or ms have passed.
    Outcome Fight_Back(const std::string& spot, double then, const std::string& fight, const std::function<bool()>& done,
                       int ms);

    // ---- The story's pages, people and places (support/person_story.cpp) ----
    // A picture of the screen (a page's button, a figure, a prop) whose sheet's name holds
    // `name`, as drawn now: the `nth` of them from the top left. False when none shows.
    bool Picture_Shown(const std::string& name, Seen& out, int nth = 0);
    // Waits until such a picture shows; false after ms.
    bool Wait_For(const std::string& name, int ms);
    // The `nth` such picture pressed once it shows and stands still (a page may glide in):
    // his reaction from when it came to rest, the pointer onto it and a click. False when
    // none showed within ms.
    bool Press(const std::string& name, int ms, int nth = 0);
    // The letters typed, a key at a time.
    void Type(const std::string& letters);
    // A key pressed once, a reaction after what called for it.
    void Tap(int vk);
    // Whether the screen shows the walk (the HUD's face and bars) or a page.
    bool On_Foot() const { return Walk_Scene(); }
    // A conversation page followed to its end: each line read as it is drawn and Skip text
    // clicked; a question answered by the next of `answers` (true: Accept; none left:
    // Accept). The lines read.
    std::vector<std::string> Converse(std::vector<bool> answers = {}, int ms = 120000);
    // The pages between him and the walk cut short: Skip (Intro, Page, Scene, text) and Start
    // the fight!, until he stands in a walk scene. False after ms.
    bool Through_Pages(int ms);
    // Up to the person the arrow leads to and a click on him where the pointer shows the
    // gold hand (Mouse and Keyboard: W then walks him up), until his page opens. False after ms.
    bool Talk_To_Arrowed(int ms);
    // Into his tent by the arrow (the flap at the front of the canvas), a night on the cot and
    // out again by Leave Tent. False where he did not get out into the camp within ms.
    bool Night_In_Tent(int ms);
    // Walks where the arrow points (or toward the radar's mark) until stop() holds (what he
    // sees) or ms have passed.
    bool Walk_By_Arrow(const std::function<bool()>& stop, int ms);
    // The ground of a place he has walked, as he remembers it where the radar showed him: the
    // place is named by the caller (as a person tells places apart by what he sees).
    void In_Place(const std::string& place) { place_ = place; }
    // Notes where the radar shows him now, in the place he is in; returns his mark.
    bool Note_Ground(int& x, int& y);
    // How many times he has come into a place (the radar's mark of him leapt), as he notices.
    int Arrivals();
    // A spot of the place to remember by name (where the radar shows him now).
    void Remember_Spot(const std::string& name);
    // Back over remembered ground to a remembered spot (within a step of it) until stop()
    // holds; false when he does not know the way or ms have passed.
    bool Go_To_Spot(const std::string& name, const std::function<bool()>& stop, int ms);
    // Walks one way on the screen (an angle) until stop() holds, stepping round what blocks.
    bool Walk_Way(double angle, const std::function<bool()>& stop, int ms);
    // Up a lane between two fences from its gate (a remembered spot), up the screen, until
    // stop() holds: within the lane as it shows at the gate, its fences
    // `half_width` of the radar's pixels either side of that spot. A hurdle ahead he goes round
    // by its open end; stepping aside round what else blocks him he goes first toward the
    // lane's middle and no further than its fence; finding
    // himself outside it (out by its gate again, or beyond a fence) he goes back to the gate
    // the way he came and up again. False after ms.
    bool Walk_Lane(const std::string& gate, int half_width, const std::function<bool()>& stop, int ms);
    // The training's range: the targets shot from the firing line, one after another as he
    // finds them standing whole, until stop() holds (what he sees) or ms have passed.
    bool Shoot_Targets(const std::function<bool()>& stop, int ms);
    // What he remembers of the places he has walked (their ground and named spots), written to
    // a file at the end of a session of play and read back at the start of the next, as a
    // person remembers the camp from one evening to the next. False when it cannot be read.
    bool Write_Memory(const std::string& file) const;
    bool Read_Memory(const std::string& file);
    // Whether words holding `words` have been drawn on the screen while he looked.
    bool Saw_Text(const std::string& words) const;
    // A fall in the fight at `place`: told to the trace ("fell in <place>, step <n>") and
    // counted against the fight's patience (falls in that place) and the act's. False once
    // either is spent (the trace names the place and the falls).
    bool Fell_And_Goes_On(const std::string& place);
    // A new act: its patience whole again (the falls in each fight are kept).
    void New_Act() { act_falls_ = 0; }
    // ---- Places: ways in and out, and the men inside (person_places.cpp) ----
    // Plays a mission of places to clear, as the walkthrough tells it: from outside he goes
    // toward the radar's blinking mark (a place still held) and in by the way whose caption
    // holds `way_in` under the pointer; inside, the garrison's counter on the screen tells how
    // many are left: he fights them down where they show, where he last saw them or where the
    // radar's red dots show them; at 0 he goes back to where he came in and out by the way
    // whose caption holds `way_out`. He goes on until done() holds (the test's judgement), his
    // patience runs out (three falls in one place, ten in the act) or ms have passed. `act`
    // names the act for the trace; each place is named by the order he came to it.
    Outcome Clear_Places(const std::string& way_in, const std::string& way_out, const std::string& act,
                         const std::function<bool()>& done, int ms);
    // The falls in each fight (by its place's name in the trace), in the order he first fell
    // there.
    const std::vector<std::pair<std::string, int>>& Falls_By_Place() const { return falls_by_place_; }
    // The garrison's counter as drawn (a text of digits alone), -1 when none shows.
    static int Counter_Shown();
    // All the rounds for the gun in hand as drawn at the foot on the right, -1 when none shows.
    static int Rounds_Shown();

    int Falls() const { return falls_; }
    int Shots() const { return shots_; }
    // The reactions drawn, for the test's figures.
    const std::vector<int>& Reactions() const { return reactions_; }
    const Limits& Limits_Kept() const { return limits_; }

private:
    // The eye.
    std::vector<Seen> Make_Out() const;
    const std::vector<Seen>& Look();
    std::vector<Seen> Glance() const;
    static const Seen* Among(const std::vector<Seen>& seen, int thing);
    const Seen* Soldier_Among(const std::vector<Seen>& seen) const;
    const Seen* Find(int thing);
    const Seen* Peek(int thing) const;
    const Seen* Soldier();
    bool Enemy_Picture(const std::string& picture) const;
    int Nearest_Enemy();
    int Enemy_To_Fight();
    void Watch_Flashes();
    void Mark_Down(int thing);
    bool Bar_Over(int thing, float& share, bool& other);
    bool Offers_Nothing(int thing, bool bar);
    int Standing_Size(const std::string& picture) const;
    static bool Whole(const Seen& s);
    void Watch_Lying();
    static bool Fallen();
    const Seen* Goal_Seen(const std::string& goal);
    bool Walk_Scene() const;

    // The hand.
    int React();
    void Tick();
    void Glide_To(int x, int y, int width, const std::function<bool(int&, int&)>& follow = nullptr);
    void Click(bool left = true);
    void Press_Key(int vk, int hold_ms);
    bool Aim_At(int thing);

    // The fight's steps.
    bool Shoot_At(int thing);
    bool Way_To_Go(double& angle);
    void Walk_Toward(double angle);
    bool Caption_By_Pointer(const std::vector<std::string>& before) const;
    bool Caption_Under_Pointer(const std::vector<std::string>& before) const;
    void Stop_Walking();
    bool Up_After_Fall();
    bool Press_Captioned(const std::string& caption, int ms);
    bool Out_By_Caption(int ms);

    bool mouse_only_;
    Limits limits_;
    std::mt19937 random_;
    Trace trace_;
    int x_, y_;                      // where the hand has put the pointer
    int last_click_ = -100000;
    bool walking_key_ = false;       // W held
    int soldier_ = -1;               // the figure he plays
    std::string uniform_;            // his figure's picture
    // Figures he has seen fall (the bar drawn empty, or the pointer on the body offering
    // nothing), each with when its picture began to show without a break: a figure drawn anew
    // in its place (another man) is not the one he saw fall.
    std::map<int, int> down_;
    int target_ = -1;                // the man he is fighting
    int last_shot_ = -1;             // the man his last shot went at
    std::map<int, int> fired_;       // when each figure was last seen fire (a flash on him)
    std::map<int, int> bar_at_;      // when the pointer over each figure last showed his bar
    float bar_full_ = 0.0f;          // the longest a man's bar has shown (a man unhurt)
    std::map<std::string, std::vector<int>> standing_size_; // sizes of the men the bar showed over, by look
    std::map<int, int> sprawled_since_; // since when each figure has shown sprawled on the ground
    std::map<int, int> upright_since_;  // and since when upright
    std::set<int> lying_;            // those of down_ taken for down by how they lie
    std::map<int, int> shots_at_;    // shots at each figure since it last showed the sight
    std::map<int, std::pair<float, int>> bar_seen_; // each figure's bar after the last shot, and shots in vain
    std::map<int, int> unoffered_;   // looks in a row at each figure that offered nothing
    std::map<std::string, std::pair<int, int>> buttons_; // where a captioned button was found
    std::map<int, std::vector<std::pair<int, std::pair<int, int>>>> track_; // where each figure was seen, when
    unsigned looked_frame_ = ~0u;
    std::vector<Seen> seen_;
    int falls_ = 0, shots_ = 0, since_reload_ = 0, step_ = 0;
    double mark_angle_ = 0.0;          // the way the radar's mark last showed, and when
    int mark_seen_at_ = -100000;
    int own_x_ = 0, own_y_ = 0, own_at_ = -1;
    double last_angle_ = 0.0;          // the way he last set off
    int way_shown_in_ = -1;            // his figure where the arrow or the radar last showed the way
    double road_angle_ = 0.0;          // the road at the place's arrival, its way on the screen
    bool on_road_ = false;             // on it still, keeping to it
    bool road_known_ = false;          // the arrival lies on a road
    std::string back_spot_;            // Fight_Back: the spot he goes back to,
    double back_then_ = 0.0;           // the way on from there,
    bool back_passed_ = false;         // and whether he has passed it
    bool Way_Back(double& angle);
    // Ways out of the place he does not mean (a caption came up under the pointer that did not
    // name where he was going): where each lies, kept as where it showed from the still things
    // about it (their pictures and offsets), so that he sees where it is as the view moves on.
    struct Way_Not_Meant {
        std::vector<std::pair<std::pair<int, std::string>, std::pair<int, int>>> from;
        int seen_at = 0;
    };
    std::vector<Way_Not_Meant> ways_not_meant_;
    void Note_Way_Not_Meant(int x, int y);
    bool Passes_Way_Not_Meant(int fx, int fy, int tx, int ty);
    std::vector<std::string> texts_before_; // the words on the screen before he pointed ahead // where the radar last showed him move, and when
    std::vector<int> reactions_;
    // The story's memory (support/person_story.cpp).
    std::string place_;
    std::map<std::string, std::set<std::pair<int, int>>> ground_;            // radar pixels stood on
    std::map<std::string, std::map<std::string, std::pair<int, int>>> spots_; // named spots
    std::vector<std::string> texts_read_;
    // Patience: the falls in each fight by its place, and in this act.
    std::vector<std::pair<std::string, int>> falls_by_place_;
    int act_falls_ = 0;
    int arrivals_ = 0, mark_x_ = -1, mark_y_ = -1;
    int detour_side_ = 0, detour_ms_ = 0, detour_until_ = -1; // a way round what blocks him
    int aside_first_ = 0;              // the side a way round starts to (0: either, by chance)
    void Read_Texts();
    bool Step_Toward(double angle, double scale = 1.0);
    bool Wait_Watching(int ms, const std::function<bool()>& stop);
    bool Way_To_Spot(const std::string& name, double& angle, bool& there);

    // ---- Places (person_places.cpp) ----
    // A man he knows of out of sight: where he last showed, as a point of the radar (the
    // soldier's own mark then, plus the offset on the screen at the radar's scale), and when.
    struct Known {
        double rx = 0.0, ry = 0.0;
        int seen_at = 0;
    };
    void Remember_Men();
    bool Own_Mark(double& x, double& y);
    void Learn_Scale();
    bool Nearest_Known(double& angle);
    bool Nearest_Red_Dot(double& angle);
    bool Fight_Step();
    bool Probe_For(const std::string& caption, double angle, int& x, int& y);
    bool Take_Way(const std::string& caption, int x, int y, int ms);
    bool Leave_Page(const std::string& way_out, int ms);
    std::map<int, Known> known_;            // men out of sight he remembers
    int thrown_at_ = -100000;               // when he last reached for a grenade
    bool no_grenades_ = false;              // and found none left
    bool Throw_At_Bunch();
    std::set<int> drops_tried_;             // what he has pointed at for a drop
    int drops_looked_until_ = -1;           // no drop near: a while before he looks again
    bool Pick_Up_Drops();
    double scale_ = 0.0;                    // radar pixels to a screen pixel, as learnt
    std::vector<std::pair<int, std::pair<double, double>>> scale_own_; // his mark at each look, when
    std::map<int, std::pair<int, int>> scale_things_;                  // still things' places at the last look
    int scale_looked_ = -1;
    float life_seen_ = 1.0f;                // the life bar when last drawn
    std::vector<std::pair<double, double>> trail_; // the way he came in this place, on the radar
    bool out_known_ = false;                // where the way out showed on coming in:
    int out_dx_ = 0, out_dy_ = 0;           // off his feet on the screen

    // ---- Care in a fight (person_tactics.cpp) ----
    std::vector<perception::Quad> Tray() const;
    void Look_Over_Tray();
    bool Gun_Back_In_Hand();
    bool Grenade_Fight();
    bool grenades_in_hand_ = false;         // he took them out of the tray
    std::set<int> tough_;                   // men whose bar a hit shortens by a tenth or so only
    bool tray_looked_ = false;              // he has looked over what he carries
    std::map<std::string, std::pair<int, int>> tray_spots_; // where each caption showed over the tray
    std::pair<int, int> gun_at_{-1, -1};    // the slot of the gun he fights with
    bool gun_unsure_ = false;               // another thing may be in his hand
};

} // namespace person
