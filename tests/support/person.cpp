// A person at the game (see person.h): nothing of the game but what perception.h shows.
#include "support/person.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace person {

using namespace perception;

namespace {

// The pointer's walk look (over bare ground; Mouse Only, over a man he would walk up to).
bool Walk_Look(int look) { return look == 1 || look == 7; }

bool Figure_Picture(const std::string& p) { return p.find("chars/") != std::string::npos; }

int Distance(int ax, int ay, int bx, int by) { return (int)std::lround(std::hypot(ax - bx, ay - by)); }

bool Noted() { return std::getenv("STORY_TRACE") != nullptr; }

// A man's bar drawn this short or shorter (a full one fills about 0.8 of its frame): he is down
// or on his knees pleading, out of the fight; the next man is fought.
constexpr float kPleading = 0.08f;

// How often the starting pistol fires, as heard: a shot about every 0.4 s.
constexpr int kPistolRhythmMs = 420;

} // namespace

Person::Person(bool mouse_only, unsigned seed, int pointer_x, int pointer_y, Trace trace)
    : mouse_only_(mouse_only), random_(seed), trace_(std::move(trace)), x_(pointer_x), y_(pointer_y) {
    Open(pointer_x, pointer_y);
    Wait(50); // a frame or two seen before anything is done
}

Person::~Person() {
    if (walking_key_) Key(Key_Code('W'), false);
}

// ---- The eye ----

bool Person::Walk_Scene() const { return Life_Shown() >= 0.0f; }

// What the eye makes out in the last frame; nothing is kept of it.
std::vector<Seen> Person::Make_Out() const {
    std::vector<Seen> out;
    for (const Quad& q : Quads()) {
        if (q.layer != Layer::Map) continue;
        if (q.box.x1 < 0 || q.box.y1 < 0 || q.box.x0 > kWidth || q.box.y0 > kHeight) continue;
        // A man in the dark is drawn faint; the eye still makes him out.
        const int least = Figure_Picture(q.picture) ? 64 : 128;
        Seen s;
        s.thing = q.thing;
        s.picture = q.picture;
        long sx = 0, sy = 0;
        for (auto [x, y] : Shown_Pixels(q, 4, least)) {
            if (x <= 16 || x >= kWidth - 16 || y <= 16 || y >= kHeight - 16 || Hud_At(x, y)) continue;
            if (s.pixels == 0) s.left = s.right = x, s.top = s.bottom = y;
            s.left = std::min(s.left, x), s.right = std::max(s.right, x);
            s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y);
            sx += x, sy += y, ++s.pixels;
            s.shown.push_back({x, y});
        }
        if (s.pixels < 12) continue;
        s.cx = (int)(sx / s.pixels), s.cy = (int)(sy / s.pixels);
        out.push_back(std::move(s));
    }
    return out;
}

// A look at the last frame: what shows, and where each figure was seen when (the eye follows
// what moves from look to look).
const std::vector<Seen>& Person::Look() {
    if (looked_frame_ == Frame_Number()) return seen_;
    looked_frame_ = Frame_Number();
    seen_ = Make_Out();
    for (const Seen& s : seen_) {
        auto& t = track_[s.thing];
        t.push_back({Now(), {s.cx, s.cy}});
        // The way it went over the last couple of seconds (a look every tick: hundreds).
        size_t old = 0;
        while (old < t.size() && Now() - t[old].first > limits_.track_ms) ++old;
        if (old > 0) t.erase(t.begin(), t.begin() + (long)old);
    }
    // A figure seen down is forgotten once its picture has gone from the frame or been drawn
    // anew: what shows there now is another (a man come in his place).
    for (auto it = down_.begin(); it != down_.end();) {
        const int drawn = Drawn_For(it->first);
        it = drawn == 0 || Now() - drawn != it->second ? down_.erase(it) : std::next(it);
    }
    Watch_Lying();
    Watch_Flashes();
    return seen_;
}

// Whether all of a figure shows: clear of the window's edges and of the HUD.
bool Person::Whole(const Seen& s) {
    if (s.left < 24 || s.top < 24 || s.right > kWidth - 24 || s.bottom > kHeight - 24) return false;
    for (const auto& [x, y] : {std::pair{s.left - 6, s.top - 6}, {s.right + 6, s.top - 6}, {s.left - 6, s.bottom + 6},
                               {s.right + 6, s.bottom + 6}, {s.cx, s.bottom + 6}, {s.cx, s.top - 6}})
        if (Hud_At(x, y)) return false;
    return true;
}

// How large a man of the other side shows standing, by his look (a rifleman, an officer, a
// dog): the middle of the sizes of those of that look the pointer showed a bar over, 0 before
// any. A figure's size is its longer side, across or up: a man turned sideways shows wide and
// low, one facing the view narrow and tall (his rifle along him), about as long either way.
int Person::Standing_Size(const std::string& picture) const {
    const auto it = standing_size_.find(picture);
    if (it == standing_size_.end() || it->second.empty()) return 0;
    std::vector<int> h = it->second;
    std::nth_element(h.begin(), h.begin() + (long)(h.size() / 2), h.end());
    return h[h.size() / 2];
}

// Men lying on the ground: a figure whose longer side shows far longer than a man of his look
// standing shows (the fallen are drawn larger, flat, arms and legs flung out, in a pool of
// blood), for a third of a second, is down; one that shows as small as a man standing again for a
// moment (a man knocked down gets up) is fought again. Only what shows whole is judged (the
// window's edge or the HUD cuts a man short).
void Person::Watch_Lying() {
    for (const Seen& s : seen_) {
        if (s.thing == soldier_ || !Enemy_Picture(s.picture)) continue;
        const int standing = Standing_Size(s.picture);
        if (standing <= 0) continue;
        const int size = std::max(s.right - s.left, s.bottom - s.top);
        const bool sprawled = size * 4 >= standing * 5;
        if (!sprawled) {
            sprawled_since_.erase(s.thing);
            if (!lying_.count(s.thing) || !Whole(s)) continue;
            const int upright = upright_since_.emplace(s.thing, Now()).first->second;
            if (Now() - upright >= 250) {
                lying_.erase(s.thing);
                down_.erase(s.thing);
                if (Noted()) std::fprintf(stderr, "[person] t=%d %d is up again\n", Now(), s.thing);
            }
            continue;
        }
        upright_since_.erase(s.thing);
        if (!Whole(s)) continue;
        const int since = sprawled_since_.emplace(s.thing, Now()).first->second;
        if (Now() - since >= 300 && !down_.count(s.thing)) {
            if (Noted())
                std::fprintf(stderr, "[person] t=%d %d lies: %dx%d, a man of his look standing %d long\n",
                             Now(), s.thing, s.right - s.left, s.bottom - s.top, standing);
            Mark_Down(s.thing);
            lying_.insert(s.thing);
        }
    }
}

