// The ambient streams: long textures that loop without a seam. The weather and the places
// (rain, waves, woods, fire, wind) run most of a minute and change slowly within it: their
// swells and gusts follow smooth random curves that come round with the loop, and their
// events (drops, breakers, birds, crackles) fall at irregular times from the file's own
// seed and wrap across the seam. The bed under them is rendered past the loop's end and
// cross-faded into its head. The engines turn evenly: their slow movements turn a whole
// number of times per loop.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/sound/effects.h"

namespace sound {

using dsp::Buffer;
using dsp::kPi;

namespace {

constexpr float kOverlap = 0.5f;  // seconds cross-faded at the seam

// A slow wave turning `cycles` times over `length` seconds, at time t: 0..1.
float Lfo(float t, float length, int cycles, float phase = 0.0f) {
    return 0.5f + 0.5f * std::sin(2 * kPi * (t * cycles / length + phase));
}

// A smooth random curve (0..1) that comes round with the loop: `knots` values drawn from
// the seed, joined by cosine steps, the last leading back into the first.
struct Drift {
    std::vector<float> knots;
    float length;
    Drift(dsp::Rng& rng, float loop_length, int count) : length(loop_length) {
        for (int k = 0; k < count; ++k) knots.push_back(rng.uni());
    }
    float at(float t) const {
        const float x = std::fmod(std::max(t, 0.0f), length) / length * knots.size();
        const size_t i = (size_t)x % knots.size(), j = (i + 1) % knots.size();
        const float u = 0.5f - 0.5f * std::cos(kPi * (x - std::floor(x)));
        return knots[i] + (knots[j] - knots[i]) * u;
    }
};

// Adds an event into a loop of b.size() samples from `at`, wrapping past the end onto the head.
void Add_Wrapped(Buffer& b, const Buffer& event, size_t at, float gain = 1.0f) {
    for (size_t i = 0; i < event.size(); ++i) b[(at + i) % b.size()] += event[i] * gain;
}

// Times of irregular events: gaps drawn around `mean` seconds (never under `least`), over
// the loop's length.
std::vector<float> Irregular_Times(dsp::Rng& rng, float length, float mean, float least) {
    std::vector<float> times;
    for (float t = rng.uni() * mean; t < length; t += std::max(least, -std::log(1.0f - 0.999f * rng.uni()) * mean))
        times.push_back(t);
    return times;
}

Buffer Drop(dsp::Rng& rng, float size) {
    Buffer e((size_t)((0.004f + 0.006f * size) * R));
    const float f = 2200 + 3500 * rng.uni() - 1200 * size;
    for (size_t i = 0; i < e.size(); ++i)
        e[i] = std::sin(2 * kPi * f * i / R) * (1.0f - (float)i / e.size());
    return e;
}

// A small bird: two to five quick notes gliding up.
Buffer Chirp(dsp::Rng& rng) {
    const int notes = 2 + (int)(rng.uni() * 4);
    const float base = 2800 + 1800 * rng.uni();
    const float glide = 0.15f + 0.4f * rng.uni();
    Buffer e;
    for (int k = 0; k < notes; ++k) {
        const size_t n = (size_t)((0.05f + 0.04f * rng.uni()) * R);
        float phase = 0.0f;
        const size_t from = e.size();
        e.resize(from + n + (size_t)((0.02f + 0.04f * rng.uni()) * R));
        for (size_t i = 0; i < n; ++i) {
            const float u = (float)i / n;
            phase += 2 * kPi * base * (1.0f + glide * u) / R;
            e[from + i] = 0.25f * std::sin(phase) * std::sin(kPi * u);
        }
    }
    return e;
}

// A bird with a fluting call: a few held notes that fall, with a little vibrato.
Buffer Call(dsp::Rng& rng) {
    const int notes = 2 + (int)(rng.uni() * 3);
    float pitch = 1400 + 900 * rng.uni();
    Buffer e;
    dsp::Osc vib;
    for (int k = 0; k < notes; ++k) {
        const size_t n = (size_t)((0.12f + 0.12f * rng.uni()) * R);
        float phase = 0.0f;
        const size_t from = e.size();
        e.resize(from + n + (size_t)(0.08f * R));
        for (size_t i = 0; i < n; ++i) {
            const float u = (float)i / n;
            phase += 2 * kPi * pitch * (1.0f + 0.012f * vib.sine(22, R)) / R;
            e[from + i] = 0.22f * std::sin(phase) * std::sin(kPi * u) * (0.8f + 0.2f * std::sin(4 * kPi * u));
        }
        pitch *= 0.88f + 0.06f * rng.uni();
    }
    return e;
}

// A trill: one note repeated fast, fading.
Buffer Trill(dsp::Rng& rng) {
    const int notes = 8 + (int)(rng.uni() * 10);
    const float pitch = 3500 + 1500 * rng.uni();
    const size_t note = (size_t)(0.035f * R), gap = (size_t)(0.02f * R);
    Buffer e(notes * (note + gap));
    for (int k = 0; k < notes; ++k)
        for (size_t i = 0; i < note; ++i) {
            const float u = (float)i / note;
            e[k * (note + gap) + i] = 0.18f * (1.0f - 0.5f * k / notes) * std::sin(2 * kPi * pitch * (1.0f - 0.1f * u) * i / R) * std::sin(kPi * u);
        }
    return e;
}

// A crackle of burning wood: a short bright tick, now and then a pop with a thump under it.
Buffer Crackle(dsp::Rng& rng, bool pop) {
    Buffer e((size_t)(((pop ? 0.03f : 0.002f) + 0.01f * rng.uni()) * R));
    dsp::Biquad hp, lp;
    hp.highpass(pop ? 900.0f : 1500.0f + 2000.0f * rng.uni(), 0.7f, R);
    lp.lowpass(180, 0.7f, R);
    for (size_t i = 0; i < e.size(); ++i) {
        const float u = (float)i / e.size();
        e[i] = hp.run(rng.bi()) * (1.0f - u) * (1.0f - u);
        if (pop) e[i] += lp.run(rng.bi()) * 3.0f * (1.0f - u);
    }
    return e;
}

// One breaker: a swell of low water rising into a crash of spray, then the wash running
// back, `size` 0..1.
Buffer Breaker(dsp::Rng& rng, float size) {
    const float rise = 1.5f + 1.5f * rng.uni(), wash = 3.0f + 3.0f * size;
    Buffer e((size_t)((rise + wash) * R));
    dsp::Biquad low, spray, hiss;
    spray.bandpass(1800, 0.6f, R);
    hiss.highpass(3000, 0.7f, R);
    for (size_t i = 0; i < e.size(); ++i) {
        const float t = (float)i / R;
        const float swell = t < rise ? std::pow(t / rise, 2.0f) : std::exp(-(t - rise) / (0.5f + 0.6f * size));
        const float crash = t < rise ? 0.0f : std::exp(-(t - rise) / (0.25f + 0.5f * size)) * std::min(1.0f, (t - rise) * 30);
        const float back = t < rise ? 0.0f : std::sin(kPi * std::min(1.0f, (t - rise) / wash)) * (1.0f - (t - rise) / wash);
        low.lowpass(200 + 1400 * swell, 0.7f, R);
        const float n = rng.bi();
        e[i] = (low.run(n) * swell * 1.2f + spray.run(n) * crash * 0.9f + hiss.run(n) * back * 0.25f) * (0.45f + 0.55f * size);
    }
    return e;
}

// `shape` seeds the slow curves that the bed and its events share (a copy in each).
Buffer Texture(const std::string& kind, float length, dsp::Rng& rng, dsp::Rng shape) {
    const float total = length + kOverlap;
    Buffer b((size_t)(total * R), 0.0f);
    dsp::Biquad f1, f2, f3;
    dsp::Osc o1, o2, o3;
    if (kind == "rain") {
        // A hiss of falling water and the patter under it, heavier and lighter in spells.
        const Drift heavy(shape, length, 7);
        f1.highpass(900, 0.7f, R);
        f2.lowpass(7000, 0.7f, R);
        f3.lowpass(500, 0.7f, R);
        for (size_t i = 0; i < b.size(); ++i) {
            const float h = heavy.at(i / (float)R);
            const float n = rng.bi();
            b[i] = f2.run(f1.run(n)) * (0.35f + 0.35f * h) + f3.run(n) * 0.5f * h * h;
        }
    } else if (kind == "waves") {
        // The sea between the breakers: a low surf that never quite stops.
        const Drift surf(rng, length, 5);
        f1.lowpass(350, 0.7f, R);
        f2.highpass(2500, 0.7f, R);
        for (size_t i = 0; i < b.size(); ++i) {
            const float n = rng.bi();
            b[i] = f1.run(n) * (0.25f + 0.15f * surf.at(i / (float)R)) + f2.run(n) * 0.02f;
        }
    } else if (kind == "woods") {
        // Leaves in a breeze that comes and goes.
        const Drift breeze(rng, length, 9);
        f1.bandpass(500, 0.5f, R);
        f2.highpass(2500, 0.7f, R);
        for (size_t i = 0; i < b.size(); ++i) {
            const float w = breeze.at(i / (float)R);
            const float n = rng.bi();
            b[i] = f1.run(n) * (0.1f + 0.12f * w) + f2.run(n) * 0.05f * w * w;
        }
    } else if (kind == "burn") {
        // A fire: a low roar that flares and settles.
        const Drift flare(shape, length, 12);
        f1.lowpass(350, 0.7f, R);
        f2.bandpass(900, 0.7f, R);
        for (size_t i = 0; i < b.size(); ++i) {
            const float f = flare.at(i / (float)R);
            const float n = rng.bi();
            b[i] = f1.run(n) * (0.8f + 0.7f * f) + f2.run(n) * 0.1f * f;
        }
    } else if (kind == "snore") {
        // One breath in through a rattling throat, one breath out.
        dsp::Voice v;
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = i / (float)R;
            const float cycle = std::fmod(t, length / 2) / (length / 2);
            if (cycle < 0.45f) {
                const float env = std::sin(kPi * cycle / 0.45f);
                const float rattle = 0.5f + 0.5f * o1.sine(28, R);
                b[i] = v.run(55, dsp::Vowel('o'), 0.5f, 0.8f, R) * env * rattle * 1.2f;
            } else if (cycle < 0.9f) {
                const float env = std::sin(kPi * (cycle - 0.45f) / 0.45f);
                f1.bandpass(900, 0.8f, R);
                b[i] = f1.run(rng.bi()) * env * 0.35f;
            }
        }
        return b;
    } else if (kind == "exhaust" || kind == "tank") {
        // A combustion engine at idle: a firing pulse through the exhaust's resonance.
        const bool tank = kind == "tank";
        const float rpm = tank ? 22.0f : 30.0f;
        f1.lowpass(tank ? 180.0f : 320.0f, 1.2f, R);
        f2.lowpass(tank ? 1500.0f : 2500.0f, 0.7f, R);
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = i / (float)R;
            const float wobble = 1.0f + 0.03f * (Lfo(t, length, 3) - 0.5f);
            const float p = o1.step(rpm * wobble, R);
            const float pulse = p < 0.18f ? std::sin(kPi * p / 0.18f) : 0.0f;
            b[i] = f1.run(pulse * 2.0f + rng.bi() * 0.3f) * 1.6f + f2.run(rng.bi()) * 0.05f;
            if (tank) {
                // Tracks: a clank every link, evenly spaced so the loop joins.
                const float link = o2.step(length > 0 ? 48.0f / length : 8.0f, R);
                if (link < 0.01f) b[i] += rng.bi() * 0.3f;
                b[i] += o3.sine(2 * rpm, R) * 0.15f;
            }
        }
    } else if (kind == "airplane") {
        // A propeller drone: two slightly detuned engines beating slowly, and air noise.
        f1.lowpass(900, 0.7f, R);
        f2.bandpass(1200, 0.5f, R);
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = i / (float)R;
            const float a = o1.saw(92, R), c = o2.saw(92 + 2.0f / length * 2, R);
            b[i] = f1.run(a + c) * 0.35f * (0.8f + 0.2f * Lfo(t, length, 2)) + f2.run(rng.bi()) * 0.25f;
        }
    } else {  // wind: a band of noise whose centre and strength drift in gusts
        const Drift gusts(rng, length, 14), drift(rng, length, 5);
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = i / (float)R;
            const float gust = std::pow(gusts.at(t), 1.6f) * (0.6f + 0.4f * drift.at(t));
            f1.bandpass(250 + 750 * gust, 1.5f, R);
            f2.bandpass(1500 + 1200 * gust, 6.0f, R);
            const float n = rng.bi();
            b[i] = f1.run(n) * (0.25f + 0.9f * gust) + f2.run(n) * 0.15f * gust * gust;
        }
    }
    return b;
}

