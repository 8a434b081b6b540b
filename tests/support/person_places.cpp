// A person at the game (see person.h), in places to clear: the ways in and out found by their
// captions, the men inside fought where they show, where he last saw them or where the radar
// shows them. Nothing of the game but what perception.h shows.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/person.h"

namespace person {

using namespace perception;

namespace {

constexpr double kPi = 3.14159265358979;

bool Noted() { return std::getenv("STORY_TRACE") != nullptr; }

bool Figure_Picture(const std::string& p) { return p.find("chars/") != std::string::npos; }

int Distance(int ax, int ay, int bx, int by) { return (int)std::lround(std::hypot(ax - bx, ay - by)); }

double Turn_Between(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 2.0 * kPi);
    return d > kPi ? 2.0 * kPi - d : d;
}

bool Shows_Text(const std::string& part) {
    for (const std::string& t : Texts())
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// The radar's scale before he has learnt it: about what a beach's radar shows (a screen of
// the map some forty radar pixels across).
constexpr double kScaleGuess = 1.0 / 25.0;

// The way `angle` turned to pass a spot he means to keep clear of (a door he walked into by
// mistake) where it lies close ahead: past it on the side the way already leans to. The spots
// and his mark (ox, oy) are radar points, k radar pixels to a screen pixel.
double Clear_Of(const std::vector<std::pair<double, double>>& spots, double angle, double ox, double oy, double k) {
    for (const auto& [sx, sy] : spots) {
        const double far = std::hypot(sx - ox, sy - oy) / k;
        if (far > 320.0 || far < 1.0) continue;
        const double to = std::atan2(sy - oy, sx - ox);
        const double off = std::remainder(angle - to, 2.0 * kPi);
        if (std::fabs(off) < 1.1) {
            angle = to + (off >= 0.0 ? 1.2 : -1.2);
            if (Noted()) std::fprintf(stderr, "[person] t=%d keeps clear of %.0f,%.0f (%.0f px off): %.2f\n", Now(), sx, sy, far, angle);
        }
    }
    return angle;
}

} // namespace

int Person::Counter_Shown() {
    // Beside the radar (his own mark is on it): the other figures of the HUD stand far from it.
    const std::vector<Mark> marks = Radar_Marks();
    if (marks.empty()) return -1;
    for (const Text& t : Texts_Placed()) {
        const std::string& w = t.words;
        if (w.empty() || w.size() > 3 || Distance(t.x, t.y, marks.back().x, marks.back().y) > 220) continue;
        if (std::all_of(w.begin(), w.end(), [](char c) { return std::isdigit((unsigned char)c); }))
            return std::atoi(w.c_str());
    }
    return -1;
}

// All the rounds for the gun in hand as drawn (the figure at the foot on the right, away from
// the radar), -1 when none shows.
int Person::Rounds_Shown() {
    const std::vector<Mark> marks = Radar_Marks();
    if (marks.empty()) return -1;
    for (const Text& t : Texts_Placed()) {
        const std::string& w = t.words;
        if (w.empty() || w.size() > 4 || t.x < kWidth / 2 || t.y < kHeight * 3 / 4) continue;
        if (Distance(t.x, t.y, marks.back().x, marks.back().y) < 400) continue;
        if (std::all_of(w.begin(), w.end(), [](char c) { return std::isdigit((unsigned char)c); }))
            return std::atoi(w.c_str());
    }
    return -1;
}

// Where he is on the radar: his own icon is the one drawn last, in the soldier's colour, and
// its tip (down and left of the icon's middle) is where he stands, as the map's marks' middles
// are where they stand.
bool Person::Own_Mark(double& x, double& y) {
    const std::vector<Mark> marks = Radar_Marks();
    if (marks.empty() || marks.back().colour != 4) return false;
    x = marks.back().x - 8, y = marks.back().y + 8;
    return true;
}

// How far the radar's mark goes for a step on the screen: as he walks, what stands still on
// the ground slides the other way across the view; his mark moved so far over the same time.
void Person::Learn_Scale() {
    if (scale_looked_ >= 0 && Now() - scale_looked_ < 1000) return;
    double ox = 0.0, oy = 0.0;
    if (!Own_Mark(ox, oy)) return;
    const Seen* me = Soldier();
    if (!me) return;
    std::map<int, std::pair<int, int>> things;
    for (const Seen& s : Look())
        if (!Figure_Picture(s.picture) && s.pixels >= 20) things[s.thing] = {s.cx - me->cx, s.cy - me->cy};
    if (scale_looked_ >= 0 && !scale_own_.empty()) {
        const auto [was_x, was_y] = scale_own_.back().second;
        const double moved = std::hypot(ox - was_x, oy - was_y);
        std::vector<double> slid;
        for (const auto& [thing, at] : things)
            if (auto was = scale_things_.find(thing); was != scale_things_.end())
                slid.push_back(std::hypot(at.first - was->second.first, at.second - was->second.second));
        if (moved >= 3.0 && slid.size() >= 3) {
            std::nth_element(slid.begin(), slid.begin() + (long)slid.size() / 2, slid.end());
            const double s = slid[slid.size() / 2];
            if (s >= 40.0) {
                const double k = moved / s;
                scale_ = scale_ > 0.0 ? 0.7 * scale_ + 0.3 * k : k;
            }
        }
    }
    scale_looked_ = Now();
    scale_own_.push_back({Now(), {ox, oy}});
    if (scale_own_.size() > 8) scale_own_.erase(scale_own_.begin());
    scale_things_ = std::move(things);
}

// The men in sight kept in mind where they show, as points of the radar; those seen down and
// those out of sight too long forgotten.
void Person::Remember_Men() {
    double ox = 0.0, oy = 0.0;
    const bool own = Own_Mark(ox, oy);
    const Seen* me = Soldier();
    const double k = scale_ > 0.0 ? scale_ : kScaleGuess;
    for (const Seen& s : Look()) {
        if (s.thing == soldier_ || !Enemy_Picture(s.picture) || down_.count(s.thing)) continue;
        if (!own || !me) continue;
        known_[s.thing] = Known{ox + (s.cx - me->cx) * k, oy + (s.cy - me->cy) * k, Now()};
    }
    for (auto it = known_.begin(); it != known_.end();) {
        const bool gone = down_.count(it->first) || Now() - it->second.seen_at > limits_.memory_ms ||
                          (own && Now() - it->second.seen_at > 1500 && std::hypot(it->second.rx - ox, it->second.ry - oy) < 1.5);
        it = gone ? known_.erase(it) : std::next(it);
    }
}

bool Person::Nearest_Known(double& angle) {
    double ox = 0.0, oy = 0.0;
    if (known_.empty() || !Own_Mark(ox, oy)) return false;
    double best = 1e9;
    for (const auto& [thing, k] : known_) {
        if (Find(thing)) continue; // in sight: fought, not sought
        const double d = std::hypot(k.rx - ox, k.ry - oy);
        if (d < best) best = d, angle = std::atan2(k.ry - oy, k.rx - ox);
    }
    return best < 1e9;
}

// The nearest of the radar's red dots (the enemy), from his own mark.
bool Person::Nearest_Red_Dot(double& angle) {
    double ox = 0.0, oy = 0.0;
    if (!Own_Mark(ox, oy)) return false;
    double best = 1e9;
    for (const Dot& d : Radar_Dots()) {
        if (d.r < 110 || d.g > d.r / 2) continue;
        const double far = std::hypot(d.x - ox, d.y - oy);
        if (far < best) best = far, angle = std::atan2(d.y - oy, d.x - ox);
    }
    return best < 1e9;
}

// One step of a fight, when there is one: the nearest man in sight shot at, or walked closer
// to where the shots fall short. False when nobody is in sight.
bool Person::Fight_Step() {
    const int enemy = Enemy_To_Fight();
    if (enemy == -1) return false;
    if (Fallen()) {
        Stop_Walking();
        Wait(100);
        return true;
    }
    int in_sight = 0;
    for (const Seen& f : Look()) in_sight += f.thing != soldier_ && Enemy_Picture(f.picture) && !down_.count(f.thing);
    if (Throw_At_Bunch()) return true;
    if (bar_seen_[enemy].second >= 3 && in_sight == 1) {
        if (const Seen* e = Find(enemy); e && Soldier()) {
            const Seen* me = Soldier();
            bar_seen_[enemy].second = 0;
            if (Noted()) std::fprintf(stderr, "[person] t=%d closer to %d\n", Now(), enemy);
            Walk_Toward(std::atan2(e->cy - me->cy, e->cx - me->cx));
            Stop_Walking();
            return true;
        }
    }
    Stop_Walking();
    if (Noted())
        if (const Seen* e = Peek(enemy)) std::fprintf(stderr, "[person] t=%d at %d, a %s\n", Now(), enemy, e->picture.c_str());
    if (!Shoot_At(enemy)) Wait(kTickMs * 4);
    return true;
}

// Three men or more standing close together, a throw away: a grenade among them (the number
// keys: 3 the grenades, then the gun for the place back in hand), at the one in their middle.
// The figure at the foot on the right tells how many grenades are left; none, and he does not
// reach for them again. True when he threw (or reached for grenades he found gone).
bool Person::Throw_At_Bunch() {
    if (no_grenades_ || Now() - thrown_at_ < 3000) return false;
    const Seen* me = Soldier();
    if (!me) return false;
    const int mx = me->cx, my = me->cy;
    std::vector<const Seen*> men;
    for (const Seen& f : Look())
        if (f.thing != soldier_ && Enemy_Picture(f.picture) && !down_.count(f.thing)) men.push_back(&f);
    int best = -1, best_bunch = 0;
    for (const Seen* m : men) {
        const int d = Distance(m->cx, m->cy, mx, my);
        if (d < 150 || d > 420) continue;
        int bunch = 0;
        for (const Seen* o : men) bunch += Distance(o->cx, o->cy, m->cx, m->cy) < 170;
        if (bunch > best_bunch) best_bunch = bunch, best = m->thing;
    }
    if (best_bunch < 3) return false;
    if (Noted()) std::fprintf(stderr, "[person] t=%d reaches for a grenade: %d men close together\n", Now(), best_bunch);
    Stop_Walking();
    Wait(React());
    Press_Key(Key_Code('3'), 120);
    Wait(500);
    thrown_at_ = Now();
    if (Rounds_Shown() == 0) {
        no_grenades_ = true;
        if (Noted()) std::fprintf(stderr, "[person] t=%d no grenades left\n", Now());
    } else if (!Find(best) || !Aim_At(best)) {
        if (Noted()) std::fprintf(stderr, "[person] t=%d lost %d as he aimed a grenade\n", Now(), best);
    } else {
        if (Noted()) std::fprintf(stderr, "[person] t=%d a grenade at %d among %d men\n", Now(), best, best_bunch);
        Click();
        Wait(500);
    }
    Press_Key(Key_Code('2'), 120);
    Wait(500);
    return true;
}

// What the fallen dropped, lying still on the ground near him (a small picture drawn over the
// ground for a second or more, where the pointer shows the hand that picks a thing up): walked
// onto (Mouse Only a click on it; Mouse and Keyboard the pointer on it and W held) until it has
// gone. True when he went for one.
bool Person::Pick_Up_Drops() {
    if (Now() < drops_looked_until_) return false;
    const Seen* me = Soldier();
    if (!me) return false;
    const int mx = me->cx, my = me->bottom;
    std::vector<std::pair<int, Quad>> near;
    for (const Quad& q : Quads()) {
        if (q.layer != Layer::Effect || drops_tried_.count(q.thing) || Drawn_For(q.thing) < 1000) continue;
        const int w = q.box.x1 - q.box.x0, h = q.box.y1 - q.box.y0;
        if (w < 6 || h < 6 || w > 90 || h > 90) continue;
        const int cx = q.box.Cx(), cy = q.box.Cy();
        if (cx < 24 || cy < 24 || cx > kWidth - 24 || cy > kHeight - 24 || Hud_At(cx, cy)) continue;
        const int d = Distance(cx, cy, mx, my);
        if (d < 340) near.push_back({d, q});
    }
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int looked = 0;
    for (const auto& [d, q] : near) {
        if (++looked > 6) break;
        drops_tried_.insert(q.thing);
        Glide_To(q.box.Cx(), q.box.Cy(), std::max(6, q.box.x1 - q.box.x0));
        Wait(150);
        if (Pointer_Look() != 6 || Hud_At(x_, y_)) continue;
        if (Noted()) std::fprintf(stderr, "[person] t=%d picks up what lies at %d,%d\n", Now(), x_, y_);
        const auto gone = [&] { return Drawn_For(q.thing) == 0 || !Walk_Scene() || Nearest_Enemy() != -1; };
        if (mouse_only_) {
            Click();
            for (int t = 0; t < 3000 && !gone(); t += 50) Wait(50);
        } else {
            Key(Key_Code('W'), true);
            walking_key_ = true;
            // Held at least as long as a press of a key lasts, even when the step onto it is short.
            for (int t = 0; t < 2500 && (t < 150 || !gone()); t += 50) Wait(50);
            Stop_Walking();
        }
        return true;
    }
    drops_looked_until_ = Now() + 4000;
    return false;
}

// A way whose caption holds `caption`, near him toward `angle`: the pointer over each picture
// of the ground round him, the nearest that way first, until the caption shows under it.
bool Person::Probe_For(const std::string& caption, double angle, int& x, int& y) {
    // Mouse and Keyboard: W let go while the pointer looks round (the soldier walks where it
    // points).
    Stop_Walking();
    const Seen* me = Soldier();
    if (!me) return false;
    const int mx = me->cx, my = me->bottom;
    struct Spot {
        int x, y, w;
        double cost;
    };
    std::vector<Spot> spots;
    for (const Quad& q : Quads()) {
        if (q.layer != Layer::Map || Figure_Picture(q.picture)) continue;
        const int w = q.box.x1 - q.box.x0, h = q.box.y1 - q.box.y0;
        if (w < 8 || h < 8 || w * h > kWidth * kHeight / 6) continue;
        const int cx = q.box.Cx(), cy = q.box.Cy();
        if (cx < 24 || cy < 24 || cx > kWidth - 24 || cy > kHeight - 24 || Hud_At(cx, cy)) continue;
        const int d = Distance(cx, cy, mx, my);
        if (d > 560 || d < 20) continue;
        const double turn = Turn_Between(std::atan2(cy - my, cx - mx), angle);
        if (turn > 1.4) continue;
        spots.push_back(Spot{cx, cy, std::min(w, h), turn * 200.0 + d});
    }
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.cost < b.cost; });
    if (spots.size() > 10) spots.resize(10);
    if (Noted()) {
        std::string list;
        for (const Spot& s : spots) list.append(" ").append(std::to_string(s.x)).append(",").append(std::to_string(s.y));
        std::fprintf(stderr, "[person] t=%d probes for \"%s\" toward %.2f from %d,%d:%s\n", Now(), caption.c_str(), angle, mx, my, list.c_str());
    }
    for (const Spot& s : spots) {
        const std::vector<std::string> before = Texts();
        Glide_To(s.x, s.y, s.w);
        Wait(150);
        // Another way's name come up under the pointer: a way he does not mean.
        if (!Shows_Text(caption) && Caption_Under_Pointer(before)) Note_Way_Not_Meant(x_, y_);
        if (Shows_Text(caption)) {
            if (Noted()) std::fprintf(stderr, "[person] t=%d \"%s\" shows at %d,%d\n", Now(), caption.c_str(), x_, y_);
            x = x_, y = y_;
            return true;
        }
        if (!Walk_Scene() || Nearest_Enemy() != -1) return false;
    }
    return false;
}