// What the trace tells of the last frame: what shows, taken without a look of his, so that
// nothing he keeps (what he followed, which figure he takes for his own) depends on whether
// the trace is written.
std::vector<Seen> Person::Glance() const { return looked_frame_ == Frame_Number() ? seen_ : Make_Out(); }

const Seen* Person::Among(const std::vector<Seen>& seen, int thing) {
    for (const Seen& s : seen)
        if (s.thing == thing) return &s;
    return nullptr;
}

// His own figure among those, as Soldier() finds it, without taking it for his.
const Seen* Person::Soldier_Among(const std::vector<Seen>& seen) const {
    if (const Seen* s = Among(seen, soldier_)) return s;
    const Seen* best = nullptr;
    for (const Seen& s : seen)
        if (s.picture.find("chars/green") != std::string::npos &&
            (!best || Distance(s.cx, s.cy, kWidth / 2, kHeight / 2) < Distance(best->cx, best->cy, kWidth / 2, kHeight / 2)))
            best = &s;
    return best && Distance(best->cx, best->cy, kWidth / 2, kHeight / 2) < 200 ? best : nullptr;
}

// What the eye took in at its last look, without a new one (for the notes: a note must not
// change when he looks).
const Seen* Person::Peek(int thing) const { return Among(seen_, thing); }

const Seen* Person::Find(int thing) {
    for (const Seen& s : Look())
        if (s.thing == thing) return &s;
    return nullptr;
}

// His own soldier: the figure in his uniform the view keeps in its middle.
const Seen* Person::Soldier() {
    if (const Seen* s = Find(soldier_)) return s;
    const Seen* best = nullptr;
    for (const Seen& s : Look()) {
        if (s.picture.find("chars/green") == std::string::npos) continue;
        if (!best || Distance(s.cx, s.cy, kWidth / 2, kHeight / 2) < Distance(best->cx, best->cy, kWidth / 2, kHeight / 2))
            best = &s;
    }
    if (best && Distance(best->cx, best->cy, kWidth / 2, kHeight / 2) < 200) {
        // His figure another's: another place, where the way the radar's mark last blinked
        // in the place before tells nothing.
        if (soldier_ != -1 && best->thing != soldier_) mark_seen_at_ = -100000;
        soldier_ = best->thing;
        uniform_ = best->picture;
        return best;
    }
    return nullptr;
}

// The enemy's uniforms and the animals that go for a man (as the walkthrough shows them).
bool Person::Enemy_Picture(const std::string& p) const {
    for (const char* kind : {"chars/enemy", "monkey", "dog", "animal"})
        if (p.find(kind) != std::string::npos) return true;
    return false;
}

int Person::Nearest_Enemy() {
    const Seen* me = Soldier();
    const int mx = me ? me->cx : kWidth / 2, my = me ? me->cy : kHeight / 2;
    int best = -1, best_d = 1 << 30;
    for (const Seen& s : Look()) {
        if (s.thing == soldier_ || !Enemy_Picture(s.picture) || down_.count(s.thing)) continue;
        const int d = Distance(s.cx, s.cy, mx, my);
        if (d < best_d) best_d = d, best = s.thing;
    }
    return best;
}

// Flashes that have just come up on a man of the other side: he fired (a person sees the
// flash at the muzzle, a little off the body, and hears the shot); of men standing close
// together, the one the flash is nearest (a man lying flat fires no shot): one he took for
// down by his bar or the pointer is up after all. What comes up on the man he has just shot
// at (or turned from as he shot) himself is his own hit.
void Person::Watch_Flashes() {
    for (const Quad& q : Quads()) {
        if (q.layer != Layer::Effect) continue;
        const int age = Drawn_For(q.thing);
        if (age <= 0 || age > 200) continue;
        const int cx = q.box.Cx(), cy = q.box.Cy();
        const Seen* shooter = nullptr;
        for (const Seen& s : seen_)
            if (s.thing != soldier_ && Enemy_Picture(s.picture) && !lying_.count(s.thing) && cx >= s.left - 30 &&
                cx <= s.right + 30 && cy >= s.top - 30 && cy <= s.bottom + 30 &&
                (!shooter || Distance(cx, cy, s.cx, s.cy) < Distance(cx, cy, shooter->cx, shooter->cy)))
                shooter = &s;
        if (!shooter || ((shooter->thing == target_ || shooter->thing == last_shot_) && Now() - last_click_ < 400))
            continue;
        fired_[shooter->thing] = Now();
        // A man he took for down who fires is up: fought again.
        if (down_.erase(shooter->thing)) {
            unoffered_.erase(shooter->thing);
            if (Noted()) std::fprintf(stderr, "[person] t=%d %d fires: not down\n", Now(), shooter->thing);
        }
    }
}

// The man to fight among those in sight and up: the nearest, before him one who has just
// fired and, while the pointer over him showed his bar a moment ago, one his shots have hurt
// (the bar short of full) and the one he is at already (a person finishes a man before he
// turns to the next, but not one he expects to lie there).
int Person::Enemy_To_Fight() {
    const Seen* me = Soldier();
    const int mx = me ? me->cx : kWidth / 2, my = me ? me->cy : kHeight / 2;
    int best = -1;
    int best_cost = 1 << 30;
    for (const Seen& s : Look()) {
        if (s.thing == soldier_ || !Enemy_Picture(s.picture) || down_.count(s.thing)) continue;
        int cost = Distance(s.cx, s.cy, mx, my);
        if (const auto f = fired_.find(s.thing); f != fired_.end() && Now() - f->second < 1500) cost -= 160;
        const auto b = bar_at_.find(s.thing);
        if (b != bar_at_.end() && Now() - b->second < 1200) {
            if (const auto h = bar_seen_.find(s.thing); h != bar_seen_.end() && h->second.first < bar_full_ - 0.05f)
                cost -= 100;
            if (s.thing == target_) cost -= 80;
        }
        if (cost < best_cost) best_cost = cost, best = s.thing;
    }
    if (Noted() && best != target_ && best != -1)
        std::fprintf(stderr, "[person] t=%d turns to %d%s, life %.2f\n", Now(), best,
                     fired_.count(best) && Now() - fired_[best] < 1500 ? " (he fired)" : "", Life_Shown());
    target_ = best;
    return best;
}

void Person::Mark_Down(int thing) {
    const int drawn = Drawn_For(thing);
    if (drawn > 0) down_[thing] = Now() - drawn;
    if (Noted()) std::fprintf(stderr, "[person] t=%d %d is down\n", Now(), thing);
}

