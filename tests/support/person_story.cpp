// The person's story abilities (see person.h): pages read and pressed, people talked to,
// the tent, walks by the arrow and by the ground he remembers, the training's range. Like
// the rest of the person, nothing of the game but what perception.h shows.
#include "support/person.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace person {

using namespace perception;

namespace {

bool Noted() { return std::getenv("STORY_TRACE") != nullptr; }

int Distance(int ax, int ay, int bx, int by) { return (int)std::lround(std::hypot(ax - bx, ay - by)); }

bool Holds(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The pointer's looks that offer a person or a thing to use: the gold hand (on its light disc
// too, and over a figure), but not the pick-up hand.
bool Use_Look(int look) { return look >= 2 && look <= 5; }

// A target of the range as the pointer offers a shot at it: the sights (Mouse and Keyboard,
// the gold hand over its body as well).
bool Target_Look(int look) { return look == 9 || look == 10; }

constexpr double kPi = 3.14159265358979;

} // namespace

// ---- Pages ----

bool Person::Picture_Shown(const std::string& name, Seen& out, int nth) {
    std::vector<Seen> found;
    for (const Quad& q : Quads()) {
        if (q.layer == Layer::Hud || !Holds(q.picture, name)) continue;
        if (q.box.x1 < 0 || q.box.y1 < 0 || q.box.x0 > kWidth || q.box.y0 > kHeight) continue;
        Seen s;
        s.thing = q.thing;
        s.picture = q.picture;
        long sx = 0, sy = 0;
        for (auto [x, y] : Shown_Pixels(q, 4)) {
            if (x < 2 || y < 2 || x > kWidth - 3 || y > kHeight - 3) continue;
            if (s.pixels == 0) s.left = s.right = x, s.top = s.bottom = y;
            s.left = std::min(s.left, x), s.right = std::max(s.right, x);
            s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y);
            sx += x, sy += y, ++s.pixels;
            s.shown.push_back({x, y});
        }
        if (s.pixels < 6) continue;
        s.cx = (int)(sx / s.pixels), s.cy = (int)(sy / s.pixels);
        found.push_back(std::move(s));
    }
    std::sort(found.begin(), found.end(), [](const Seen& a, const Seen& b) {
        return a.top / 8 != b.top / 8 ? a.top < b.top : a.left < b.left;
    });
    if (nth < 0 || nth >= (int)found.size()) return false;
    out = found[(size_t)nth];
    return true;
}

bool Person::Wait_For(const std::string& name, int ms) {
    Seen s;
    for (const int until = Now() + ms; Now() < until; Wait(20)) {
        Read_Texts();
        if (Picture_Shown(name, s) && Drawn_For(s.thing) >= limits_.least_shown_ms) return true;
    }
    return false;
}

bool Person::Press(const std::string& name, int ms, int nth) {
    Seen s;
    int still_since = -1, was_x = -1000, was_y = -1000;
    for (const int until = Now() + ms; Now() < until; Wait(20)) {
        Read_Texts();
        if (!Picture_Shown(name, s, nth)) {
            still_since = -1;
            continue;
        }
        // A button that slides (a page gliding in) is waited for until it stands.
        if (std::abs(s.cx - was_x) + std::abs(s.cy - was_y) > 2 || still_since < 0) {
            still_since = Now(), was_x = s.cx, was_y = s.cy;
            continue;
        }
        if (Now() - still_since < 200) continue;
        // Seen when it came to rest: his reaction from then, the pointer onto it.
        const int wait = React() - (Now() - still_since);
        if (wait > 0) Wait(wait);
        if (!Picture_Shown(name, s, nth) || std::abs(s.cx - was_x) + std::abs(s.cy - was_y) > 2) {
            still_since = -1;
            continue;
        }
        // Onto the middle of what shows of it: a page's button is a wide mark, aimed at
        // within its middle part.
        std::normal_distribution<double> scatter(0.0, 2.0);
        const int x = s.cx + (int)std::lround(scatter(random_)), y = s.cy + (int)std::lround(scatter(random_));
        Glide_To(x, y, std::min(s.right - s.left, s.bottom - s.top) + 4);
        if (Noted()) std::fprintf(stderr, "[person] t=%d presses %s at %d,%d\n", Now(), s.picture.c_str(), x_, y_);
        Click();
        return true;
    }
    if (Noted()) std::fprintf(stderr, "[person] t=%d no %s in sight\n", Now(), name.c_str());
    return false;
}