// Through the way at (x, y), its caption showing there: Mouse Only a click on it (he walks
// there and through), Mouse and Keyboard the pointer on it and W held. True once the place
// has gone from the screen.
bool Person::Take_Way(const std::string& caption, int x, int y, int ms) {
    Stop_Walking();
    Glide_To(x, y, 20);
    Wait(React());
    if (!Shows_Text(caption)) return false;
    if (mouse_only_) {
        Click();
    } else {
        Key(Key_Code('W'), true);
        walking_key_ = true;
    }
    // A way close by is made for under fire: a man who comes into sight stops him only while
    // the way is still a good few steps off.
    const Seen* me = Soldier();
    const bool close = me && Distance(x, y, me->cx, me->bottom) < 360;
    for (int t = 0; t < ms; t += 50) {
        if (!Walk_Scene()) break;
        if (!close && Nearest_Enemy() != -1) {
            Wait(React()); // a man come into sight: he stops as he takes him in
            break;
        }
        Wait(50);
    }
    Stop_Walking();
    return !Walk_Scene();
}

// Off a page of ways he came to by mistake (a hatch walked over, the pause page): the pointer
// over each of the page's pictures until a caption holding `way_out` (or the pause page's
// Return to game) shows, and a click there; where that
// leaves him on a page still (another picture of the same name), the next such picture. False
// at once where a picture's caption offers to skip (the page after a fall).
bool Person::Leave_Page(const std::string& way_out, int ms) {
    const int until = Now() + ms;
    std::vector<std::pair<int, int>> tried;
    while (Now() < until && !Walk_Scene()) {
        bool clicked = false;
        for (const Quad& q : Quads()) {
            if (Now() >= until || Walk_Scene()) break;
            if (q.layer != Layer::Map) continue;
            const int w = q.box.x1 - q.box.x0, h = q.box.y1 - q.box.y0;
            if (w < 12 || h < 12 || w * h > kWidth * kHeight / 4) continue;
            const int cx = std::clamp(q.box.Cx(), 2, kWidth - 3), cy = std::clamp(q.box.Cy(), 2, kHeight - 3);
            if (std::any_of(tried.begin(), tried.end(), [&](const auto& t) { return Distance(t.first, t.second, cx, cy) < 12; }))
                continue;
            Glide_To(cx, cy, std::min(w, h));
            Wait(150);
            if (Noted()) {
                std::string words;
                for (const std::string& t : Texts()) words.append(" [").append(t).append("]");
                std::fprintf(stderr, "[person] t=%d on the page at %d,%d:%s\n", Now(), cx, cy, words.c_str());
            }
            if (Shows_Text("Skip")) return false; // the page after a fall, not a page of ways
            // The way back, or back to the game (the pause page).
            const auto back = [&] { return Shows_Text(way_out) || Shows_Text("Return^to_game"); };
            if (!back()) continue;
            // The caption of what the pointer rests on stays while it rests there.
            Wait(React() + 400);
            if (!back()) continue;
            if (Noted()) std::fprintf(stderr, "[person] t=%d leaves the page at %d,%d\n", Now(), cx, cy);
            Click();
            tried.push_back({cx, cy});
            clicked = true;
            for (int t = 0; t < 6000 && !Walk_Scene(); t += 100) Wait(100);
            break;
        }
        if (!clicked) Wait(200);
    }
    return Walk_Scene();
}