// The enemy's bar beside the pointer read for the figure `thing`: the bar is drawn as wide as
// the man it belongs to, over his head (under his feet by the HUD), and where men stand close
// together it may be another's than the one aimed at (a man lying pleading beside a shooter
// shows his near empty bar with the pointer between them). True when it shows over `thing`;
// `other` tells that it shows over another.
bool Person::Bar_Over(int thing, float& share, bool& other) {
    other = false;
    Rect where;
    float drawn = 1.0f;
    if (!Enemy_Bar(drawn, where)) return false;
    const int bx = where.Cx();
    const Seen* owner = nullptr;
    int owner_cost = 1 << 30;
    for (const Seen& f : Look()) {
        if (f.thing == soldier_ || !Figure_Picture(f.picture) || f.cx < where.x0 - 4 || f.cx > where.x1 + 4) continue;
        const int gap = std::min(std::abs(f.top - where.y1), std::abs(f.bottom - where.y0));
        const int cost = std::abs(f.cx - bx) + gap;
        if (cost < owner_cost) owner_cost = cost, owner = &f;
    }
    if (owner && owner->thing != thing) {
        other = true;
        if (Noted()) std::fprintf(stderr, "[person] t=%d the bar shows over %d, not %d\n", Now(), owner->thing, thing);
        return false;
    }
    share = drawn;
    return true;
}

// Whether the pointer rests on what shows of the figure and offers nothing there: no bar
// beside it, and the plain pointer, the walk look or the hand that picks a thing up (what a
// fallen man dropped); the hand that uses, the sights and the knife offer him (a mast, a
// man), the reload look tells the gun's state, not his.
bool Person::Offers_Nothing(int thing, bool bar) {
    const int look = Pointer_Look();
    if (bar || !(look == 0 || Walk_Look(look) || look == 6) || Hud_At(x_, y_)) return false;
    for (const Quad& q : Quads())
        if (q.thing == thing && q.layer == Layer::Map) return Shows(q, x_, y_, 64);
    return false;
}

// His life bar drawn empty in the walk: he has fallen, and the death page is on its way.
bool Person::Fallen() {
    const float life = Life_Shown();
    return life >= 0.0f && life <= 0.001f;
}

const Seen* Person::Goal_Seen(const std::string& goal) {
    if (goal.empty()) return nullptr;
    const Seen* me = Soldier();
    const int mx = me ? me->cx : kWidth / 2, my = me ? me->cy : kHeight / 2;
    const Seen* best = nullptr;
    for (const Seen& s : Look())
        if (s.picture.find(goal) != std::string::npos && !down_.count(s.thing) &&
            (!best || Distance(s.cx, s.cy, mx, my) < Distance(best->cx, best->cy, mx, my)))
            best = &s;
    return best;
}

// ---- The hand ----

int Person::React() {
    std::lognormal_distribution<double> spread(std::log(limits_.reaction_median_ms), limits_.reaction_sigma);
    const int ms = std::max(limits_.reaction_least_ms, (int)std::lround(spread(random_)));
    reactions_.push_back(ms);
    return ms;
}

void Person::Tick() { Wait(kTickMs); }

// The pointer to (x, y) by Fitts' law (a target `width` pixels across), along a smooth
// bell-shaped speed; `follow`, when given, moves the end point as the eye follows a target.
void Person::Glide_To(int x, int y, int width, const std::function<bool(int&, int&)>& follow) {
    x = std::clamp(x, 1, kWidth - 2), y = std::clamp(y, 1, kHeight - 2);
    const int sx = x_, sy = y_;
    const double d0 = std::hypot(x - sx, y - sy);
    if (d0 < 1.0 && !follow) return;
    const double w = std::clamp(width, 4, 24); // a target is aimed at within its middle part
    const double mt = limits_.fitts_a_ms + 1000.0 * std::log2(d0 / w + 1.0) / limits_.throughput_bits;
    double hx = x_, hy = y_; // where the hand is, finer than a pixel
    for (double t = kTickMs; ; t += kTickMs) {
        int tx = x, ty = y;
        if (follow && follow(tx, ty)) {
            tx = std::clamp(tx, 1, kWidth - 2), ty = std::clamp(ty, 1, kHeight - 2);
            // The end moved further than planned: the hand goes no faster than the plan.
            const double d = std::hypot(tx - sx, ty - sy);
            if (d > d0 + 8.0) {
                const double k = (d0 + 8.0) / d;
                tx = sx + (int)std::lround((tx - sx) * k), ty = sy + (int)std::lround((ty - sy) * k);
            }
        }
        const double tau = std::min(1.0, t / mt), was = std::min(1.0, (t - kTickMs) / mt);
        const double s = tau * tau * tau * (10.0 - 15.0 * tau + 6.0 * tau * tau);
        const double s_was = was * was * was * (10.0 - 15.0 * was + 6.0 * was * was);
        double fx = sx + (tx - sx) * s, fy = sy + (ty - sy) * s;
        // A step no longer than the plan's at this moment (a little at the slow ends): where the
        // followed target jumps, the hand catches up at its own pace.
        const double most = std::max(0.6, 1.5 * d0 * (s - s_was) + 0.3);
        const double step = std::hypot(fx - hx, fy - hy);
        if (step > most) fx = hx + (fx - hx) * most / step, fy = hy + (fy - hy) * most / step;
        hx = fx, hy = fy;
        const int nx = (int)std::lround(fx), ny = (int)std::lround(fy);
        if (nx != x_ || ny != y_) {
            x_ = nx, y_ = ny;
            Pointer_To(x_, y_);
        }
        Tick();
        if (tau >= 1.0) break;
    }
}

void Person::Click(bool left) {
    std::uniform_int_distribution<int> extra(0, 120);
    const int gap = limits_.click_gap_ms + extra(random_);
    while (Now() - last_click_ < gap) Tick();
    // Nothing is clicked that has only just shown under the pointer: a moment's look first.
    for (int waited = 0; waited < 300; waited += kTickMs) {
        int fresh = -1;
        for (const Quad& q : Quads())
            if (q.layer == Layer::Map && Shows(q, x_, y_)) fresh = Drawn_For(q.thing);
        if (fresh < 0 || fresh >= limits_.least_shown_ms) break;
        Tick();
    }
    Button(left, true);
    last_click_ = Now();
    Wait(80);
    Button(left, false);
    Wait(2 * kTickMs);
}

void Person::Press_Key(int vk, int hold_ms) {
    Key(vk, true);
    Wait(std::max(hold_ms, 110));
    Key(vk, false);
    Wait(2 * kTickMs);
}