void Person::Type(const std::string& letters) {
    Wait(React());
    std::uniform_int_distribution<int> between(140, 260);
    for (char c : letters) {
        const char k = c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
        Press_Key(Key_Code(k), 110);
        Wait(between(random_));
    }
}

void Person::Tap(int vk) {
    Wait(React());
    Press_Key(vk, 120);
}

// What the screen says, remembered as it is drawn (a person reads what shows while he waits).
void Person::Read_Texts() {
    for (const std::string& t : Texts())
        if (texts_read_.empty() || std::find(texts_read_.end() - std::min<size_t>(texts_read_.size(), 40),
                                             texts_read_.end(), t) == texts_read_.end()) {
            texts_read_.push_back(t);
            if (Noted()) std::fprintf(stderr, "[person] t=%d reads \"%s\"\n", Now(), t.c_str());
            if (texts_read_.size() > 400) texts_read_.erase(texts_read_.begin(), texts_read_.begin() + 200);
        }
}

bool Person::Saw_Text(const std::string& words) const {
    for (const std::string& t : texts_read_)
        if (Holds(t, words)) return true;
    return false;
}

bool Person::Wait_Watching(int ms, const std::function<bool()>& stop) {
    for (const int until = Now() + ms; Now() < until; Wait(20)) {
        Read_Texts();
        if (stop && stop()) return true;
    }
    return stop && stop();
}

std::vector<std::string> Person::Converse(std::vector<bool> answers, int ms) {
    std::vector<std::string> lines;
    std::vector<std::string> last;
    Seen s;
    const auto talk_up = [&] { return Picture_Shown("btn_skip_text", s) || Picture_Shown("btn_accept", s); };
    // The page comes in.
    Wait_Watching(4000, talk_up);
    int gone_since = -1;
    for (const int until = Now() + ms; Now() < until;) {
        Read_Texts();
        if (!talk_up()) {
            // The page closes (or was never one): a moment's look to be sure.
            if (gone_since < 0) gone_since = Now();
            if (Now() - gone_since > 1500 || On_Foot()) break;
            Wait(50);
            continue;
        }
        gone_since = -1;
        if (Picture_Shown("btn_accept", s) && Drawn_For(s.thing) > 0) {
            const bool yes = answers.empty() ? true : answers.front();
            if (!answers.empty()) answers.erase(answers.begin());
            if (Noted()) std::fprintf(stderr, "[person] t=%d answers %s\n", Now(), yes ? "Accept" : "Decline");
            Wait(React() + 600); // the question read
            Press(yes ? "btn_accept" : "btn_decline", 3000);
            Wait(400);
            continue;
        }
        const std::vector<std::string> now = Texts();
        if (now.empty() || now == last) {
            Wait(50);
            continue;
        }
        last = now;
        size_t letters = 0;
        for (const std::string& t : now) {
            lines.push_back(t);
            letters += t.size();
        }
        // Read at a person's pace, then on by Skip text.
        Wait(React() + (int)std::min<size_t>(2500, 35 * letters));
        if (Texts() == last) Press("btn_skip_text", 2000);
        Wait(100);
    }
    return lines;
}

bool Person::Through_Pages(int ms) {
    Seen s;
    for (const int until = Now() + ms; Now() < until;) {
        Read_Texts();
        if (On_Foot()) {
            Wait(300); // the view settles
            Arrivals(); // where the radar shows him now (a page may have set him elsewhere)
            return true;
        }
        bool pressed = false;
        for (const char* button : {"btn_fight", "intro/skip", "btn_skip_scene", "btn_skip_text", "btn_skip"})
            if (Picture_Shown(button, s) && Drawn_For(s.thing) >= 400) {
                // A page is read a moment before it is left.
                Wait(React() + 300);
                pressed = Press(button, 1500);
                Wait(300);
                break;
            }
        if (!pressed) Wait(100);
    }
    return On_Foot();
}

// ---- Walking ----

