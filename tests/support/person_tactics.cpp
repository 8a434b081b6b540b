// A person at the game (see person.h), his care in a fight: what he carries taken from the
// HUD's tray as it shows it, the grenades for a group of men coming on or a man his shots
// hardly hurt. Nothing of the game but what perception.h shows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/person.h"

namespace person {

using namespace perception;

namespace {

bool Noted() { return std::getenv("STORY_TRACE") != nullptr; }

int Distance(int ax, int ay, int bx, int by) { return (int)std::lround(std::hypot(ax - bx, ay - by)); }

int Side(const Rect& r) { return std::max(r.x1 - r.x0, r.y1 - r.y0); }

bool Square(const Rect& r) {
    const int w = r.x1 - r.x0, h = r.y1 - r.y0;
    return w >= 31 && w <= 48 && std::abs(w - h) <= 4;
}

} // namespace

// The tray of what he carries: a row of square pictures side by side on the HUD, each a thing
// he has, left to right; empty when none shows.
std::vector<Quad> Person::Tray() const {
    std::vector<Quad> squares;
    for (const Quad& q : Quads())
        if (q.layer == Layer::Hud && Square(q.box)) squares.push_back(q);
    std::sort(squares.begin(), squares.end(), [](const Quad& a, const Quad& b) { return a.box.x0 < b.box.x0; });
    std::vector<Quad> best;
    for (size_t first = 0; first < squares.size(); ++first) {
        std::vector<Quad> row{squares[first]};
        for (size_t k = first + 1; k < squares.size(); ++k) {
            const Quad& q = squares[k];
            if (std::abs(q.box.Cy() - row.back().box.Cy()) <= 3 && std::abs(Side(q.box) - Side(row.back().box)) <= 3 &&
                q.box.x0 - row.back().box.x1 >= -2 && q.box.x0 - row.back().box.x1 <= 8)
                row.push_back(q);
        }
        if (row.size() > best.size()) best = row;
    }
    if (best.size() < 3) best.clear();
    return best;
}

// A look over what he carries, in a quiet moment, once: the pointer onto each slot of the
// tray, its caption read and kept with where it showed.
// The gun he fights with is the slot whose caption lists a gun's figures (its name and three
// lines or more under it; what is counted, rounds or grenades, shows one).
void Person::Look_Over_Tray() {
    if (tray_looked_) return;
    const std::vector<Quad> tray = Tray();
    if (tray.empty()) return;
    tray_looked_ = true;
    for (const Quad& q : tray) {
        const std::vector<std::string> before = Texts();
        Glide_To(q.box.Cx(), q.box.Cy(), 30);
        Wait(React() + 150);
        for (const std::string& t : Texts()) {
            if (std::find(before.begin(), before.end(), t) != before.end()) continue;
            tray_spots_[t] = {q.box.Cx(), q.box.Cy()};
            if (gun_at_.first < 0 && std::count(t.begin(), t.end(), '^') >= 3) gun_at_ = {q.box.Cx(), q.box.Cy()};
        }
        if (Nearest_Enemy() != -1) break; // looked up: a man in sight
    }
    if (Noted()) {
        std::string list;
        for (const auto& [words, at] : tray_spots_)
            list.append(" ").append(words.substr(0, words.find('^'))).append("@").append(std::to_string(at.first)).append(",").append(std::to_string(at.second));
        std::fprintf(stderr, "[person] t=%d the tray:%s; the gun at %d,%d\n", Now(), list.c_str(), gun_at_.first, gun_at_.second);
    }
}

// The gun back in hand from the tray (a click on its slot) after he took out the grenades, or
// after he came back from a fall (what he had in hand then is not known to him). True when he
// took it.
bool Person::Gun_Back_In_Hand() {
    if (gun_at_.first < 0 || !gun_unsure_) return false;
    gun_unsure_ = false;
    if (Noted()) std::fprintf(stderr, "[person] t=%d the gun back in hand\n", Now());
    Stop_Walking();
    Glide_To(gun_at_.first, gun_at_.second, 30);
    Wait(React());
    Click();
    Wait(400);
    return true;
}

// Mouse Only, three men or more coming on, the nearest still a good way off, or a tough man a
// throw away: the grenades from the tray (the slot whose caption named them), thrown one
// after another at the tough man or else the man with the most of the others round him, where
// the pointer over him shows the sight; the gun taken back from the tray once a man has come
// close, one alone is left (not a tough one), or no grenades are left (the figure at the foot
// on the right shows none). True when this step went to the grenades.
bool Person::Grenade_Fight() {
    auto grenades = tray_spots_.begin();
    while (grenades != tray_spots_.end() && grenades->first.find("GRENADE") == std::string::npos) ++grenades;
    if (grenades == tray_spots_.end() || gun_at_.first < 0) return false;
    const Seen* me = Soldier();
    if (!me) return false;
    const int mx = me->cx, my = me->cy;
    std::vector<const Seen*> men;
    int nearest = 1 << 30;
    for (const Seen& f : Look())
        if (f.thing != soldier_ && Enemy_Picture(f.picture) && !down_.count(f.thing)) {
            men.push_back(&f);
            nearest = std::min(nearest, Distance(f.cx, f.cy, mx, my));
        }
    // A tough man coming on (his bar shortened by a tenth or so at a hit): a grenade at him
    // first, while he is a throw away.
    int tough = -1;
    for (const Seen* m : men)
        if (tough_.count(m->thing) && Distance(m->cx, m->cy, mx, my) >= 170) tough = m->thing;
    if (grenades_in_hand_) {
        if (nearest < 170 || (men.size() < 2 && tough == -1) || Rounds_Shown() == 0) {
            if (Rounds_Shown() == 0) no_grenades_ = true;
            grenades_in_hand_ = false;
            gun_unsure_ = true;
            Gun_Back_In_Hand();
            return true;
        }
    } else if (no_grenades_ || ((men.size() < 3 || nearest < 240) && (tough == -1 || nearest < 170))) {
        return false;
    }
    int best = -1, best_bunch = 0;
    for (const Seen* m : men) {
        const int d = Distance(m->cx, m->cy, mx, my);
        if (d < 170 || d > 460) continue;
        int bunch = 0;
        for (const Seen* o : men) bunch += Distance(o->cx, o->cy, m->cx, m->cy) < 170;
        if (bunch > best_bunch) best_bunch = bunch, best = m->thing;
    }
    if (tough != -1) best = tough, best_bunch = 1;
    if (best == -1) return false;
    Stop_Walking();
    if (!grenades_in_hand_) {
        Wait(React());
        Glide_To(grenades->second.first, grenades->second.second, 30);
        Wait(150);
        Click();
        Wait(400);
        grenades_in_hand_ = true;
        gun_unsure_ = true;
        if (Noted()) std::fprintf(stderr, "[person] t=%d the grenades in hand, %d men in sight\n", Now(), (int)men.size());
        if (Rounds_Shown() == 0) return true; // none left: the gun back at the next step
    }
    if (Now() - thrown_at_ < 1200) {
        Wait(kTickMs * 4);
        return true;
    }
    if (!Find(best) || !Aim_At(best)) return true;
    Wait(60);
    const int look = Pointer_Look();
    if (Noted())
        std::fprintf(stderr, "[person] t=%d grenades: %d men, the nearest %d px, at %d (%d about him), look %d, life %.2f, rounds %d\n",
                     Now(), (int)men.size(), nearest, best, best_bunch, look, Life_Shown(), Rounds_Shown());
    if ((look == 9 || look == 10) && !Hud_At(x_, y_)) {
        if (Noted()) std::fprintf(stderr, "[person] t=%d a grenade at %d among %d men\n", Now(), best, best_bunch);
        Click();
        thrown_at_ = Now();
        Wait(300);
    }
    return true;
}

} // namespace person