// The pointer onto a figure where the eye puts it (its middle), off by the hand's scatter: it
// grows with the distance from the soldier and with the figure's speed. The hand follows the
// figure as the eye saw it a moment before. False when the figure went out of sight.
bool Person::Aim_At(int thing) {
    const Seen* s = Find(thing);
    if (!s) return false;
    const Seen* me = Soldier();
    const int mx = me ? me->cx : kWidth / 2, my = me ? me->cy : kHeight / 2;
    // Its speed over the last fifth of a second, as the eye followed it.
    double speed = 0.0;
    const auto& t = track_[thing];
    for (size_t k = t.size(); k-- > 0;)
        if (Now() - t[k].first >= 200) {
            const double dt = (Now() - t[k].first) / 1000.0;
            speed = std::hypot(s->cx - t[k].second.first, s->cy - t[k].second.second) / dt;
            break;
        }
    const double spread = 2.0 + 0.012 * Distance(s->cx, s->cy, mx, my) + 0.05 * speed;
    std::normal_distribution<double> scatter(0.0, spread);
    int ox = (int)std::lround(scatter(random_)), oy = (int)std::lround(scatter(random_));
    // A man pressed up against the soldier is pointed at where he shows beside him: the middle
    // of what shows of him clear of the soldier's own figure (the pointer on the soldier
    // offers nothing).
    if (me && Distance(s->cx, s->cy, mx, my) < 90) {
        long cx = 0, cy = 0, n = 0;
        for (auto [x, y] : s->shown)
            if (x < me->left - 4 || x > me->right + 4 || y < me->top - 4 || y > me->bottom + 4) cx += x, cy += y, ++n;
        if (n >= 3) ox += (int)(cx / n) - s->cx, oy += (int)(cy / n) - s->cy;
    }
    const int width = std::max(6, s->right - s->left);
    const auto lagged = [this, thing, ox, oy](int& x, int& y) {
        const auto& tr = track_[thing];
        if (tr.empty()) return false;
        auto at = tr.back().second;
        for (size_t k = tr.size(); k-- > 0;)
            if (Now() - tr[k].first >= limits_.tracking_lag_ms) {
                at = tr[k].second;
                break;
            }
        x = at.first + ox, y = at.second + oy;
        Look(); // the eye keeps on it
        return true;
    };
    int x = s->cx + ox, y = s->cy + oy;
    Glide_To(x, y, width, lagged);
    return Find(thing) != nullptr;
}

// ---- The fight ----

// The way back: over the ground he walked to the spot, then on the way from there.
bool Person::Way_Back(double& angle) {
    bool there = false;
    if (!back_passed_ && !Way_To_Spot(back_spot_, angle, there)) return false;
    if (there) back_passed_ = true;
    if (back_passed_) angle = back_then_;
    return true;
}

Person::Outcome Person::Fight_Back(const std::string& spot, double then, const std::string& fight,
                                   const std::function<bool()>& done, int ms) {
    back_spot_ = spot, back_then_ = then, back_passed_ = false;
    on_road_ = false;
    const Outcome outcome = Fight_To("", fight, done, ms);
    back_spot_.clear();
    return outcome;
}

// A shot at a figure: his reaction from when it came into sight, the pointer onto it and a
// click where the pointer offers it (Mouse Only: where it does not show the sight, Space held
// with the click fires where he points). True when a shot went.
bool Person::Shoot_At(int thing) {
    const Seen* s = Find(thing);
    if (!s || Fallen()) return false;
    const int wait = React() - Drawn_For(thing);
    if (wait > 0) Wait(wait);
    if (!Aim_At(thing) || down_.count(thing)) {
        if (Noted()) std::fprintf(stderr, "[person] t=%d lost %d as he aimed\n", Now(), thing);
        return false; // seen fall on the way
    }
    // One right at him: the knife. Mouse Only, a plain click on him where the pointer shows
    // the knife (he strikes with it; anything else it shows is taken as below); Mouse and
    // Keyboard, Space with the pointer on him (the knife strikes the way he points), as often
    // as his hand presses a key.
    if (const Seen* me = Soldier(); me && Find(thing)) {
        const Seen* t = Find(thing);
        const bool at_his_side = Distance(t->cx, t->cy, me->cx, me->cy) < (mouse_only_ ? 90 : 80);
        if (at_his_side) Wait(60); // a look at the pointer first
        // Mouse and Keyboard, the pointer seen off his body (he stepped on as it came): aimed
        // again first.
        if (at_his_side && !mouse_only_ && !(x_ >= t->left && x_ <= t->right && y_ >= t->top && y_ <= t->bottom)) {
            if (Noted()) std::fprintf(stderr, "[person] t=%d the pointer off %d at his side\n", Now(), thing);
            return false;
        }
        // A man at his side who lies there with nothing offered over him is down: the knife
        // goes to another.
        if (at_his_side && !mouse_only_) {
            float share = 1.0f;
            bool other = false;
            const bool bar = Bar_Over(thing, share, other);
            if (bar) bar_at_[thing] = Now(), bar_full_ = std::max(bar_full_, share);
            if (bar && share <= kPleading) {
                Mark_Down(thing);
                return false;
            }
            if (!other && Offers_Nothing(thing, bar)) {
                if (++unoffered_[thing] >= 2) Mark_Down(thing);
                return false;
            }
            if (bar) unoffered_[thing] = 0;
        }
        if (Fallen()) return false;
        if (at_his_side && (!mouse_only_ || Pointer_Look() == 11)) {
            if (Noted()) std::fprintf(stderr, "[person] t=%d the knife at %d\n", Now(), thing);
            if (mouse_only_) {
                Click();
            } else {
                std::uniform_int_distribution<int> extra(0, 120);
                const int gap = limits_.click_gap_ms + extra(random_);
                while (Now() - last_click_ < gap) Tick();
                last_click_ = Now();
                Press_Key(Key_Space(), 120);
            }
            ++shots_;
            last_shot_ = thing;
            return true;
        }
    }
    // The pointer's look and the enemy's bar under it, as the eye takes them in.
    Wait(60);
    float share = 1.0f;
    bool other = false;
    const bool bar = Bar_Over(thing, share, other);
    if (bar) bar_at_[thing] = Now(), bar_full_ = std::max(bar_full_, share);
    if (bar && share <= kPleading) {
        Mark_Down(thing); // the bar (all but) empty: he is down
        return false;
    }
    // A man the bar shows over, as large as a man of his look standing shows (one the
    // window's edge or the HUD cuts off aside).
    if (bar && !sprawled_since_.count(thing))
        if (const Seen* t = Find(thing); t && Whole(*t)) {
            std::vector<int>& sizes = standing_size_[t->picture];
            sizes.push_back(std::max(t->right - t->left, t->bottom - t->top));
            if (sizes.size() > 25) sizes.erase(sizes.begin());
        }
    const int look = Pointer_Look();
    // The pointer on his body and nothing offered there (no bar; the plain pointer, the walk
    // look, a thing to pick up that a fallen man dropped): no shot at him; twice, and he lies
    // there, down.
    if (!other && Offers_Nothing(thing, bar)) {
        if (++unoffered_[thing] >= 2) Mark_Down(thing);
        return false;
    }
    if (bar) unoffered_[thing] = 0;
    // The pointer's look over him tells what a click does. The clip: the gun is empty, the
    // right button reloads it. Mouse and Keyboard, the plain pointer over a man he has been
    // shooting at says the same (a person sees the rounds under the life bar run out).
    if (!Hud_At(x_, y_) && (look == 8 || (!mouse_only_ && look == 0 && since_reload_ >= 8))) {
        if (Noted()) std::fprintf(stderr, "[person] t=%d reloads\n", Now());
        Click(false);
        Wait(600);
        since_reload_ = 0;
        return false;
    }
    // A click goes at him where the pointer offers him: the sights (it fires), the hand
    // (Mouse Only, with Space held: it fires where he points), the knife or, Mouse Only, the
    // walk look on him (he walks up and strikes); Mouse Only, the plain pointer over him (a
    // plain click would do nothing) with Space held. Never over the HUD.
    const bool sight = look == 9 || look == 10;
    const bool strike = look == 11 || (mouse_only_ && look == 1 && bar);
    const bool space = mouse_only_ && (look == 2 || look == 0);
    // Mouse and Keyboard: the soldier fires where the pointer is, whatever it shows (a man
    // pressed up against him hides under the soldier's own figure).
    const bool anywhere = !mouse_only_ && (look == 0 || look == 7);
    if (Hud_At(x_, y_) || !(sight || strike || anywhere || look == 2 || (mouse_only_ && look == 0))) {
        // Not offered: the hand missed him; the next try aims again.
        if (Noted()) {
            const std::vector<Seen> seen = Glance();
            const Seen* t = Among(seen, thing);
            std::fprintf(stderr, "[person] t=%d no shot at %d: look %d, bar %d, pointer %d,%d, body %d..%d x %d..%d\n", Now(),
                         thing, look, (int)bar, x_, y_, t ? t->left : -1, t ? t->right : -1, t ? t->top : -1,
                         t ? t->bottom : -1);
        }
        return false;
    }
    if (Drawn_For(thing) < limits_.least_shown_ms) Wait(limits_.least_shown_ms - Drawn_For(thing));
    // Shot after shot: in the rhythm he hears the pistol fire in (a click before it is ready
    // again brings no shot).
    while (Now() - last_click_ < kPistolRhythmMs) Tick();
    if (Fallen()) return false;
    if (space) {
        Key(Key_Space(), true);
        Wait(60);
    }
    Click();
    if (space) {
        Wait(60);
        Key(Key_Space(), false);
    }
    ++shots_, ++since_reload_;
    last_shot_ = thing;
    // Shots that leave his bar as it was fall short: closer, then.
    if (bar) {
        auto& [last_share, in_vain] = bar_seen_[thing];
        // A hit that shortened his bar by a tenth or so only: a tough man (a shotgunner).
        if (last_share - share > 0.02f && last_share - share < 0.13f) tough_.insert(thing);
        in_vain = std::fabs(share - last_share) < 0.02f ? in_vain + 1 : 0;
        last_share = share;
    }
    if (Noted()) {
        const std::vector<Seen> seen = Glance();
        const Seen* t = Among(seen, thing);
        const Seen* me = Soldier_Among(seen);
        std::fprintf(stderr,
                     "[person] t=%d shot at %d (%s), look %d, bar %d %.2f, pointer %d,%d, body %d..%d x %d..%d, "
                     "soldier %d..%d x %d..%d\n",
                     Now(), thing, space ? "Space held" : "a plain click", look, (int)bar, share, x_, y_,
                     t ? t->left : -1, t ? t->right : -1, t ? t->top : -1, t ? t->bottom : -1, me ? me->left : -1,
                     me ? me->right : -1, me ? me->top : -1, me ? me->bottom : -1);
    }
    if (++shots_at_[thing] > 12 && !bar) Mark_Down(thing); // shot after shot with no bar: not a man
    return true;
}