// A few steps one way (an angle on the screen): Mouse Only, a click on the ground that way;
// Mouse and Keyboard, the pointer out that way and W held a moment. The spot stays on the
// screen and off the HUD (nearer where the view ends at the map's edge); one where a caption
// shows (a way out he does not mean) or the hand offers something is passed over for one a
// little aside. Where the radar's mark of him has not moved for a few steps, something
// stands in the way: a few steps aside, one way and then the other. False when no spot that
// way would do (he stands still a moment).
bool Person::Step_Toward(double angle, double scale) {
    const std::vector<Mark> marks = Radar_Marks();
    if (!marks.empty()) {
        const Mark& own = marks.back();
        if (std::abs(own.x - own_x_) + std::abs(own.y - own_y_) >= 2 || own_at_ < 0)
            own_x_ = own.x, own_y_ = own.y, own_at_ = Now();
    }
    // Stuck: aside (square to the way), one way and then, stuck again, the other for longer,
    // as a person feels his way round a wall; moving freely again, the next detour starts short.
    if (own_at_ >= 0 && Now() - own_at_ > 2000 && Now() >= detour_until_) {
        std::uniform_int_distribution<int> coin(0, 1);
        detour_side_ = detour_side_ != 0 ? -detour_side_ : aside_first_ != 0 ? aside_first_ : (coin(random_) ? 1 : -1);
        detour_ms_ = detour_ms_ == 0 ? 1500 : std::min(8000, detour_ms_ * 2);
        detour_until_ = Now() + detour_ms_;
        own_at_ = Now();
        if (Noted()) std::fprintf(stderr, "[person] t=%d stuck: aside %d for %d ms\n", Now(), detour_side_, detour_ms_);
    } else if (Now() >= detour_until_ && Now() - own_at_ < 600 && Now() - detour_until_ > 6000) {
        detour_ms_ = 0, detour_side_ = 0;
    }
    if (Now() < detour_until_) angle += detour_side_ * kPi / 2;
    const double reach = (mouse_only_ ? 190.0 : 150.0) * scale;
    const std::pair<double, double> tries[] = {{0.0, 1.0}, {0.0, 0.6}, {0.35, 1.0}, {-0.35, 1.0}, {0.0, 0.35},
                                               {0.7, 0.8}, {-0.7, 0.8}, {1.2, 0.6}, {-1.2, 0.6}};
    Stop_Walking();
    const Seen* me = Soldier();
    const int mx = me ? me->cx : kWidth / 2, my = me ? me->bottom - 6 : kHeight / 2;
    for (const auto& [turn, part] : tries) {
        const int tx = mx + (int)std::lround(std::cos(angle + turn) * reach * part);
        const int ty = my + (int)std::lround(std::sin(angle + turn) * reach * part);
        if (tx < 24 || ty < 24 || tx > kWidth - 24 || ty > kHeight - 24 || Hud_At(tx, ty)) continue;
        const std::vector<std::string> before = Texts();
        Glide_To(tx, ty, 40);
        if (Hud_At(x_, y_)) continue;
        Wait(120);
        const int look = Pointer_Look();
        if ((!Texts().empty() && Texts() != before) || (look >= 2 && look <= 6)) {
            if (Noted()) std::fprintf(stderr, "[person] t=%d something offered ahead (look %d): not there\n", Now(), look);
            continue;
        }
        if (mouse_only_) {
            if (look != 1 && look != 7) {
                if (Noted()) std::fprintf(stderr, "[person] t=%d no walk look at %d,%d (look %d)\n", Now(), x_, y_, look);
                continue;
            }
            Click();
            Wait(500);
        } else {
            Key(Key_Code('W'), true);
            walking_key_ = true;
            Wait(400);
        }
        if (Noted()) std::fprintf(stderr, "[person] t=%d steps toward %d,%d\n", Now(), tx, ty);
        last_angle_ = angle;
        return true;
    }
    Wait(200);
    return false;
}

int Person::Arrivals() {
    const std::vector<Mark> marks = Radar_Marks();
    if (marks.empty()) return arrivals_;
    const Mark& own = marks.back();
    // His mark leaps across the radar: he came into another place (or out of a tent).
    if (mark_x_ >= 0 && std::abs(own.x - mark_x_) + std::abs(own.y - mark_y_) > 12) {
        ++arrivals_;
        if (Noted()) std::fprintf(stderr, "[person] t=%d arrives (the radar's mark from %d,%d to %d,%d)\n", Now(), mark_x_, mark_y_, own.x, own.y);
    }
    mark_x_ = own.x, mark_y_ = own.y;
    return arrivals_;
}