Person::Outcome Person::Clear_Places(const std::string& way_in, const std::string& way_out, const std::string& act,
                                     const std::function<bool()>& done, int ms) {
    const int until = Now() + ms;
    std::vector<std::pair<double, double>> place_spots; // where he stood on coming into each place
    std::string place = "outside";                     // where he is, by name
    bool arrived = false;                              // his coming in noted
    double in_x = 0.0, in_y = 0.0;                     // on the radar
    int no_way_since = -1, wandering_since = -1, changed_since = -1, switched_at = -100000, tried_guns = 0;
    bool after_fall = false, took_way = false;
    // Outside, the way he has come on the radar, and where he last made headway and when: held
    // up there long, he goes back a stretch of it and tries again from there.
    std::vector<std::pair<double, double>> way_come;
    double headway_x = -1e9, headway_y = -1e9;
    int headway_at = -1, going_back = 0, held_ups = 0, homing = 0;
    int near_mark_at = -100000; // when the blinking mark last showed close by
    double door_x = -1e9, door_y = -1e9; // where he last stood outside, on the radar
    // Outside, his mark leapt across the radar with no way taken (a door he walked into on his
    // way): he goes back out, and keeps clear of where he stood then from there on.
    int arrivals_at = -1;
    bool astray = false;
    std::vector<std::pair<double, double>> doors_not_meant;
    std::vector<double> ways_from_doors; // the way he stepped off each when he came out
    int still_at = Now(), still_steps = 0; // the clock seen standing (the game has ended)
    while (Now() < until) {
        if (done()) {
            Stop_Walking();
            return Outcome::Done;
        }
        if (Now() != still_at) {
            still_at = Now(), still_steps = 0;
        } else if (++still_steps > 5000) {
            if (trace_)
                trace_("the game stands still (life shown " + std::to_string(Life_Shown()) + ", walk " +
                       std::to_string((int)Walk_Scene()) + ", pointer look " + std::to_string(Pointer_Look()) + ")");
            return Outcome::Out_Of_Time;
        }
        ++step_;
        if (!Walk_Scene()) {
            Stop_Walking();
            // Another place coming in, or a short scene between: the fight's screen back soon.
            for (int t = 0; t < 8000 && !Walk_Scene() && !done(); t += 100) Wait(100);
            // A page of ways (a hatch walked over by mistake), where his life bar was not drawn
            // empty as the screen went: back by the way he came from. A fall otherwise.
            const bool page = !Walk_Scene() && life_seen_ > 0.01f && Leave_Page(way_out, 20000);
            if (page) {
                if (Noted()) std::fprintf(stderr, "[person] t=%d a page of ways: back\n", Now());
            } else if (!Walk_Scene() && !done()) {
                after_fall = true, astray = false;
                way_come.clear(); // up again where the mission starts
                if (!Fell_And_Goes_On(place)) return Outcome::Gave_Up;
                // The death page may have gone on by itself to the tent: Cycle to Last mission there.
                if (!Up_After_Fall() && !(Press_Captioned("Last_mission", 20000) &&
                                          [&] {
                                              for (int t = 0; t < 20000 && !Walk_Scene(); t += 100) Wait(100);
                                              return Walk_Scene();
                                          }())) {
                    if (trace_) trace_("no way back into " + place + " (" + act + ")");
                    return Outcome::Gave_Up;
                }
            }
            for (int t = 0; t < 30000 && !Walk_Scene() && !done(); t += 100) Wait(100);
            Wait(React());
            life_seen_ = Life_Shown();
            arrived = false;
            known_.clear();
            down_.clear(), shots_at_.clear(), unoffered_.clear(), bar_seen_.clear();
            soldier_ = -1, own_at_ = -1, scale_looked_ = -1, scale_things_.clear(), scale_own_.clear();
            scale_ = 0.0; // each place's radar has a scale of its own
            continue;
        }
        life_seen_ = Life_Shown();
        Remember_Men();
        Learn_Scale();
        const int count = Counter_Shown();
        const int arrivals_now = Arrivals();
        if (arrived && arrivals_at >= 0 && arrivals_now != arrivals_at && count < 0 && !took_way &&
            place.rfind("outside", 0) == 0) {
            // Another place where the radar shows none of the marks the beach showed, for a
            // moment (they blink): one he did not mean.
            Stop_Walking();
            bool marks_shown = false;
            for (int t = 0; t < 800 && !marks_shown; t += 50) {
                Wait(50);
                for (const Mark& m : Radar_Marks()) marks_shown = marks_shown || m.colour != 4;
            }
            if (!marks_shown) {
                if (Noted()) std::fprintf(stderr, "[person] t=%d the wrong place: back\n", Now());
                astray = true;
            }
        }
        arrivals_at = arrivals_now;
        if (astray) {
            // Out by the way he came in; where he comes out is the door to keep clear of.
            Wait(React());
            if (Out_By_Caption(20000)) {
                astray = false;
                doors_not_meant.push_back({mark_x_ - 8.0, mark_y_ + 8.0});
                ways_from_doors.push_back(last_angle_);
                if (Noted()) std::fprintf(stderr, "[person] t=%d out again: clear of %d,%d\n", Now(), mark_x_ - 8, mark_y_ + 8);
            } else if (Walk_Scene()) {
                Walk_Toward(last_angle_ + kPi);
            }
            arrivals_at = Arrivals();
            continue;
        }
        if (!arrived) {
            double ax = 0.0, ay = 0.0;
            arrived = Own_Mark(ax, ay);
            // Back in the place he was in with no way taken nor a fall between (a short scene
            // came between): the same place, its way in, his trail and its way out kept.
            const bool same_place = arrived && count >= 0 && !took_way && !after_fall && place.rfind("place ", 0) == 0;
            if (same_place) {
                if (Noted()) std::fprintf(stderr, "[person] t=%d back in %s\n", Now(), place.c_str());
            } else if (count >= 0 && arrived) {
                in_x = ax, in_y = ay;
                // A place of its own: named by where outside he went in (places alike inside
                // show alike on their radar), else by where he came in.
                const std::pair<double, double> key = door_x > -1e8 ? std::make_pair(door_x, door_y) : std::make_pair(in_x, in_y);
                size_t k = 0;
                while (k < place_spots.size() &&
                       std::hypot(place_spots[k].first - key.first, place_spots[k].second - key.second) > 10.0)
                    ++k;
                if (k == place_spots.size()) place_spots.push_back(key);
                // Back from the tent inside a place: the one he fell in.
                if (!(after_fall && place.rfind("place ", 0) == 0)) place = "place " + std::to_string(k + 1) + " of " + act;
                // Where the way out is, looked for round him as he comes in.
                trail_.assign(1, {in_x, in_y});
                out_known_ = false;
                int wx = 0, wy = 0;
                for (double a : {kPi / 2, 0.0, kPi, -kPi / 2}) {
                    const Seen* me = Soldier();
                    if (out_known_ || !me || Nearest_Enemy() != -1) break;
                    const int feet_x = me->cx, feet_y = me->bottom;
                    if (Probe_For(way_out, a, wx, wy)) {
                        out_known_ = true;
                        out_dx_ = wx - feet_x, out_dy_ = wy - feet_y;
                    }
                }
            } else if (arrived) {
                place = "outside (" + act + ")";
            }
            if (arrived) after_fall = false, took_way = false, homing = 0, headway_at = -1, going_back = 0;
            if (arrived && count >= 0) held_ups = 0;
            // The gun in hand on coming into a place (the number keys): the shotgun, inside and
            // out, as the men outside come on close too and it fells a man in fewer shots.
            if (arrived) {
                Wait(React());
                Press_Key(Key_Code('2'), 120);
                Wait(600);
                // Come out (after a fall) at a door he once walked into by mistake: off it the
                // way he stepped off it then, before he heads on.
                double dx = 0.0, dy = 0.0;
                for (size_t d = 0; count < 0 && d < doors_not_meant.size() && Own_Mark(dx, dy); ++d)
                    if (std::hypot(doors_not_meant[d].first - dx, doors_not_meant[d].second - dy) < 3.0) {
                        if (Noted()) std::fprintf(stderr, "[person] t=%d at the door he walked into: off it\n", Now());
                        last_angle_ = ways_from_doors[d];
                        Walk_Toward(ways_from_doors[d]);
                        Walk_Toward(ways_from_doors[d]);
                        Stop_Walking();
                        break;
                    }
            }
            if (Noted()) {
                std::string texts;
                for (const Text& t : Texts_Placed())
                    texts.append(" [").append(t.words).append(" @").append(std::to_string(t.x)).append(",")
                        .append(std::to_string(t.y)).append("]");
                std::fprintf(stderr, "[person] t=%d in %s, counter %d, texts%s\n", Now(), place.c_str(), count, texts.c_str());
            }
        }
        // The counter come or gone without the screen going dark between, for a while, the
        // radar drawn: another place all the same (as he falls the radar and the counter go
        // together, and he is where he was).
        double rx = 0.0, ry = 0.0;
        if (arrived && Own_Mark(rx, ry) && (count >= 0) != (place.rfind("place ", 0) == 0)) {
            if (changed_since < 0) changed_since = Now();
            if (Now() - changed_since > 1500) {
                arrived = false;
                changed_since = -1;
                continue;
            }
        } else {
            changed_since = -1;
        }
        if (count >= 0 && arrived) {
            double tx = 0.0, ty = 0.0;
            const double spacing = std::max(2.0, 110.0 * (scale_ > 0.0 ? scale_ : kScaleGuess));
            if (Own_Mark(tx, ty) &&
                (trail_.empty() || std::hypot(trail_.back().first - tx, trail_.back().second - ty) >= spacing))
                trail_.push_back({tx, ty});
        }
        // The rounds at the foot on the right gone to 0: another gun taken out, the pistol first
        // (the number keys, as the walkthrough says), then the rifle.
        if (const int rounds = Rounds_Shown(); rounds == 0 && Now() - switched_at > 4000) {
            Stop_Walking();
            const char gun = tried_guns++ % 2 == 0 ? '1' : '5';
            if (Noted()) std::fprintf(stderr, "[person] t=%d no rounds left: takes out gun %c\n", Now(), gun);
            Wait(React());
            Press_Key(Key_Code(gun), 120);
            Wait(600);
            switched_at = Now();
            continue;
        }
        if (Fight_Step()) continue;
        if (Life_Shown() >= 0.0f && Life_Shown() < 0.8f && Pick_Up_Drops()) continue;
        if (since_reload_ >= 4) {
            Stop_Walking();
            Click(false);
            Wait(900);
            since_reload_ = 0;
            continue;
        }
        double ox = 0.0, oy = 0.0;
        Own_Mark(ox, oy);
        const double k = scale_ > 0.0 ? scale_ : kScaleGuess;
        double angle = 0.0;
        if (count > 0) {
            // Men still inside: where he saw one last, else the radar's nearest red dot, else
            // round the place.
            if (Nearest_Known(angle) || Nearest_Red_Dot(angle)) {
                wandering_since = -1;
                Walk_Toward(angle);
            } else {
                if (wandering_since < 0) wandering_since = Now();
                Walk_Toward(last_angle_ + ((Now() - wandering_since) / 3000 % 2 ? 1.6 : -1.6));
            }
            continue;
        }
        if (count == 0) {
            // The place cleared: back the way he came (his trail on the radar) to where he came
            // in, and out where the way out showed then.
            // A point of it is reached within a step (about a hundred pixels of the view), or
            // passed when the one before it is nearer.
            const double reach = std::max(2.0, 110.0 * k);
            while (trail_.size() > 1 &&
                   (std::hypot(trail_.back().first - ox, trail_.back().second - oy) < reach ||
                    std::hypot(trail_[trail_.size() - 2].first - ox, trail_[trail_.size() - 2].second - oy) <
                        std::hypot(trail_.back().first - ox, trail_.back().second - oy)))
                trail_.pop_back();
            if (Noted())
                std::fprintf(stderr, "[person] t=%d cleared: %zu steps of his trail back, at %.0f,%.0f\n", Now(),
                             trail_.size(), ox, oy);
            if (trail_.size() > 1) {
                Walk_Toward(std::atan2(trail_.back().second - oy, trail_.back().first - ox));
                continue;
            }
            // The last of it onto the very spot where he came in (a radar pixel or two), where
            // the way out lies as it did then: a few steps at most.
            if (std::hypot(in_x - ox, in_y - oy) > 1.5 && homing < 8) {
                ++homing;
                Walk_Toward(std::atan2(in_y - oy, in_x - ox));
                continue;
            }
            Stop_Walking();
            int x = 0, y = 0;
            if (const Seen* me = Soldier(); me && out_known_) {
                x = me->cx + out_dx_ + (int)std::lround((in_x - ox) / k);
                y = me->bottom + out_dy_ + (int)std::lround((in_y - oy) / k);
                Glide_To(x, y, 20);
                Wait(React());
                if (Shows_Text(way_out) && Take_Way(way_out, x_, y_, 8000)) {
                    took_way = true;
                    continue;
                }
            }
            const double back = std::atan2(in_y - oy, in_x - ox);
            bool found = false;
            for (double a : {back, back + kPi / 2, back + kPi, back - kPi / 2})
                if (!found && Probe_For(way_out, a, x, y)) found = true;
            if (found) took_way = Take_Way(way_out, x, y, 8000);
            else Walk_Toward(back);
            continue;
        }
        // Outside: the way he has come, a point every few radar pixels; held up in one spot
        // for long on his way to a far mark (a wall, the water), back along it a stretch
        // before he heads on again.
        double far_mark = 1e9;
        if (const std::vector<Mark> marks = Radar_Marks(); marks.size() > 1)
            for (size_t m = 0; m + 1 < marks.size(); ++m)
                far_mark = std::min(far_mark, std::hypot(marks[m].x - ox, marks[m].y - oy) / k);
        if (far_mark < 650.0) headway_at = Now();
        if (arrived && (ox != 0.0 || oy != 0.0)) door_x = ox, door_y = oy;
        if (arrived) {
            if (going_back == 0 && (way_come.empty() || std::hypot(way_come.back().first - ox, way_come.back().second - oy) >= 3.0))
                way_come.push_back({ox, oy});
            if (headway_at < 0 || std::hypot(headway_x - ox, headway_y - oy) >= 6.0)
                headway_x = ox, headway_y = oy, headway_at = Now();
            if (going_back > 0 && Now() - headway_at > 10000) {
                going_back = 0; // held up going back too: on from here
                headway_at = Now();
            } else if (going_back == 0 && Now() - headway_at > 10000 && way_come.size() > 2) {
                going_back = 8 * ++held_ups; // further back each time he is held up again
                headway_at = Now();
                if (Noted()) std::fprintf(stderr, "[person] t=%d held up at %.0f,%.0f: back the way he came\n", Now(), ox, oy);
            }
            while (going_back > 0 && way_come.size() > 1 &&
                   std::hypot(way_come.back().first - ox, way_come.back().second - oy) < 2.0)
                way_come.pop_back(), --going_back;
            if (going_back > 0 && way_come.size() > 1) {
                Walk_Toward(std::atan2(way_come.back().second - oy, way_come.back().first - ox));
                continue;
            }
            going_back = 0;
        }
        // Outside: toward the radar's blinking mark (a place still held) and in where the way
        // in's caption shows near it. Near it, the mark and his own icon overlap on the radar:
        // the way to it is told from where he stands (his icon's tip), as the mark blinks on
        // or, for a moment, off.
        const std::vector<Mark> marks = Radar_Marks();
        double mark_far = 1e9;
        for (size_t m = 0; m + 1 < marks.size(); ++m)
            mark_far = std::min(mark_far, std::hypot(marks[m].x - ox, marks[m].y - oy) / k);
        if (mark_far < 650.0) near_mark_at = Now();
        if (mark_far >= 650.0 && Now() - near_mark_at < 3000) {
            Stop_Walking();
            Wait(100); // the mark blinked off close by: it shows again in a moment
            continue;
        }
        if (mark_far >= 650.0 && !Way_To_Go(angle)) {
            if (no_way_since < 0) no_way_since = Now();
            if (Noted() && (Now() - no_way_since) % 5000 < 200)
                std::fprintf(stderr, "[person] t=%d outside: no way shown\n", Now());
            Stop_Walking();
            Wait(200);
            continue;
        }
        no_way_since = -1;
        if (Noted()) {
            std::string list;
            for (const Mark& m : marks)
                list.append(" ").append(std::to_string(m.x)).append(",").append(std::to_string(m.y)).append("/").append(std::to_string(m.colour));
            std::fprintf(stderr, "[person] t=%d outside: the mark %.0f px off, scale %.4f, marks%s, own %.0f,%.0f\n", Now(), mark_far, scale_, list.c_str(), ox, oy);
        }
        if (mark_far < 650.0) {
            double to_mark = angle;
            for (size_t m = 0; m + 1 < marks.size(); ++m)
                if (std::hypot(marks[m].x - ox, marks[m].y - oy) / k <= mark_far + 1.0)
                    to_mark = std::atan2(marks[m].y - oy, marks[m].x - ox);
            int x = 0, y = 0;
            if (Probe_For(way_in, to_mark, x, y)) {
                took_way = Take_Way(way_in, x, y, 10000);
                continue;
            }
            // Close by and no way in that way: the place's door is on another side of it; the
            // pointer round the sides too.
            if (mark_far < 420.0 && Nearest_Enemy() == -1 &&
                (Probe_For(way_in, to_mark + kPi / 2, x, y) || Probe_For(way_in, to_mark - kPi / 2, x, y))) {
                took_way = Take_Way(way_in, x, y, 10000);
                continue;
            }
            Walk_Toward(Clear_Of(doors_not_meant, to_mark, ox, oy, k));
            continue;
        }
        Walk_Toward(Clear_Of(doors_not_meant, angle, ox, oy, k));
    }
    Stop_Walking();
    return Outcome::Out_Of_Time;
}

} // namespace person