void Person::Stop_Walking() {
    if (walking_key_) {
        Key(Key_Code('W'), false);
        walking_key_ = false;
    }
}

// Which way to go: where the arrow points or, with no arrow drawn, where the radar shows the
// nearest of the map's marks from his own; as an angle on the screen. False when neither
// tells.
bool Person::Way_To_Go(double& angle) {
    int ax = 0, ay = 0;
    if (Arrow(ax, ay)) {
        angle = std::atan2(ay - kHeight / 2, ax - kWidth / 2);
        return true;
    }
    const std::vector<Mark> marks = Radar_Marks();
    if (marks.size() < 2) {
        // A mark blinks: the way it last showed.
        if (Now() - mark_seen_at_ < 3000) {
            angle = mark_angle_;
            return true;
        }
        return false;
    }
    const Mark& own = marks.back();
    int best = -1, best_d = 1 << 30;
    for (size_t k = 0; k + 1 < marks.size(); ++k) {
        const int d = Distance(marks[k].x, marks[k].y, own.x, own.y);
        if (d > 2 && d < best_d) best_d = d, best = (int)k;
    }
    if (best < 0) return false;
    // A mark off to one side more than ahead is gone for along the road he is on (the roads
    // run across the view) until it lies well ahead: he does not cut across the ground
    // between, where the huts' doors are.
    const int dx = marks[(size_t)best].x - own.x, dy = marks[(size_t)best].y - own.y;
    if (std::abs(dy) > 1.7 * std::abs(dx))
        mark_angle_ = std::atan2(dy, dx);
    else
        mark_angle_ = dx >= 0 ? 0.0 : 3.14159265;
    mark_seen_at_ = Now();
    angle = mark_angle_;
    return true;
}

// Whether words have come up beside the pointer that were not on the screen before (a
// caption: the figures of the HUD and the talk elsewhere on the screen are not).
bool Person::Caption_By_Pointer(const std::vector<std::string>& before) const {
    for (const Text& t : Texts_Placed())
        if (std::find(before.begin(), before.end(), t.words) == before.end() && std::abs(t.x - x_) < 260 &&
            std::abs(t.y - y_) < 160)
            return true;
    return false;
}

// A way out he does not mean, its caption come up under the pointer at (x, y): kept by the
// still things that show about it (the nearest few of what is not a figure), each with where
// the spot lies from it.
void Person::Note_Way_Not_Meant(int x, int y) {
    std::vector<std::pair<int, const Seen*>> near;
    for (const Seen& s : Look())
        if (!Figure_Picture(s.picture) && s.pixels >= 20) near.push_back({Distance(s.cx, s.cy, x, y), &s});
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (near.size() > 6) near.resize(6);
    if (near.empty()) return;
    // The same way seen again: kept once, as it shows now.
    ways_not_meant_.erase(std::remove_if(ways_not_meant_.begin(), ways_not_meant_.end(),
                                         [&](const Way_Not_Meant& w) {
                                             for (const auto& [thing, off] : w.from)
                                                 if (const Seen* s = Among(seen_, thing.first); s && s->picture == thing.second)
                                                     return Distance(s->cx + off.first, s->cy + off.second, x, y) < 60;
                                             return false;
                                         }),
                          ways_not_meant_.end());
    Way_Not_Meant w;
    w.seen_at = Now();
    for (const auto& [d, s] : near) w.from.push_back({{s->thing, s->picture}, {x - s->cx, y - s->cy}});
    ways_not_meant_.push_back(std::move(w));
    if (Noted()) std::fprintf(stderr, "[person] t=%d a way he does not mean at %d,%d\n", Now(), x, y);
}