bool Person::Note_Ground(int& x, int& y) {
    const int before = arrivals_;
    if (Arrivals() != before || mark_x_ < 0) return false;
    x = mark_x_, y = mark_y_;
    if (!place_.empty()) ground_[place_].insert({x, y});
    return true;
}

void Person::Remember_Spot(const std::string& name) {
    Arrivals();
    const int x = mark_x_, y = mark_y_;
    if (x >= 0) ground_[place_].insert({x, y}), spots_[place_][name] = {x, y};
    if (Noted()) std::fprintf(stderr, "[person] t=%d remembers %s in %s at %d,%d\n", Now(), name.c_str(), place_.c_str(), x, y);
}

bool Person::Walk_Way(double angle, const std::function<bool()>& stop, int ms) {
    for (const int until = Now() + ms; Now() < until;) {
        Read_Texts();
        if (stop()) break;
        if (!On_Foot()) {
            Stop_Walking();
            Wait(100);
            continue;
        }
        int x = 0, y = 0;
        Note_Ground(x, y);
        if (Noted()) std::fprintf(stderr, "[person] t=%d walks at %.2f from %d,%d on the radar\n", Now(), angle, x, y);
        Step_Toward(angle);
    }
    Stop_Walking();
    return stop();
}

bool Person::Walk_Lane(const std::string& gate, int half_width, const std::function<bool()>& stop, int ms) {
    const auto spot = spots_[place_].find(gate);
    if (spot == spots_[place_].end()) return false;
    const auto [gx, gy] = spot->second;
    // A fresh walk: nothing has stood in his way yet (a page read before it is no wall).
    const auto fresh = [&] { own_at_ = -1, detour_until_ = -1, detour_side_ = 0, detour_ms_ = 0; };
    fresh();
    for (const int until = Now() + ms; Now() < until;) {
        Read_Texts();
        if (stop()) break;
        if (!On_Foot()) {
            Stop_Walking();
            Wait(100);
            continue;
        }
        int x = 0, y = 0;
        if (!Note_Ground(x, y)) {
            Wait(100);
            continue;
        }
        // How far across the lane he stands from its gate's spot (positive to the right, where a
        // step aside of side 1 takes him).
        const int across = x - gx;
        if (std::abs(across) > half_width) {
            if (Noted()) std::fprintf(stderr, "[person] t=%d outside the lane at %d,%d: back to its gate\n", Now(), x, y);
            Stop_Walking();
            aside_first_ = 0;
            Go_To_Spot(gate, stop, std::min(60000, until - Now()));
            fresh();
            continue;
        }
        // A way round that has brought him to the lane's fence ends there.
        if (Now() < detour_until_ && detour_side_ * across >= half_width - 1) detour_until_ = Now();
        aside_first_ = across >= 1 ? -1 : across <= -1 ? 1 : 0;
        // A hurdle across the lane a few steps ahead, before him: round its open end, the side
        // of the lane it leaves free (a hurdle reaches from one fence about halfway across).
        if (const Seen* me = Soldier(); me && Now() >= detour_until_) {
            const int cx = me->cx, feet = me->bottom - 6;
            std::optional<Seen> ahead;
            for (const Seen& h : Look())
                if (Holds(h.picture, "props/hurdle") && h.bottom < feet + 10 && h.bottom > feet - 260 && h.left - 40 < cx &&
                    h.right + 40 > cx && (!ahead || h.bottom > ahead->bottom))
                    ahead = h;
            if (ahead) {
                const double cell = (ahead->right - ahead->left) / double(half_width);
                const double middle = cx - across * cell;
                const bool right = (ahead->left + ahead->right) / 2.0 < middle;
                // Along it until he stands clear of its end by a good step, then up past it.
                const int tx = (int)std::lround(right ? ahead->right + 1.5 * cell : ahead->left - 1.5 * cell);
                if (right ? cx < tx : cx > tx) {
                    if (Noted()) std::fprintf(stderr, "[person] t=%d a hurdle ahead: along it to its %s end\n", Now(), right ? "right" : "left");
                    // Along the ground just below its foot, where the way round runs.
                    const double dy = ahead->bottom + 0.6 * cell - feet, dx = right ? 2.0 * cell : -2.0 * cell;
                    Step_Toward(std::atan2(std::min(0.0, dy), dx), 0.5);
                    continue;
                }
            }
        }
        if (Noted()) std::fprintf(stderr, "[person] t=%d up the lane from %d,%d on the radar\n", Now(), x, y);
        Step_Toward(-kPi / 2);
    }
    aside_first_ = 0;
    Stop_Walking();
    return stop();
}