// The events of a weather or place loop, laid over the joined loop so that an event
// that starts near the end finishes at the head.
void Add_Events(const std::string& kind, Buffer& b, dsp::Rng& rng, dsp::Rng shape) {
    const float length = (float)b.size() / R;
    if (kind == "rain") {
        // Drops near by, thicker where the rain is heavier; now and then a drip from a roof.
        const Drift heavy(shape, length, 7);
        for (int k = 0; k < (int)(length * 70); ++k) {
            const float t = rng.uni() * length;
            if (rng.uni() > 0.3f + 0.7f * heavy.at(t)) continue;
            const float size = rng.uni() * rng.uni();
            Add_Wrapped(b, Drop(rng, size), (size_t)(t * R), 0.1f + 0.2f * size);
        }
        for (float t : Irregular_Times(rng, length, 1.7f, 0.3f)) Add_Wrapped(b, Drop(rng, 1.0f), (size_t)(t * R), 0.3f);
    } else if (kind == "waves") {
        // Breakers at uneven gaps, in sets: a few big ones, then smaller.
        const Drift sets(rng, length, 4);
        for (float t = rng.uni() * 2; t < length - 1.0f; t += 5.0f + 4.5f * rng.uni()) {
            const float size = std::clamp(0.2f + 0.7f * sets.at(t) + 0.2f * rng.bi(), 0.1f, 1.0f);
            Add_Wrapped(b, Breaker(rng, size), (size_t)(t * R));
        }
    } else if (kind == "woods") {
        for (float t : Irregular_Times(rng, length, 1.6f, 0.4f)) Add_Wrapped(b, Chirp(rng), (size_t)(t * R), 0.5f + 0.5f * rng.uni());
        for (float t : Irregular_Times(rng, length, 7.0f, 2.0f)) Add_Wrapped(b, Call(rng), (size_t)(t * R), 0.6f + 0.4f * rng.uni());
        for (float t : Irregular_Times(rng, length, 11.0f, 4.0f)) Add_Wrapped(b, Trill(rng), (size_t)(t * R), 0.5f + 0.4f * rng.uni());
    } else if (kind == "burn") {
        const Drift flare(shape, length, 12);
        for (int k = 0; k < (int)(length * 30); ++k) {
            const float t = rng.uni() * length;
            if (rng.uni() > 0.25f + 0.75f * flare.at(t)) continue;
            Add_Wrapped(b, Crackle(rng, false), (size_t)(t * R), 0.15f + 0.5f * rng.uni() * rng.uni());
        }
        for (float t : Irregular_Times(rng, length, 3.5f, 0.8f)) Add_Wrapped(b, Crackle(rng, true), (size_t)(t * R), 0.35f + 0.3f * rng.uni());
    }
}

} // namespace

Buffer Render_Ambience(const Ambience_Recipe& recipe) {
    dsp::Rng rng{dsp::Seed(recipe.file)};
    const dsp::Rng shape{dsp::Seed(std::string(recipe.file) + " shape")};
    Buffer b = Texture(recipe.kind, recipe.length, rng, shape);
    dsp::Remove_DC(b, R);
    if (recipe.loops) {
        // The filters settle from silence in the head, which fades in under the tail.
        dsp::Make_Seamless(b, (size_t)(kOverlap * R));
        dsp::Rng events{dsp::Seed(std::string(recipe.file) + " events")};
        Add_Events(recipe.kind, b, events, shape);
    } else {
        b.resize((size_t)(recipe.length * R));
        dsp::Fade_In(b, 0.05f, R);
        dsp::Fade_Out(b, 0.1f, R);
    }
    dsp::Normalize(b, recipe.level);
    return b;
}

} // namespace sound