// Whether the straight way from (fx, fy) to (tx, ty) on the screen passes over a way out he
// does not mean, where one of the still things he knows it by shows (a step's width either
// side: a click, or W held, could take him in on the way).
bool Person::Passes_Way_Not_Meant(int fx, int fy, int tx, int ty) {
    ways_not_meant_.erase(std::remove_if(ways_not_meant_.begin(), ways_not_meant_.end(),
                                         [](const Way_Not_Meant& w) { return Now() - w.seen_at > 120000; }),
                          ways_not_meant_.end());
    const std::vector<Seen>& seen = Look();
    for (const Way_Not_Meant& w : ways_not_meant_) {
        for (const auto& [thing, off] : w.from) {
            const Seen* s = Among(seen, thing.first);
            if (!s || s->picture != thing.second) continue;
            const double px = s->cx + off.first, py = s->cy + off.second;
            const double vx = tx - fx, vy = ty - fy, len2 = vx * vx + vy * vy;
            const double t = len2 > 0.0 ? std::clamp(((px - fx) * vx + (py - fy) * vy) / len2, 0.0, 1.15) : 0.0;
            if (std::hypot(fx + vx * t - px, fy + vy * t - py) < 64.0) return true;
            break; // one still thing tells where it is
        }
    }
    return false;
}

// Whether a caption has come up right beside the pointer, as the name of a way out under it
// is drawn (words drawn elsewhere, a man's talk, are not).
bool Person::Caption_Under_Pointer(const std::vector<std::string>& before) const {
    for (const Text& t : Texts_Placed())
        if (std::find(before.begin(), before.end(), t.words) == before.end() && std::abs(t.y - y_) < 48 &&
            std::abs(t.x - x_) < 200)
            return true;
    return false;
}

// A few steps that way: Mouse and Keyboard, the pointer out that way and W held; Mouse Only,
// a click on the ground that way. Tried a little aside now and then, as a person goes round
// what stands in his way.
void Person::Walk_Toward(double angle) {
    // Where the radar's mark of him has not moved for a few steps, something stands in the
    // way: a few steps aside, one way and then the other.
    const std::vector<Mark> marks = Radar_Marks();
    if (!marks.empty()) {
        const Mark& own = marks.back();
        if (std::abs(own.x - own_x_) + std::abs(own.y - own_y_) >= 2 || own_at_ < 0)
            own_x_ = own.x, own_y_ = own.y, own_at_ = Now();
    }
    if (own_at_ >= 0 && Now() - own_at_ > 2500) {
        // Mouse Only, a click walks him only as far as the first thing in a straight line
        // toward it: further round the longer he is held, a little aside either way, then
        // square to the way, then half back (a notch open on one side only). Mouse and
        // Keyboard, W slides him along what he walks into: a little aside will do.
        constexpr double kAside[] = {0.9, -0.9, 1.6, -1.6, 2.4, -2.4};
        angle += mouse_only_ ? kAside[((Now() - own_at_) / 3000) % 6] : (Now() / 4000) % 2 ? 0.9 : -0.9;
        if (Noted()) std::fprintf(stderr, "[person] t=%d stuck: aside\n", Now());
    }
    // The pointer out that way; where a caption shows under it (a door, a road's end: a way
    // out of the place) or the hand that offers a thing, a spot nearer or further on, then a
    // little aside: he does not head for a way out he does not mean.
    const double reach = mouse_only_ ? 190.0 : 150.0;
    const std::pair<double, double> tries[] = {{0.0, reach}, {0.0, reach * 1.6}, {0.0, reach * 0.6}, {0.4, reach},
                                               {-0.4, reach}, {0.8, reach}, {-0.8, reach}};
    bool clear = false;
    const int began = Now();
    Stop_Walking(); // Mouse and Keyboard: W let go while the pointer goes out to the next spot
    for (const auto& [turn, far] : tries) {
        // A man of the other side come into sight while he looks for a spot: the fight first.
        if (Now() != began && Nearest_Enemy() != -1) {
            if (Noted()) std::fprintf(stderr, "[person] t=%d a man in sight: no further spot\n", Now());
            return;
        }
        // From where he stands: his feet, the bottom of his figure.
        const Seen* me = Soldier();
        const int mx = me ? me->cx : kWidth / 2, my = me ? me->bottom - 6 : kHeight / 2;
        const int tx = mx + (int)std::lround(std::cos(angle + turn) * far);
        const int ty = my + (int)std::lround(std::sin(angle + turn) * far);
        if (tx < 20 || ty < 20 || tx > kWidth - 20 || ty > kHeight - 20) continue;
        texts_before_ = Texts();
        Glide_To(tx, ty, 40);
        if (Hud_At(x_, y_)) continue;
        Wait(120);
        if (Caption_By_Pointer(texts_before_) || Pointer_Look() == 2) {
            if (Caption_Under_Pointer(texts_before_)) Note_Way_Not_Meant(x_, y_);
            if (Noted()) {
                std::string words;
                for (const std::string& t : Texts()) words.append(" [").append(t).append("]");
                std::fprintf(stderr, "[person] t=%d a caption ahead: not there; look %d at %d,%d;%s\n", Now(), Pointer_Look(), x_,
                             y_, words.c_str());
            }
            Stop_Walking();
            continue;
        }
        // Mouse Only, a click walks him only where the pointer shows the walk look: where it
        // does not (a wall, the water), a spot a little aside.
        if (mouse_only_ && !Walk_Look(Pointer_Look())) {
            if (Noted()) std::fprintf(stderr, "[person] t=%d no walk look at %d,%d (look %d)\n", Now(), x_, y_, Pointer_Look());
            continue;
        }
        // Nor where the way there passes over a way out he does not mean.
        if (Passes_Way_Not_Meant(mx, my, x_, y_)) {
            if (Noted()) std::fprintf(stderr, "[person] t=%d the way to %d,%d passes a way he does not mean\n", Now(), x_, y_);
            continue;
        }
        clear = true;
        break;
    }
    // No spot that way on the window (he stands at its edge, the view held by the map's own):
    // a moment before he looks again.
    if (!clear && Now() == began) Wait(100);
    if (!clear) return;
    last_angle_ = angle;
    if (mouse_only_) {
        Wait(60);
        if (!Walk_Look(Pointer_Look())) return;
        if (Noted()) std::fprintf(stderr, "[person] t=%d walks to %d,%d\n", Now(), x_, y_);
        Click();
        Wait(500);
    } else {
        if (!walking_key_) {
            Key(Key_Code('W'), true);
            walking_key_ = true;
        }
        Wait(400);
    }
}