bool Person::Walk_By_Arrow(const std::function<bool()>& stop, int ms) {
    int quiet = 0;
    for (const int until = Now() + ms; Now() < until;) {
        Read_Texts();
        if (stop()) break;
        if (!On_Foot()) {
            Stop_Walking();
            Wait(100);
            continue;
        }
        int x = 0, y = 0;
        Note_Ground(x, y);
        double angle = 0.0;
        if (Way_To_Go(angle)) {
            quiet = 0;
            Step_Toward(angle);
        } else {
            Stop_Walking();
            Wait(200);
            if (++quiet > 20) break;
        }
    }
    Stop_Walking();
    return stop();
}

// Over the remembered ground: the radar pixels he has stood on, a step apart at most (two
// pixels), searched from where he stands to the spot; each leg toward the remembered pixel a
// few steps on the way.
bool Person::Go_To_Spot(const std::string& name, const std::function<bool()>& stop, int ms) {
    if (spots_[place_].find(name) == spots_[place_].end()) return false;
    bool there = false;
    for (const int until = Now() + ms; Now() < until;) {
        Read_Texts();
        if (stop()) break;
        if (!On_Foot()) {
            Stop_Walking();
            Wait(100);
            continue;
        }
        double angle = 0.0;
        if (!Way_To_Spot(name, angle, there)) {
            Wait(100);
            continue;
        }
        if (there) break;
        Step_Toward(angle);
    }
    Stop_Walking();
    return stop() || there;
}

// The way over the ground he knows, from where the radar shows him to a remembered spot: the
// angle toward the pixel a few steps on. False when he does not know the spot or cannot see
// where he stands; `there` once he stands within a step of it.
bool Person::Way_To_Spot(const std::string& name, double& angle, bool& there) {
    const auto spot = spots_[place_].find(name);
    if (spot == spots_[place_].end()) return false;
    const auto [gx, gy] = spot->second;
    int x = 0, y = 0;
    if (!Note_Ground(x, y)) return false;
    there = Distance(x, y, gx, gy) <= 1;
    if (there) return true;
    const std::set<std::pair<int, int>>& known = ground_[place_];
    std::map<std::pair<int, int>, std::pair<int, int>> from;
    std::deque<std::pair<int, int>> open;
    // From the known pixel nearest where he stands.
    std::pair<int, int> start{x, y};
    int best = 1 << 30;
    for (const auto& p : known)
        if (const int d = Distance(p.first, p.second, x, y); d < best) best = d, start = p;
    from[start] = start;
    open.push_back(start);
    std::pair<int, int> end{-1, -1};
    while (!open.empty()) {
        const auto c = open.front();
        open.pop_front();
        if (Distance(c.first, c.second, gx, gy) <= 1) {
            end = c;
            break;
        }
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const std::pair<int, int> n{c.first + dx, c.second + dy};
                if (!known.count(n) || from.count(n)) continue;
                from[n] = c;
                open.push_back(n);
            }
    }
    std::pair<int, int> to{gx, gy};
    if (end.first >= 0) {
        // A few steps on along the way (the pixel about four on from where he stands).
        std::vector<std::pair<int, int>> way;
        for (auto c = end; c != start; c = from[c]) way.push_back(c);
        std::reverse(way.begin(), way.end());
        int k = 0;
        for (const auto& c : way) {
            to = c;
            if (Distance(c.first, c.second, x, y) >= 4 || ++k > 6) break;
        }
    }
    angle = std::atan2(to.second - y, to.first - x);
    return true;
}

// One line per remembered thing: "ground <place> <x> <y>" or "spot <place> <name> <x> <y>"
// (places and names with '_' for spaces).
namespace {
std::string Word(std::string s) {
    std::replace(s.begin(), s.end(), ' ', '_');
    return s;
}
std::string Unword(std::string s) {
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}
} // namespace

bool Person::Write_Memory(const std::string& file) const {
    std::ofstream out(file);
    for (const auto& [place, pixels] : ground_)
        for (const auto& [x, y] : pixels) out << "ground " << Word(place) << ' ' << x << ' ' << y << '\n';
    for (const auto& [place, spots] : spots_)
        for (const auto& [name, at] : spots)
            out << "spot " << Word(place) << ' ' << Word(name) << ' ' << at.first << ' ' << at.second << '\n';
    return (bool)out;
}

bool Person::Read_Memory(const std::string& file) {
    std::ifstream in(file);
    if (!in) return false;
    std::string kind, place, name;
    int x = 0, y = 0;
    while (in >> kind >> place) {
        if (kind == "ground" && in >> x >> y) ground_[Unword(place)].insert({x, y});
        else if (kind == "spot" && in >> name >> x >> y) spots_[Unword(place)][Unword(name)] = {x, y};
        else return false;
    }
    return true;
}

// ---- People and the tent ----

bool Person::Talk_To_Arrowed(int ms) {
    const auto page = [this] { return !On_Foot(); };
    for (const int until = Now() + ms; Now() < until;) {
        Read_Texts();
        if (page()) {
            Stop_Walking();
            return true;
        }
        int gx = 0, gy = 0;
        Note_Ground(gx, gy);
        int ax = 0, ay = 0;
        if (Arrow(ax, ay)) {
            double angle = std::atan2(ay - kHeight / 2, ax - kWidth / 2);
            Step_Toward(angle);
            continue;
        }
        Stop_Walking();
        // The arrow gone: the one it showed stands near the middle of the view. The people
        // in sight, nearest him first.
        const Seen* me = Soldier();
        const int mx = me ? me->cx : kWidth / 2, my = me ? me->cy : kHeight / 2;
        std::vector<Seen> people;
        for (const Seen& s : Look())
            if (s.thing != soldier_ && Holds(s.picture, "chars/") && !Enemy_Picture(s.picture)) people.push_back(s);
        std::sort(people.begin(), people.end(), [&](const Seen& a, const Seen& b) {
            return Distance(a.cx, a.cy, mx, my) < Distance(b.cx, b.cy, mx, my);
        });
        if (people.empty()) {
            Wait(200);
            continue;
        }
        const Seen target = people.front();
        if (Noted())
            std::fprintf(stderr, "[person] t=%d to %s (%d) at %d,%d, %d from him\n", Now(), target.picture.c_str(),
                         target.thing, target.cx, target.cy, Distance(target.cx, target.cy, mx, my));
        // Far off: a few steps toward him first.
        if (Distance(target.cx, target.cy, mx, my) > 220) {
            Step_Toward(std::atan2(target.cy - my, target.cx - mx));
            Stop_Walking();
            continue;
        }
        // The pointer onto his body (its upper middle), and a look at what it shows.
        const int wait = React() - Drawn_For(target.thing);
        if (wait > 0) Wait(wait);
        bool offered = false;
        std::normal_distribution<double> scatter(0.0, 3.0);
        for (int k = 0; k < 3 && !offered && !page(); ++k) {
            const Seen* t = Find(target.thing);
            if (!t) break;
            const int px = t->cx + (int)std::lround(scatter(random_));
            const int py = (t->cy + t->top) / 2 + (int)std::lround(scatter(random_));
            Glide_To(px, py, std::max(8, t->right - t->left));
            Wait(120);
            offered = Use_Look(Pointer_Look()) && !Hud_At(x_, y_);
            if (Noted()) std::fprintf(stderr, "[person] t=%d pointer on him: look %d\n", Now(), Pointer_Look());
        }
        if (!offered) {
            // Not offered from here: closer.
            if (const Seen* t = Find(target.thing)) Step_Toward(std::atan2(t->cy - my, t->cx - mx));
            Stop_Walking();
            continue;
        }
        Click();
        if (mouse_only_) {
            Wait_Watching(5000, page);
        } else {
            // W walks him up to the one clicked, the pointer kept on him.
            Key(Key_Code('W'), true);
            walking_key_ = true;
            Wait(150);
            for (int t = 0; t < 3000 && !page(); t += 100) {
                if (const Seen* f = Find(target.thing)) Glide_To(f->cx, (f->cy + f->top) / 2, 20);
                else Wait(100);
            }
            Stop_Walking();
            Wait_Watching(800, page);
        }
    }
    Stop_Walking();
    return page();
}