// Out of a place by the way he came in: the pointer round his feet, nearest first and from
// below round, until a caption shows under it; then toward it (Mouse Only, a click there;
// Mouse and Keyboard, W held) until his mark leaps on the radar. Once out, a few steps on
// the same way, clear of the door. False when no caption showed or he did not get out.
bool Person::Out_By_Caption(int ms) {
    const int here = Arrivals();
    for (const int until = Now() + ms; Now() < until;) {
        if (!Walk_Scene()) return false;
        // In a small place the view does not keep him in its middle: his uniform wherever
        // it shows.
        const Seen* me = Soldier();
        if (!me)
            for (const Seen& f : Look())
                if (f.picture == uniform_) me = &f;
        if (!me) {
            Wait(200);
            continue;
        }
        const int mx = me->cx, my = me->bottom - 6;
        bool found = false;
        double way = 0.0;
        for (const double far : {60.0, 110.0, 160.0, 220.0, 280.0}) {
            for (int k = 0; k < 16 && !found; ++k) {
                const double a = 3.14159265 / 2 + ((k + 1) / 2) * (k % 2 ? 0.392699 : -0.392699);
                const int tx = mx + (int)std::lround(std::cos(a) * far), ty = my + (int)std::lround(std::sin(a) * far);
                if (tx < 20 || ty < 20 || tx > kWidth - 20 || ty > kHeight - 20) continue;
                texts_before_ = Texts();
                Glide_To(tx, ty, 40);
                if (Hud_At(x_, y_)) continue;
                Wait(150);
                const std::vector<std::string> now = Texts();
                if (Noted() && now != texts_before_)
                    std::fprintf(stderr, "[person] t=%d looks for the way out at %d,%d: %s\n", Now(), x_, y_,
                                 now.empty() ? "-" : now.back().c_str());
                if (!now.empty() && now.size() > texts_before_.size()) found = true, way = a;
            }
            if (found) break;
        }
        if (!found) return false;
        if (Noted()) std::fprintf(stderr, "[person] t=%d a way out at %d,%d\n", Now(), x_, y_);
        for (int k = 0; k < 8 && Arrivals() == here && Walk_Scene(); ++k) {
            if (mouse_only_) {
                Click();
                Wait(800);
            } else {
                if (!walking_key_) Key(Key_Code('W'), true), walking_key_ = true;
                Wait(400);
            }
        }
        Stop_Walking();
        if (Arrivals() != here) {
            // Clear of the door: a few steps on the same way.
            Wait(React() + 300);
            last_angle_ = way;
            Walk_Toward(way);
            Walk_Toward(way);
            Stop_Walking();
            return true;
        }
    }
    return false;
}

// A button of a page found by its caption: the pointer over each picture of the page until
// the caption shows (where it was found is remembered), then a click on it.
bool Person::Press_Captioned(const std::string& caption, int ms) {
    const int until = Now() + ms;
    const auto captioned = [&] {
        for (const std::string& t : Texts())
            if (t.find(caption) != std::string::npos) return true;
        return false;
    };
    // The caption of what the pointer rests on stays while it rests there; one left from the
    // last picture pointed at fades: a look again a moment later tells them apart.
    const auto click_here = [&] {
        Wait(React() + 400);
        if (!captioned()) return false;
        Click();
        return true;
    };
    if (auto b = buttons_.find(caption); b != buttons_.end()) {
        Glide_To(b->second.first, b->second.second, 30);
        if (click_here()) return true;
    }
    while (Now() < until) {
        std::vector<Quad> page = Quads();
        bool tried = false;
        for (const Quad& q : page) {
            if (Now() >= until) break;
            if (q.layer != Layer::Map) continue;
            const int w = q.box.x1 - q.box.x0, h = q.box.y1 - q.box.y0;
            if (w < 12 || h < 12 || w * h > kWidth * kHeight / 4) continue;
            const int cx = std::clamp(q.box.Cx(), 2, kWidth - 3), cy = std::clamp(q.box.Cy(), 2, kHeight - 3);
            tried = true;
            Glide_To(cx, cy, std::min(w, h));
            Wait(150);
            if (captioned()) {
                if (Noted()) std::fprintf(stderr, "[person] t=%d \"%s\" found at %d,%d\n", Now(), caption.c_str(), cx, cy);
                buttons_[caption] = {cx, cy};
                if (click_here()) return true;
            }
        }
        if (!tried) Wait(200);
    }
    return false;
}

// After a fall: the death page cut short (Skip scene), in the tent Cycle to Last mission, and
// back where he fell once the fight's screen is up again; with no mission to go back to, out of
// the tent by Leave Tent.
bool Person::Up_After_Fall() {
    Stop_Walking();
    down_.clear();
    fired_.clear();
    bar_at_.clear();
    sprawled_since_.clear();
    upright_since_.clear();
    lying_.clear();
    target_ = -1;
    shots_at_.clear();
    unoffered_.clear();
    bar_seen_.clear();
    tough_.clear();
    own_at_ = -1;
    soldier_ = -1;
    for (int t = 0; t < 8000 && Walk_Scene(); t += 100) Wait(100);
    Wait(React());
    // The page may have run its course while he looked for its Skip: the tent's page then.
    const bool skipped = Press_Captioned("Skip", 20000);
    // The tent's page, once it has come in.
    if (skipped) Wait(React() + 1500);
    // No Cycle to Last mission offered (the mission's work done, only the way home left):
    // out of the tent into the camp.
    if (!Press_Captioned("Last_mission", 30000)) {
        if (trace_) trace_("no Cycle to Last mission in the tent: out into the camp");
        if (!Press("btn_leave", 10000)) return false;
    }
    for (int t = 0; t < 20000 && !Walk_Scene(); t += 100) Wait(100);
    Wait(300);
    return Walk_Scene();
}