bool Person::Night_In_Tent(int ms) {
    Seen cot;
    const auto inside = [&] { return Picture_Shown("tent/cot", cot); };
    const int until = Now() + ms;
    while (Now() < until && !inside()) {
        Read_Texts();
        if (!On_Foot()) {
            Wait(100);
            continue;
        }
        int gx = 0, gy = 0;
        Note_Ground(gx, gy);
        int ax = 0, ay = 0;
        // A tent seen near the middle (the arrow gone, what it points at there): the grass
        // before its canvas, where its caption shows, walked into.
        const Seen* me = Soldier();
        const int mx = me ? me->cx : kWidth / 2, my = me ? me->cy : kHeight / 2;
        const Seen* tent = nullptr;
        for (const Seen& s : Look()) {
            const bool small_tent = s.picture.size() >= 10 && s.picture.compare(s.picture.size() - 10, 10, "props/tent") == 0;
            if (small_tent && (!tent || Distance(s.cx, s.cy, mx, my) < Distance(tent->cx, tent->cy, mx, my))) tent = &s;
        }
        const bool arrow = Arrow(ax, ay);
        if (arrow && (!tent || Distance(tent->cx, tent->cy, mx, my) > 200)) {
            Step_Toward(std::atan2(ay - kHeight / 2, ax - kWidth / 2));
            continue;
        }
        Stop_Walking();
        if (!tent) {
            Wait(200);
            continue;
        }
        const Seen t = *tent;
        bool captioned = false;
        int sx = t.cx, sy = t.bottom + 10;
        for (const int dy : {10, 22, 0, 34}) {
            sx = t.cx, sy = t.bottom + dy;
            const std::vector<std::string> before = Texts();
            Glide_To(sx, sy, 30);
            Wait(React());
            for (const std::string& words : Texts())
                if (Holds(words, "Tent")) captioned = true;
            if (Noted()) std::fprintf(stderr, "[person] t=%d the grass before the tent at %d,%d: caption %d look %d\n", Now(), sx, sy, (int)captioned, Pointer_Look());
            if (captioned) break;
        }
        if (!captioned) {
            // Not offered from here: closer to the tent.
            Step_Toward(std::atan2(t.bottom + 20 - my, t.cx - mx));
            Stop_Walking();
            continue;
        }
        if (mouse_only_) {
            Click();
            Wait_Watching(4000, inside);
        } else {
            Key(Key_Code('W'), true);
            walking_key_ = true;
            Wait(150);
            Wait_Watching(2500, inside);
            Stop_Walking();
        }
    }
    if (!inside()) return false;
    // The cot, then out once he has slept (the page dark and light again).
    Wait(React() + 500);
    if (!Press("tent/cot", 5000)) return false;
    Wait_Watching(6000, nullptr);
    if (!Press("btn_leave", 20000)) return false;
    for (int t = 0; t < 20000 && !On_Foot(); t += 100) Wait(100);
    Wait(300);
    return On_Foot();
}

// ---- The range ----

bool Person::Shoot_Targets(const std::function<bool()>& stop, int ms) {
    std::set<int> broken; // targets the pointer no longer offers
    std::map<int, int> tries_at; // steps taken to stand off a target
    std::map<int, int> tallest;  // the tallest each target has shown
    int dir = -1;
    std::vector<std::pair<int, int>> swept; // his radar mark at each step of a sweep
    int line_y = -1;                        // the radar's row where he stood to shoot
    for (const int until = Now() + ms; Now() < until;) {
        Read_Texts();
        if (stop()) break;
        if (!On_Foot()) {
            Stop_Walking();
            Wait(100);
            continue;
        }
        const Seen* me = Soldier();
        const int mx = me ? me->cx : kWidth / 2, my = me ? me->cy : kHeight / 2;
        // The nearest target in sight that stands whole: a broken one shows as a stump, well
        // lower than the target stood when he first saw it.
        const Seen* best = nullptr;
        for (const Seen& s : Look()) {
            if (!Holds(s.picture, "props/target") || broken.count(s.thing)) continue;
            int& tall = tallest[s.thing];
            tall = std::max(tall, s.bottom - s.top);
            if (s.bottom - s.top < tall * 6 / 10) continue;
            if (!best || Distance(s.cx, s.cy, mx, my) < Distance(best->cx, best->cy, mx, my)) best = &s;
        }
        if (!best) {
            // None in sight: along the firing line, west first, and back the other way from
            // its end (where he stands still).
            int x = 0, y = 0;
            if (Note_Ground(x, y)) {
                // Off the row where he stood to shoot (the radar shows it): back onto it first.
                if (line_y >= 0 && std::abs(y - line_y) >= 2) {
                    Step_Toward(y > line_y ? -kPi / 2 : kPi / 2, 0.5);
                    Stop_Walking();
                    continue;
                }
                swept.push_back({x, y});
                if (swept.size() >= 4) {
                    const auto [fx, fy] = swept[swept.size() - 4];
                    if (std::abs(x - fx) + std::abs(y - fy) < 2) dir = -dir, swept.clear();
                }
            }
            Step_Toward(dir < 0 ? kPi : 0.0);
            Stop_Walking();
            continue;
        }
        dir = best->cx < mx ? -1 : 1;
        swept.clear();
        const Seen t = *best;
        // The way along the row toward the target (and the other way, from it), and the way
        // closer to it: along the row while it stands well aside, else up toward the line.
        const double toward = dir < 0 ? kPi : 0.0, from = kPi - toward;
        const double closer = std::abs(t.cx - mx) > 120 ? toward : -kPi / 2;
        // He shoots from the firing line, below the targets: past their foot, back down first.
        // Then within the gun's reach (about a quarter of the screen's width): along the line
        // toward it, or up toward the line.
        if (my - t.bottom < 30) {
            Step_Toward(kPi / 2, 0.4);
            Stop_Walking();
            continue;
        }
        if (Distance(t.cx, t.cy, mx, my) > 230) {
            Step_Toward(closer, 0.5);
            Stop_Walking();
            continue;
        }
        const int wait = React() - Drawn_For(t.thing);
        if (wait > 0) Wait(wait);
        std::normal_distribution<double> scatter(0.0, 2.0 + 0.012 * Distance(t.cx, t.cy, mx, my));
        const int px = t.cx + (int)std::lround(scatter(random_)), py = t.cy + (int)std::lround(scatter(random_));
        Glide_To(px, py, std::max(8, t.right - t.left));
        Wait(100);
        const int look = Pointer_Look();
        if (Noted())
            std::fprintf(stderr, "[person] t=%d target %d at %d,%d (%d tall): look %d; he stands at %d,%d\n", Now(), t.thing,
                         t.cx, t.cy, t.bottom - t.top, look, mx, my);
        if (look == 8) {
            Click(false); // the clip: reload
            Wait(900);
            continue;
        }
        if (!(Target_Look(look) || (!mouse_only_ && look == 2))) {
            // Not offered for a shot from here. Mouse Only, the boot prints: so close that a
            // click walks him up to it with the knife: a few steps away from it (along the
            // line, or down from it, by turns, as each try leaves him where he was).
            // Otherwise out of reach: a few steps toward it. One that is not offered after
            // many tries is left (a person takes it for done).
            const int k = ++tries_at[t.thing];
            if (k > 12) {
                broken.insert(t.thing);
                continue;
            }
            Step_Toward(mouse_only_ && look == 1 ? (k % 2 == 1 ? from : kPi / 2) : closer, 0.5);
            Stop_Walking();
            continue;
        }
        tries_at[t.thing] = 0;
        if (int x = 0, y = 0; Note_Ground(x, y)) line_y = y;
        Click();
        ++shots_, ++since_reload_;
        Wait(250);
        if (!mouse_only_ && since_reload_ >= 7) {
            Click(false);
            Wait(900);
            since_reload_ = 0;
        }
    }
    Stop_Walking();
    return stop();
}

// ---- Patience ----

bool Person::Fell_And_Goes_On(const std::string& place) {
    ++falls_, ++act_falls_;
    auto it = std::find_if(falls_by_place_.begin(), falls_by_place_.end(), [&](const auto& p) { return p.first == place; });
    if (it == falls_by_place_.end()) it = falls_by_place_.insert(falls_by_place_.end(), {place, 0});
    const int here = ++it->second;
    if (trace_) trace_("fell in " + place + ", step " + std::to_string(step_));
    if (here < limits_.patience && act_falls_ < limits_.act_patience) return true;
    if (trace_)
        trace_("gave up in " + place + " after " + std::to_string(here) + " falls there, " + std::to_string(act_falls_) +
               " in the act");
    return false;
}

} // namespace person