Person::Outcome Person::Fight_To(const std::string& goal, const std::string& fight, const std::function<bool()>& done,
                                 int ms) {
    const int until = Now() + ms;
    // Mouse and Keyboard, nothing over a man tells an empty gun before a click brings no shot
    // (Mouse Only the pointer shows the clip): a fight is begun with the gun filled, in the
    // first quiet moment.
    if (!mouse_only_) since_reload_ = std::max(since_reload_, 4);
    int way_shown_arrivals = -1; // his arrivals when the arrow or the radar last showed the way
    while (Now() < until) {
        if (done()) {
            Stop_Walking();
            return Outcome::Done;
        }
        ++step_;
        if (!Walk_Scene()) {
            // The fight's screen gone: he fell.
            if (!Fell_And_Goes_On(fight)) return Outcome::Gave_Up;
            if (!Up_After_Fall()) {
                if (trace_) trace_("no way back into " + fight);
                return Outcome::Gave_Up;
            }
            if (!mouse_only_) since_reload_ = std::max(since_reload_, 4); // and again on the way back
            way_shown_arrivals = -1;
            gun_unsure_ = true;     // what he had in hand as the fight began again
            grenades_in_hand_ = false;
            on_road_ = road_known_; // back at the arrival, on its road
            back_passed_ = false;
            continue;
        }
        // His life bar drawn empty: nothing more to do but wait for the death page.
        if (Fallen()) {
            Stop_Walking();
            Wait(100);
            continue;
        }
        const int enemy = Enemy_To_Fight();
        int in_sight = 0;
        for (const Seen& f : Look()) in_sight += f.thing != soldier_ && Enemy_Picture(f.picture) && !down_.count(f.thing);
        // Closer to a man his shots fall short of, when he is the only one in sight (a person
        // does not walk into a group).
        if (enemy != -1 && bar_seen_[enemy].second >= 3 && in_sight == 1) {
            if (const Seen* e = Find(enemy); e && Soldier()) {
                const Seen* me = Soldier();
                bar_seen_[enemy].second = 0;
                if (Noted()) std::fprintf(stderr, "[person] t=%d closer to %d\n", Now(), enemy);
                Walk_Toward(std::atan2(e->cy - me->cy, e->cx - me->cx));
                Stop_Walking();
                continue;
            }
        }
        // Mouse and Keyboard (a hand on the number keys), three men or more close together a
        // throw away: a grenade among them.
        if (enemy != -1 && !mouse_only_ && Throw_At_Bunch()) continue;
        // Mouse Only, the grenades from the tray.
        if (enemy != -1 && mouse_only_ && Grenade_Fight()) continue;
        if (enemy != -1) {
            Stop_Walking();
            if (Noted()) {
                std::string figs;
                const std::vector<Seen> seen = Glance();
                const Seen* me = Soldier_Among(seen);
                for (const Seen& f : seen)
                    if (f.thing != soldier_ && Enemy_Picture(f.picture))
                        figs.append(" ").append(std::to_string(f.thing)).append(":").append(f.picture.substr(f.picture.rfind('/') + 1))
                            .append(down_.count(f.thing) ? "(down)" : "").append("@").append(std::to_string(me ? Distance(f.cx, f.cy, me->cx, me->cy) : -1));
                std::fprintf(stderr, "[person] t=%d enemy %d in sight, life %.2f, rounds %d, men%s\n", Now(), enemy, Life_Shown(), Rounds_Shown(), figs.c_str());
            }
            if (!Shoot_At(enemy)) Wait(kTickMs * 4);
            continue;
        }
        if (const Seen* g = Goal_Seen(goal)) {
            const Seen* me = Soldier();
            const int d = me ? Distance(g->cx, g->cy, me->cx, me->cy) : 1 << 20;
            if (d < 260) {
                Stop_Walking();
                if (!Shoot_At(g->thing)) Wait(kTickMs * 4);
                continue;
            }
        }
        // Mouse Only, nobody in sight: a look over what he carries (once), and his gun taken
        // from the tray again where he may have another thing in hand (after he threw grenades,
        // or on coming back after a fall).
        if (mouse_only_) {
            Look_Over_Tray();
            if (Gun_Back_In_Hand()) {
                grenades_in_hand_ = false;
                continue;
            }
        }
        // Nobody in sight: the gun reloaded after a few shots, then on by the arrow.
        if (since_reload_ >= 4) {
            Stop_Walking();
            // Never over the HUD (a right click there takes up what a slot holds): the pointer
            // onto the ground beside him first.
            if (const Seen* me = Soldier(); me && Hud_At(x_, y_))
                Glide_To(me->cx + 90, me->cy, 40);
            else
                Glide_To(x_, y_, 40);
            Click(false);
            Wait(900);
            since_reload_ = 0;
            continue;
        }
        double angle = 0.0;
        const bool way = back_spot_.empty() ? Way_To_Go(angle) : Way_Back(angle);
        if (Noted()) {
            const std::vector<Seen> seen = Glance();
            const Seen* me = Soldier_Among(seen);
            const Seen* g = nullptr;
            for (const Seen& f : seen)
                if (f.picture.find(goal) != std::string::npos && !down_.count(f.thing) &&
                    (!g || !me || Distance(f.cx, f.cy, me->cx, me->cy) < Distance(g->cx, g->cy, me->cx, me->cy)))
                    g = &f;
            std::string marks;
            for (const Mark& m : Radar_Marks())
                marks.append(" ").append(std::to_string(m.x)).append(",").append(std::to_string(m.y))
                    .append("/").append(std::to_string(m.colour));
            std::string figures;
            for (const Seen& f : seen)
                if (Figure_Picture(f.picture))
                    figures.append(" ").append(std::to_string(f.thing)).append(":")
                        .append(f.picture.substr(f.picture.rfind('/') + 1)).append("@")
                        .append(std::to_string(f.cx)).append(",").append(std::to_string(f.cy));
            std::fprintf(stderr,
                         "[person] t=%d step %d: way %d %.2f, soldier %d at %d,%d, goal %s, pointer %d,%d look %d, "
                         "marks%s, figures%s\n",
                         Now(), step_, (int)way, angle, soldier_, me ? me->cx : -1, me ? me->cy : -1,
                         g ? (std::to_string(g->cx) + "," + std::to_string(g->cy)).c_str() : "unseen", x_, y_,
                         Pointer_Look(), marks.c_str(), figures.c_str());
        }
        if (const Seen* g = Goal_Seen(goal); g && Soldier()) {
            // In sight but out of reach: toward it.
            const Seen* me = Soldier();
            Walk_Toward(std::atan2(g->cy - me->bottom, g->cx - me->cx));
        } else if (way) {
            way_shown_arrivals = Arrivals();
            // Past the spot he went back to, on out of the place: straight on (the way out
            // there is the one he means).
            if (!back_spot_.empty() && back_passed_) {
                Step_Toward(angle);
                continue;
            }
            // Along the road while it leads about his way; off it for good once it does not.
            if (on_road_ && std::fabs(std::remainder(angle - road_angle_, 2.0 * 3.14159265)) < 1.05) {
                angle = road_angle_;
            } else if (on_road_) {
                on_road_ = false;
                if (Noted()) std::fprintf(stderr, "[person] t=%d leaves the road for the straight way\n", Now());
            }
            Walk_Toward(angle);
            way_shown_in_ = soldier_;
        } else if ((way_shown_in_ != -1 && (Soldier(), soldier_ != way_shown_in_)) ||
                   (way_shown_arrivals != -1 && Arrivals() != way_shown_arrivals)) {
            way_shown_arrivals = -1;
            // Another place (his figure is another's, the radar shows nothing to go for): a
            // way out taken by mistake; back the way he came.
            if (Noted()) std::fprintf(stderr, "[person] t=%d the wrong place: back\n", Now());
            // The way he came in lies close to where he came in: the pointer round him until
            // a caption shows (a door, stairs), and out that way; failing that, back the way
            // he walked.
            if (!Out_By_Caption(20000)) Walk_Toward(last_angle_ + 3.14159265);
        } else {
            Stop_Walking();
            Wait(200);
        }
    }
    Stop_Walking();
    return Outcome::Out_Of_Time;
}

} // namespace person
