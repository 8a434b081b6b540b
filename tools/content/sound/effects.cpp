/*
 * Builds every game sound effect from a table of recipes, each synthesised from noise, sines and
 * filters rather than loaded from a file. Render_Effect seeds a generator from the recipe's name
 * and picks one builder function by the recipe's kind. It then trims the result to the recipe's
 * length, removes DC, fades both ends and normalises to the recipe's level. Builders share a few
 * helpers: filtered noise bursts, struck metal, pitch-dropping thuds and bubbles. Some builders
 * call others: Cash uses Coins, Fireworks uses Whistle and Blast, and Water and Crunch use
 * Voice_Recipe. A second table lists the ambient streams, and callers walk both tables through
 * spans.
 */
#include "content/sound/effects.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace sound {

using dsp::Buffer;
using dsp::kPi;

// Declared ahead of the anonymous namespace because Water and Crunch, defined inside it, call it
// before its definition near the end.
Buffer Voice_Recipe(const Effect_Recipe& s, dsp::Rng& rng);

namespace {


// The effects, by kind. Levels balance them against each other and against the music:
// guns and blasts loudest, voices and animals next, steps and interface sounds softest.
constexpr Effect_Recipe kEffects[] = {
    // Firearms, told apart by their body pitch, brightness, tail and mechanism.
    {.name = "pistol", .kind = Kind::Gun, .length = 0.55f, .pitch = 210, .colour = 0.75f, .level = 0.85f},
    {.name = "sniper", .kind = Kind::Gun, .length = 1.6f, .pitch = 120, .colour = 0.95f, .level = 0.92f, .shape = "bolt"},
    {.name = "KG60", .kind = Kind::Gun, .length = 1.0f, .pitch = 140, .colour = 0.85f, .level = 0.88f},
    {.name = "KG60A", .kind = Kind::Gun, .length = 0.45f, .pitch = 160, .colour = 0.8f, .level = 0.85f},
    {.name = "mgun", .kind = Kind::Gun, .length = 0.7f, .pitch = 150, .colour = 0.7f, .count = 4, .space = 0.075f, .level = 0.85f},
    {.name = "shotgun", .kind = Kind::Gun, .length = 1.1f, .pitch = 95, .colour = 0.45f, .level = 0.92f, .shape = "pump"},
    {.name = "shotgun1", .kind = Kind::Gun, .length = 1.1f, .pitch = 85, .colour = 0.5f, .count = 2, .space = 0.035f, .level = 0.92f},
    {.name = "big_gun", .kind = Kind::Gun, .length = 1.8f, .pitch = 60, .colour = 0.35f, .level = 0.95f},
    {.name = "tank1", .kind = Kind::Gun, .length = 2.2f, .pitch = 48, .colour = 0.3f, .level = 0.95f, .shape = "shell"},
    {.name = "tank2", .kind = Kind::Gun, .length = 2.2f, .pitch = 42, .colour = 0.25f, .level = 0.95f, .shape = "shell"},
    // Blasts.
    {.name = "exp1", .kind = Kind::Blast, .length = 2.0f, .pitch = 55, .colour = 0.4f, .level = 0.95f},
    {.name = "exp2", .kind = Kind::Blast, .length = 2.3f, .pitch = 45, .colour = 0.55f, .level = 0.95f},
    {.name = "grenade", .kind = Kind::Blast, .length = 1.7f, .pitch = 65, .colour = 0.35f, .level = 0.95f},
    {.name = "destroyb", .kind = Kind::Blast, .length = 2.6f, .pitch = 48, .colour = 0.9f, .level = 0.95f},
    {.name = "boss_explosion", .kind = Kind::Blast, .length = 4.5f, .pitch = 34, .colour = 0.7f, .count = 3, .space = 0.45f, .level = 0.97f},
    // Ricochets.
    {.name = "ric1", .kind = Kind::Ricochet, .length = 0.55f, .pitch = 3300, .pitch_end = 1900, .level = 0.6f},
    {.name = "ric2", .kind = Kind::Ricochet, .length = 0.7f, .pitch = 2600, .pitch_end = 1200, .level = 0.6f},
    {.name = "ric3", .kind = Kind::Ricochet, .length = 0.5f, .pitch = 4100, .pitch_end = 2700, .count = 2, .level = 0.6f},
    // Footsteps by surface: plain ground, soft floor, hard floor, mud, grass.
    {.name = "step1", .kind = Kind::Step, .length = 0.22f, .pitch = 700, .level = 0.7f, .shape = "ground"},
    {.name = "step2", .kind = Kind::Step, .length = 0.22f, .pitch = 640, .level = 0.7f, .shape = "ground"},
    {.name = "step3", .kind = Kind::Step, .length = 0.2f, .pitch = 380, .level = 0.62f, .shape = "soft"},
    {.name = "step4", .kind = Kind::Step, .length = 0.2f, .pitch = 350, .level = 0.62f, .shape = "soft"},
    {.name = "step5", .kind = Kind::Step, .length = 0.22f, .pitch = 1900, .level = 0.7f, .shape = "hard"},
    {.name = "step6", .kind = Kind::Step, .length = 0.22f, .pitch = 1700, .level = 0.7f, .shape = "hard"},
    {.name = "step8", .kind = Kind::Step, .length = 0.3f, .pitch = 420, .level = 0.7f, .shape = "mud"},
    {.name = "step9", .kind = Kind::Step, .length = 0.3f, .pitch = 380, .level = 0.7f, .shape = "mud"},
    {.name = "step10", .kind = Kind::Step, .length = 0.26f, .pitch = 3200, .level = 0.7f, .shape = "grass"},
    {.name = "step11", .kind = Kind::Step, .length = 0.26f, .pitch = 2900, .level = 0.7f, .shape = "grass"},
    // Glass.
    {.name = "glass1", .kind = Kind::Glass, .length = 0.9f, .count = 26, .level = 0.7f},
    {.name = "glass2", .kind = Kind::Glass, .length = 1.0f, .count = 32, .level = 0.7f},
    {.name = "glass3", .kind = Kind::Glass, .length = 0.8f, .count = 20, .level = 0.7f},
    {.name = "glass4", .kind = Kind::Glass, .length = 1.1f, .count = 40, .level = 0.7f},
    // Money.
    {.name = "coins", .kind = Kind::Coins, .length = 0.9f, .pitch = 2600, .count = 9, .space = 0.06f, .level = 0.6f},
    {.name = "coins1", .kind = Kind::Coins, .length = 0.6f, .pitch = 3000, .count = 3, .space = 0.08f, .level = 0.6f},
    {.name = "cash", .kind = Kind::Cash, .length = 1.3f, .pitch = 2093, .count = 5, .level = 0.65f},
    // Interface: clicks, keys, switches.
    {.name = "click", .kind = Kind::Click, .length = 0.06f, .pitch = 2400, .colour = 0.5f, .level = 0.7f},
    {.name = "back_button", .kind = Kind::Click, .length = 0.14f, .pitch = 1500, .colour = 0.4f, .count = 2, .space = 0.06f, .level = 0.7f},
    {.name = "back_space", .kind = Kind::Click, .length = 0.1f, .pitch = 900, .colour = 0.6f, .level = 0.7f},
    {.name = "type1", .kind = Kind::Click, .length = 0.07f, .pitch = 1300, .colour = 0.7f, .level = 0.65f},
    {.name = "type4", .kind = Kind::Click, .length = 0.07f, .pitch = 1700, .colour = 0.75f, .level = 0.65f},
    {.name = "light_switch", .kind = Kind::Click, .length = 0.1f, .pitch = 3200, .colour = 0.3f, .count = 2, .space = 0.018f, .level = 0.7f},
    {.name = "ok", .kind = Kind::Chime, .length = 0.35f, .level = 0.6f, .shape = "e6 b6"},
    {.name = "ping", .kind = Kind::Chime, .length = 0.8f, .colour = 0.2f, .level = 0.5f, .shape = "a6"},
    {.name = "pw_tink", .kind = Kind::Chime, .length = 0.18f, .colour = 0.6f, .level = 0.55f, .shape = "e7"},
    {.name = "fly", .kind = Kind::Buzz, .length = 0.35f, .pitch = 190, .level = 0.55f},
    // Reloads and mechanisms.
    {.name = "reload", .kind = Kind::Mechanism, .length = 0.6f, .pitch = 1800, .level = 0.8f, .shape = "click slide clack"},
    {.name = "reloaded", .kind = Kind::Mechanism, .length = 0.4f, .pitch = 2200, .level = 0.8f, .shape = "clack clack"},
    {.name = "change", .kind = Kind::Mechanism, .length = 0.45f, .pitch = 1600, .level = 0.75f, .shape = "rustle click"},
    {.name = "hatch", .kind = Kind::Mechanism, .length = 1.2f, .pitch = 700, .level = 0.7f, .shape = "creak clank"},
    {.name = "mine_down", .kind = Kind::Mechanism, .length = 0.9f, .pitch = 900, .level = 0.6f, .shape = "thud click beep"},
    {.name = "zip", .kind = Kind::Zip, .length = 0.45f, .pitch = 3000, .count = 34, .level = 0.7f},
    {.name = "medikit", .kind = Kind::Zip, .length = 0.5f, .pitch = 1800, .colour = 0.9f, .count = 26, .level = 0.7f},
    // Hits, knocks and breakage.
    {.name = "land1", .kind = Kind::Thump, .length = 0.35f, .pitch = 75, .colour = 0.3f, .level = 0.6f},
    {.name = "bang", .kind = Kind::Thump, .length = 0.3f, .pitch = 110, .colour = 0.7f, .level = 0.6f},
    {.name = "stamp", .kind = Kind::Thump, .length = 0.3f, .pitch = 140, .colour = 0.9f, .level = 0.55f},
    {.name = "smash1", .kind = Kind::Smash, .length = 1.0f, .pitch = 120, .count = 7, .level = 0.8f},
    {.name = "splat", .kind = Kind::Splat, .length = 0.35f, .pitch = 110, .colour = 0.5f, .level = 0.7f},
    {.name = "splatted", .kind = Kind::Splat, .length = 0.6f, .pitch = 90, .colour = 0.7f, .count = 2, .level = 0.75f},
    {.name = "chop", .kind = Kind::Splat, .length = 0.4f, .pitch = 130, .colour = 0.4f, .level = 0.7f, .shape = "chop"},
    // Air: whooshes, whistles, sirens, sparks.
    {.name = "whoosh", .kind = Kind::Whoosh, .length = 0.45f, .pitch = 500, .pitch_end = 2500, .colour = 0.5f, .level = 0.55f},
    {.name = "torch", .kind = Kind::Whoosh, .length = 0.9f, .pitch = 250, .pitch_end = 1400, .colour = 0.9f, .level = 0.6f},
    {.name = "whistle", .kind = Kind::Whistle, .length = 1.3f, .pitch = 2200, .pitch_end = 700, .level = 0.55f},
    {.name = "falling", .kind = Kind::Whistle, .length = 1.0f, .pitch = 1600, .pitch_end = 300, .colour = 0.6f, .level = 0.55f},
    {.name = "siren", .kind = Kind::Siren, .length = 3.0f, .pitch = 320, .pitch_end = 880, .count = 2, .level = 0.6f},
    {.name = "beam", .kind = Kind::Beam, .length = 0.6f, .pitch = 880, .pitch_end = 220, .level = 0.55f},
    {.name = "fireworks", .kind = Kind::Fireworks, .length = 2.4f, .pitch = 900, .pitch_end = 2600, .count = 40, .level = 0.85f},
    // Rewards.
    {.name = "medal", .kind = Kind::Chime, .length = 1.5f, .colour = 0.3f, .space = 0.09f, .level = 0.65f, .shape = "c6 e6 g6 c7 e7"},
    {.name = "healup", .kind = Kind::Chime, .length = 1.2f, .colour = 0.2f, .space = 0.07f, .level = 0.6f, .shape = "g5 c6 e6 g6 c7"},
    {.name = "heal", .kind = Kind::Chime, .length = 1.4f, .colour = 0.1f, .space = 0.045f, .level = 0.55f, .shape = "c6 d6 e6 g6 a6 c7 d7 e7 g7"},
    {.name = "buoy", .kind = Kind::Chime, .length = 2.5f, .colour = 0.8f, .level = 0.6f, .shape = "a3"},
    {.name = "victory", .kind = Kind::Jingle, .length = 1.6f, .space = 0.14f, .level = 0.7f, .shape = "c5 e5 g5 c6 - g5 c6"},
    {.name = "stolen", .kind = Kind::Jingle, .length = 1.4f, .space = 0.22f, .level = 0.6f, .shape = "e4 eb4 d4 db4"},
    // Water.
    {.name = "splash", .kind = Kind::Water, .length = 0.9f, .count = 14, .level = 0.7f, .shape = "splash"},
    {.name = "swim1", .kind = Kind::Water, .length = 0.7f, .count = 6, .level = 0.55f, .shape = "swim"},
    {.name = "swim2", .kind = Kind::Water, .length = 0.7f, .count = 7, .level = 0.55f, .shape = "swim"},
    {.name = "drip", .kind = Kind::Water, .length = 0.25f, .pitch = 900, .level = 0.6f, .shape = "drip"},
    {.name = "piss", .kind = Kind::Water, .length = 2.2f, .level = 0.45f, .shape = "stream"},
    {.name = "drown1", .kind = Kind::Water, .length = 1.6f, .pitch = 140, .count = 24, .level = 0.7f, .shape = "drown"},
    // Eating.
    {.name = "apple", .kind = Kind::Crunch, .length = 0.45f, .pitch = 3000, .count = 10, .level = 0.8f},
    {.name = "beans", .kind = Kind::Crunch, .length = 0.7f, .pitch = 900, .colour = 0.2f, .count = 6, .level = 0.75f},
    // Voices without words.
    {.name = "die1", .kind = Kind::Voice, .length = 0.9f, .pitch = 190, .pitch_end = 95, .colour = 0.25f, .level = 0.7f, .shape = "ao"},
    {.name = "die2", .kind = Kind::Voice, .length = 1.1f, .pitch = 170, .pitch_end = 80, .colour = 0.3f, .level = 0.7f, .shape = "eou", .tremolo = 7},
    {.name = "die3", .kind = Kind::Voice, .length = 0.8f, .pitch = 210, .pitch_end = 110, .colour = 0.2f, .level = 0.7f, .shape = "au"},
    {.name = "die4", .kind = Kind::Voice, .length = 1.0f, .pitch = 160, .pitch_end = 85, .colour = 0.35f, .level = 0.7f, .shape = "oum", .tremolo = 5},
    {.name = "pain1", .kind = Kind::Voice, .length = 0.35f, .pitch = 240, .pitch_end = 180, .colour = 0.2f, .level = 0.7f, .shape = "a"},
    {.name = "pain2", .kind = Kind::Voice, .length = 0.3f, .pitch = 260, .pitch_end = 170, .colour = 0.25f, .level = 0.7f, .shape = "eu"},
    {.name = "pain3", .kind = Kind::Voice, .length = 0.4f, .pitch = 220, .pitch_end = 200, .colour = 0.2f, .level = 0.7f, .shape = "ao"},
    {.name = "pain4", .kind = Kind::Voice, .length = 0.32f, .pitch = 280, .pitch_end = 190, .colour = 0.3f, .level = 0.7f, .shape = "u"},
    {.name = "emypain", .kind = Kind::Voice, .length = 0.3f, .pitch = 150, .pitch_end = 110, .colour = 0.35f, .level = 0.7f, .shape = "uo"},
    {.name = "laugh1", .kind = Kind::Voice, .length = 1.0f, .pitch = 210, .pitch_end = 170, .colour = 0.3f, .count = 5, .space = 0.17f, .level = 0.65f, .shape = "a"},
    {.name = "laugh2", .kind = Kind::Voice, .length = 1.1f, .pitch = 250, .pitch_end = 190, .colour = 0.3f, .count = 6, .space = 0.15f, .level = 0.65f, .shape = "e"},
    {.name = "laugh3", .kind = Kind::Voice, .length = 0.9f, .pitch = 180, .pitch_end = 150, .colour = 0.35f, .count = 4, .space = 0.2f, .level = 0.65f, .shape = "o"},
    {.name = "laugh4", .kind = Kind::Voice, .length = 1.4f, .pitch = 120, .pitch_end = 95, .colour = 0.35f, .count = 5, .space = 0.24f, .level = 0.7f, .shape = "a", .tremolo = 6},
    {.name = "boss_ohh", .kind = Kind::Voice, .length = 1.6f, .pitch = 88, .pitch_end = 62, .colour = 0.3f, .level = 0.8f, .shape = "ou", .formant = 0.85f, .tremolo = 18},
    {.name = "boss_ohh1", .kind = Kind::Voice, .length = 1.9f, .pitch = 80, .pitch_end = 58, .colour = 0.35f, .level = 0.8f, .shape = "aou", .formant = 0.85f, .tremolo = 22},
    {.name = "gargle", .kind = Kind::Voice, .length = 0.9f, .pitch = 115, .pitch_end = 90, .colour = 0.45f, .level = 0.65f, .shape = "o", .tremolo = 28},
    {.name = "gargle1", .kind = Kind::Voice, .length = 1.0f, .pitch = 105, .pitch_end = 85, .colour = 0.5f, .level = 0.65f, .shape = "ou", .tremolo = 33},
    {.name = "gargle2", .kind = Kind::Voice, .length = 0.8f, .pitch = 125, .pitch_end = 95, .colour = 0.45f, .level = 0.65f, .shape = "ao", .tremolo = 24},
    {.name = "wakeup", .kind = Kind::Voice, .length = 1.5f, .pitch = 190, .pitch_end = 130, .colour = 0.45f, .level = 0.6f, .shape = "aaom"},
    // Animals.
    {.name = "cow", .kind = Kind::Voice, .length = 1.6f, .pitch = 110, .pitch_end = 92, .colour = 0.15f, .level = 0.7f, .shape = "muuo", .formant = 0.75f},
    {.name = "cow1", .kind = Kind::Voice, .length = 1.3f, .pitch = 135, .pitch_end = 100, .colour = 0.15f, .level = 0.7f, .shape = "muo", .formant = 0.8f},
    {.name = "crow1", .kind = Kind::Voice, .length = 0.7f, .pitch = 620, .pitch_end = 520, .colour = 0.6f, .count = 2, .space = 0.3f, .level = 0.6f, .shape = "a", .formant = 1.5f, .tremolo = 70},
    {.name = "crow2", .kind = Kind::Voice, .length = 1.0f, .pitch = 580, .pitch_end = 480, .colour = 0.6f, .count = 3, .space = 0.28f, .level = 0.6f, .shape = "a", .formant = 1.45f, .tremolo = 65},
    {.name = "owl", .kind = Kind::Voice, .length = 1.6f, .pitch = 390, .pitch_end = 360, .colour = 0.1f, .count = 3, .space = 0.45f, .level = 0.55f, .shape = "u", .formant = 1.1f},
    {.name = "bark1", .kind = Kind::Voice, .length = 0.55f, .pitch = 470, .pitch_end = 330, .colour = 0.45f, .count = 2, .space = 0.22f, .level = 0.7f, .shape = "ao", .formant = 1.3f},
    {.name = "dogdie", .kind = Kind::Voice, .length = 0.8f, .pitch = 950, .pitch_end = 480, .colour = 0.3f, .level = 0.65f, .shape = "iu", .formant = 1.6f},
    {.name = "seagull1", .kind = Kind::Voice, .length = 0.9f, .pitch = 1300, .pitch_end = 950, .colour = 0.35f, .count = 3, .space = 0.26f, .level = 0.55f, .shape = "ia", .formant = 1.9f},
    {.name = "seagull2", .kind = Kind::Voice, .length = 0.7f, .pitch = 1450, .pitch_end = 1100, .colour = 0.35f, .count = 2, .space = 0.3f, .level = 0.55f, .shape = "ia", .formant = 1.9f},
    {.name = "monkey1", .kind = Kind::Voice, .length = 1.1f, .pitch = 420, .pitch_end = 720, .colour = 0.3f, .count = 4, .space = 0.24f, .level = 0.6f, .shape = "ua", .formant = 1.7f},
};

// The ambient streams.
constexpr Ambience_Recipe kAmbience[] = {
    {"rain.ogg", "rain", 52.0f, 0.45f, true},      {"waves.ogg", "waves", 60.0f, 0.5f, true},
    {"woods.ogg", "woods", 56.0f, 0.45f, true},    {"burn.wav", "burn", 48.0f, 0.5f, true},
    {"snore.wav", "snore", 4.0f, 0.45f, false},    {"exhaust.ogg", "exhaust", 4.0f, 0.45f, true},
    {"airplane.wav", "airplane", 6.0f, 0.5f, true}, {"wind.wav", "wind", 50.0f, 0.45f, true},
    {"tank_engine.ogg", "tank", 6.0f, 0.55f, true},
};

// ---- small shared pieces -------------------------------------------------------------

size_t At(float seconds) { return (size_t)std::max(0.0f, seconds * R); }
// Straight-line blend: t = 0 gives a, t = 1 gives b, and values outside 0..1 extrapolate.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Exponential glide, so equal steps of t multiply the frequency by equal ratios. For example, 500
// to 2500 at t = 0.5 gives 500·√5 ≈ 1118. A non-positive `to` holds `from` for the whole sound.
float Glide(float from, float to, float t) { return to > 0.0f ? from * std::pow(to / from, t) : from; }

// Filtered noise under an attack/decay envelope.
Buffer Noise_Burst(dsp::Rng& rng, float seconds, float attack, float decay, float lo, float hi) {
    // At turns seconds into a sample count by multiplying by R and clamping negatives to zero, so
    // a negative duration yields an empty buffer.
    Buffer b(At(seconds));
    // h removes energy below lo and l removes energy above hi; in series they make a band from lo
    // to hi.
    dsp::Biquad h, l;
    h.highpass(lo, 0.7f, R);
    l.lowpass(hi, 0.7f, R);
    // Each sample is bipolar noise through both filters, shaped by the attack/decay envelope
    // evaluated at that sample's time in seconds.
    for (size_t i = 0; i < b.size(); ++i) b[i] = l.run(h.run(rng.bi())) * dsp::Env_AD((float)i / R, attack, decay);
    return b;
}

// A struck metal part: a few inharmonic partials with short decays.
Buffer Metal(float freq, float decay, float seconds) {
    // Partial ratios are not whole numbers, which keeps the tone clangy rather than pitched. The
    // gains fall with the partial index.
    static constexpr float kRatio[4] = {1.0f, 2.76f, 5.40f, 8.93f};
    static constexpr float kGain[4] = {1.0f, 0.55f, 0.3f, 0.15f};
    Buffer b(At(seconds));
    for (int p = 0; p < 4; ++p) {
        const float f = freq * kRatio[p];
        // The ratios rise, so once one partial passes 0.45·R every later one would too; breaking
        // here stops partials that the sample rate cannot represent.
        if (f > R * 0.45f) break;
        // Higher partials die faster: partial 3 decays in decay/2.8.
        const float d = decay / (1.0f + p * 0.6f);
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = (float)i / R;
            // Partials are summed with += onto the zero-filled buffer, each under its own 0.5 ms
            // attack.
            b[i] += kGain[p] * std::sin(2 * kPi * f * t) * dsp::Env_AD(t, 0.0005f, d);
        }
    }
    return b;
}

// A decaying sine that drops in pitch: kicks, thumps, booms.
Buffer Thud(float from, float to, float decay, float seconds) {
    // The oscillator is stateful, so its phase stays continuous while the frequency changes every
    // sample.
    Buffer b(At(seconds));
    dsp::Osc o;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = (float)i / R;
        // Frequency starts at `from` and falls exponentially toward `to` with a time constant of
        // half the decay. A pistol body is 420 → 126 Hz with τ ≈ 22 ms.
        b[i] = o.sine(Lerp(to, from, std::exp(-t / (decay * 0.5f))), R) * dsp::Env_AD(t, 0.002f, decay);
    }
    return b;
}

// A water bubble: a sine rising quickly as it closes.
Buffer Bubble(float freq, float seconds) {
    // Here t runs from 0 to 1 across the buffer rather than in seconds, so the shape stretches
    // with `seconds`.
    Buffer b(At(seconds));
    dsp::Osc o;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = (float)i / b.size();
        // Pitch rises to 2.5× `freq` by the end. The sin(πt)·(1−t) window starts and ends at zero
        // and leans toward the front.
        b[i] = o.sine(freq * (1.0f + 1.5f * t), R) * std::sin(kPi * t) * (1.0f - t);
    }
    return b;
}

// Splits on whitespace. An empty string gives an empty vector, and repeated spaces produce no
// empty words.
std::vector<std::string> Words(const char* s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// ---- recipes -------------------------------------------------------------------------

Buffer Gun(const Effect_Recipe& s, dsp::Rng& rng) {
    // The output starts as silence of the full length, so later shots can be placed anywhere
    // inside it.
    Buffer out = dsp::Silence(s.length, R);
    // Each of `count` shots is built separately, then offset by k·space. mgun's four shots land at
    // 0, 75, 150 and 225 ms.
    for (int k = 0; k < s.count; ++k) {
        // The shot starts empty, and every layer is mixed in at offset 0.
        Buffer shot;
        // Crack: broadband, a couple of milliseconds, brighter for rifles.
        dsp::Mix_Into(shot, Noise_Burst(rng, 0.05f, 0.0002f, 0.004f + 0.004f * (1 - s.colour), 900 + 2500 * s.colour, 9000), 0, 1.0f);
        // Body: the powder's boom, its pitch tells the calibre.
        dsp::Mix_Into(shot, Thud(s.pitch * 2.0f, s.pitch * 0.6f, 0.03f + 3.0f / s.pitch, 0.5f), 0, 0.9f);
        // Low noise band from 60 Hz up to eight times the body pitch (1680 Hz for the pistol); its
        // decay grows as the calibre pitch drops.
        dsp::Mix_Into(shot, Noise_Burst(rng, 0.4f, 0.001f, 0.02f + 2.0f / s.pitch, 60, s.pitch * 8), 0, 1.2f);
        // Tail: the report rolling away.
        const float tail = s.length * 0.3f;
        // Starts 10 ms after the crack and lasts the whole recipe length, so a long recipe gets a
        // long roll-off. Brighter colour opens the lowpass from 500 toward 1700 Hz.
        dsp::Mix_Into(shot, Noise_Burst(rng, s.length, 0.01f, tail, 80, 500 + 1200 * s.colour), At(0.01f), 0.6f);
        // Shots after the first are mixed at full gain, so a burst does not fade in level.
        dsp::Mix_Into(out, shot, At(k * s.space), 1.0f);
    }
    // Copied into std::string so the comparisons below are by text, not by pointer.
    const std::string shape = s.shape;
    // The action sounds at 55% of the length: a click, a short slide, then a second click 0.13 s
    // later, pitched 20% higher. For the sniper that is 0.88 s and 1.01 s.
    if (shape == "bolt" || shape == "pump") {  // the action worked after the shot
        const float at = s.length * 0.55f;
        // The bolt is brighter than the pump.
        const float f = shape == "bolt" ? 2400.0f : 1300.0f;
        // Metal ring at low gain, so the mechanism sits well under the shot.
        dsp::Mix_Into(out, Metal(f, 0.02f, 0.1f), At(at), 0.25f);
        // The slide noise between the two clicks.
        dsp::Mix_Into(out, Noise_Burst(rng, 0.08f, 0.01f, 0.03f, 1500, 5000), At(at + 0.03f), 0.1f);
        // The second click of the action.
        dsp::Mix_Into(out, Metal(f * 1.2f, 0.02f, 0.1f), At(at + 0.13f), 0.3f);
    } else if (shape == "shell") {  // a heavy shell case rings on the deck
        // Any shape other than bolt, pump or shell adds nothing after the shot.
        dsp::Mix_Into(out, Metal(420, 0.12f, 0.4f), At(s.length * 0.45f), 0.06f);
    }
    // Reverb is applied before the trim, so any tail it adds past the length is cut by the resize
    // below.
    dsp::Room_Reverb(out, 0.5f, 0.2f, R);
    out.resize(At(s.length));
    return out;
}

// Layers repeat for `count` blasts spaced by `space`, as in boss_explosion's three.
Buffer Blast(const Effect_Recipe& s, dsp::Rng& rng) {
    Buffer out = dsp::Silence(s.length, R);
    for (int k = 0; k < s.count; ++k) {
        Buffer b;
        // Later layers are shorter so that each ends by the total length: boss_explosion's layers
        // last 4.5, 4.05 and 3.6 s.
        const float len = s.length - k * s.space;
        // A short bright edge, kept small: the weight is in the low end.
        dsp::Mix_Into(b, Noise_Burst(rng, 0.05f, 0.0003f, 0.006f, 300, 4000), 0, 0.25f);
        // Pitched thud running the full layer length.
        dsp::Mix_Into(b, Thud(s.pitch * 2.2f, s.pitch * 0.6f, 0.35f, len), 0, 1.0f);
        // Rumble: low noise whose filter closes as it dies away.
        Buffer rumble(At(len));
        // Two identical lowpasses in series give a steeper roll-off than one.
        dsp::Biquad l1, l2;
        for (size_t i = 0; i < rumble.size(); ++i) {
            const float t = (float)i / R;
            // The cutoff is recomputed every sample. It starts at 6.5× pitch and settles toward
            // 1.5× pitch with a 0.25 s time constant; for exp1 that is about 358 Hz falling toward
            // 83 Hz.
            const float cut = s.pitch * (1.5f + 5.0f * std::exp(-t / 0.25f));
            l1.lowpass(cut, 0.8f, R);
            l2.lowpass(cut, 0.8f, R);
            // The ×4 makes up for the level the two lowpasses remove from the noise.
            rumble[i] = l2.run(l1.run(rng.bi())) * dsp::Env_AD(t, 0.004f, len * 0.3f) * 4.0f;
        }
        // The rumble is laid over the edge and the thud.
        dsp::Mix_Into(b, rumble, 0, 1.0f);
        // Debris falling back: sparse crackles.
        for (int d = 0; d < (int)(30 * s.colour); ++d) {
            // Crackles fall between 80 ms and half the layer length past that, and each is quieter
            // the later it lands.
            const float t = 0.08f + rng.uni() * len * 0.5f;
            // Gain is 0.08·e^(−t).
            dsp::Mix_Into(b, Noise_Burst(rng, 0.03f, 0.0005f, 0.006f, 400, 3000), At(t), 0.08f * std::exp(-t));
        }
        // The first layer is at full gain and every later one at 0.8.
        dsp::Mix_Into(out, b, At(k * s.space), k == 0 ? 1.0f : 0.8f);
    }
    // The largest reverb in this file, before trimming to length.
    dsp::Room_Reverb(out, 0.8f, 0.25f, R);
    // Cuts the reverb tail and any late debris at the recipe length.
    out.resize(At(s.length));
    return out;
}

// The whines below are laid over a 40 ms bright crack.
Buffer Ricochet(const Effect_Recipe& s, dsp::Rng& rng) {
    // The crack starts the buffer; the whines are mixed over it.
    Buffer out = Noise_Burst(rng, 0.04f, 0.0002f, 0.004f, 1500, 9000);
    // Each whine starts 120 ms after the previous one, at a start pitch 15% lower and a lower
    // gain. ric3 gives 4100 Hz at 5 ms, then 3485 Hz at 125 ms.
    for (int k = 0; k < s.count; ++k) {
        const float start = 0.005f + k * 0.12f;
        // The whine fills what remains of the length after its start. If the start passes the
        // length, At clamps the negative value to an empty buffer.
        Buffer w(At(s.length - start));
        dsp::Osc o, vib;
        dsp::Biquad band;
        // Here t is 0..1 across this whine. The envelope below uses t·length, which maps the whine
        // onto the full recipe duration.
        for (size_t i = 0; i < w.size(); ++i) {
            const float t = (float)i / w.size();
            // Glide from the start pitch to pitch_end, with a 30 Hz ±2% wobble.
            const float f = Glide(s.pitch * (1 - 0.15f * k), s.pitch_end, t) * (1.0f + 0.02f * vib.sine(30, R));
            // A narrow (Q 8) noise band is retuned every sample to follow the sine's pitch.
            band.bandpass(f, 8.0f, R);
            // A sine plus the noise band, under an attack/decay envelope.
            w[i] = (0.7f * o.sine(f, R) + 0.6f * band.run(rng.bi())) * dsp::Env_AD(t * s.length, 0.003f, s.length * 0.3f);
        }
        // Gain is 0.6, 0.3, 0.2 for k = 0, 1, 2.
        dsp::Mix_Into(out, w, At(start), 0.6f / (1 + k));
    }
    return out;
}

// Copied so the surface can be compared as text.
Buffer Step(const Effect_Recipe& s, dsp::Rng& rng) {
    // The surface name picks the branch below.
    const std::string surface = s.shape;
    Buffer out = dsp::Silence(s.length, R);
    // The toe lands 35–45 ms after the heel at 60% gain; the random delay keeps repeated steps
    // from sounding identical.
    for (int part = 0; part < 2; ++part) {  // heel, then toe
        // Offset for this part, in samples.
        const size_t at = At(part * (0.035f + 0.01f * rng.uni()));
        // The heel at full gain, the toe at 0.6.
        const float g = part == 0 ? 1.0f : 0.6f;
        // Grass uses twelve tiny noise bursts scattered over 90 ms, banded around the pitch:
        // 1920–8000 Hz for step10.
        if (surface == "grass") {
            for (int k = 0; k < 12; ++k)
                dsp::Mix_Into(out, Noise_Burst(rng, 0.03f, 0.002f, 0.008f, s.pitch * 0.6f, s.pitch * 2.5f), at + At(rng.uni() * 0.09f), 0.5f * g);
            // A faint low thud under the grass.
            dsp::Mix_Into(out, Thud(120, 70, 0.02f, 0.08f), at, 0.15f * g);
        } else if (surface == "mud") {
            // Mud is a squelch: a noise band sliding down from 2.2× to 0.8× pitch (924 → 336 Hz
            // for step8) under a sine arch.
            Buffer sq(At(0.18f));
            dsp::Biquad band;
            for (size_t i = 0; i < sq.size(); ++i) {
                const float t = (float)i / sq.size();
                // Q 4 keeps the band fairly narrow.
                band.bandpass(s.pitch * (2.2f - 1.4f * t), 4.0f, R);
                // The ×3 makes up for the level the narrow band removes.
                sq[i] = band.run(rng.bi()) * std::sin(kPi * t) * 3.0f;
            }
            // The squelch at the part's gain.
            dsp::Mix_Into(out, sq, at, g);
            // A low thud under the squelch.
            dsp::Mix_Into(out, Thud(110, 60, 0.03f, 0.1f), at, 0.5f * g);
        } else if (surface == "hard") {
            // A hard floor gets a bright tap, a short metallic ring at the recipe pitch, and a
            // small thud.
            dsp::Mix_Into(out, Noise_Burst(rng, 0.06f, 0.0005f, 0.008f, 800, 6000), at, 0.8f * g);
            // The short metallic ring.
            dsp::Mix_Into(out, Metal(s.pitch, 0.01f, 0.05f), at, 0.2f * g);
            // The small thud.
            dsp::Mix_Into(out, Thud(160, 90, 0.02f, 0.06f), at, 0.5f * g);
        } else {  // ground and soft floors: a dull thud with some grit
            // Any surface not matched above, including "ground", lands here with the stronger
            // grit; "soft" cuts the grit to 0.25.
            const float grit = surface == "soft" ? 0.25f : 0.7f;
            // The body of the step: low noise up to twice the pitch.
            dsp::Mix_Into(out, Noise_Burst(rng, 0.09f, 0.001f, 0.018f, 100, s.pitch * 2.0f), at, g);
            // Grit: a short high band scaled by the grit amount.
            dsp::Mix_Into(out, Noise_Burst(rng, 0.05f, 0.001f, 0.01f, 1500, 5000), at, grit * 0.3f * g);
            // A small thud under the step.
            dsp::Mix_Into(out, Thud(130, 70, 0.025f, 0.08f), at, 0.6f * g);
        }
    }
    // Trims to the length; a toe landing late can spill past it.
    out.resize(At(s.length));
    return out;
}

// Glass starts with an impact burst.
Buffer Glass(const Effect_Recipe& s, dsp::Rng& rng) {
    // The impact burst: bright noise from 2500 to 10000 Hz.
    Buffer out = Noise_Burst(rng, 0.3f, 0.0005f, 0.05f, 2500, 10000);
    // A small thud under the impact.
    dsp::Mix_Into(out, Thud(300, 150, 0.02f, 0.06f), 0, 0.3f);
    // Shards follow the impact, one per count.
    for (int k = 0; k < s.count; ++k) {
        // Squaring a uniform value bunches the shard times early, within the first 60% of the
        // length.
        const float t = 0.01f + std::pow(rng.uni(), 2.0f) * s.length * 0.6f;
        // The shard's ring frequency is 2200–7200 Hz.
        const float f = 2200.0f + rng.uni() * 5000.0f;
        // Metal is struck at half that frequency, so fundamentals run 1100–3600 Hz. Decay and gain
        // are random, and the gain falls as e^(−2t).
        dsp::Mix_Into(out, Metal(f * 0.5f, 0.02f + rng.uni() * 0.08f, 0.2f), At(t), (0.25f + 0.3f * rng.uni()) * std::exp(-2.0f * t));
    }
    // A light reverb over the whole crash.
    dsp::Room_Reverb(out, 0.2f, 0.1f, R);
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// `from` delays the first coin; Cash uses it to start its coins after the drawer.
Buffer Coins(const Effect_Recipe& s, dsp::Rng& rng, float from = 0.0f) {
    Buffer out = dsp::Silence(s.length, R);
    // Coin times accumulate, each gap being space·(0.5–1.5) at random, so the average gap is
    // `space`. Coins that land past the length are cut by the resize.
    float t = from;
    for (int k = 0; k < s.count; ++k) {
        // Each coin's pitch is 0.8–1.3× the recipe pitch.
        const float f = s.pitch * (0.8f + 0.5f * rng.uni());
        // Each coin rings for a random 60–180 ms at a random gain.
        dsp::Mix_Into(out, Metal(f, 0.06f + 0.12f * rng.uni(), 0.35f), At(t), 0.5f + 0.5f * rng.uni());
        // Advances by the random gap.
        t += s.space * (0.5f + rng.uni());
    }
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// A low clunk opens the till.
Buffer Cash(const Effect_Recipe& s, dsp::Rng& rng) {
    // 200–1500 Hz noise burst.
    Buffer out = Noise_Burst(rng, 0.1f, 0.001f, 0.02f, 200, 1500);  // the drawer's clunk
    // Two bell tones follow; the second, 1.26× higher, comes 120 ms later, which from 2093 Hz is
    // about 2637 Hz.
    dsp::Mix_Into(out, Metal(s.pitch, 0.35f, 1.0f), At(0.08f), 0.6f);
    // The second bell tone.
    dsp::Mix_Into(out, Metal(s.pitch * 1.26f, 0.35f, 1.0f), At(0.2f), 0.6f);
    // Copies the recipe so count and length carry over, while pitch and spacing are overridden for
    // the coins.
    Effect_Recipe c = s;
    c.pitch = 2800;
    c.space = 0.05f;
    // Coins start 0.3 s in, after the bell tones.
    dsp::Mix_Into(out, Coins(c, rng, 0.3f), 0, 0.5f);
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// Each click is repeated `count` times.
Buffer Click(const Effect_Recipe& s, dsp::Rng& rng) {
    // Silence of the full length.
    Buffer out = dsp::Silence(s.length, R);
    // One click per count.
    for (int k = 0; k < s.count; ++k) {
        // Higher colour lengthens the noise snap. Its band spans half to four times the pitch.
        Buffer c = Noise_Burst(rng, 0.03f, 0.0002f, 0.002f + 0.004f * s.colour, s.pitch * 0.5f, s.pitch * 4);
        // The metal tick is mixed in; its ring shortens as colour rises. At colour 0.5 the noise
        // decays in 4 ms and the metal in 13 ms.
        dsp::Mix_Into(c, Metal(s.pitch, 0.008f + 0.01f * (1 - s.colour), 0.04f), 0, 0.4f);
        // Repeats every `space`, quieter after the first: light_switch's two clicks are 18 ms
        // apart.
        dsp::Mix_Into(out, c, At(k * s.space), k == 0 ? 1.0f : 0.7f);
    }
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// Each word in shape is one step of the mechanism.
Buffer Mechanism(const Effect_Recipe& s, dsp::Rng& rng) {
    // Words are read from shape.
    const std::vector<std::string> steps = Words(s.shape);
    // Silence of the full length.
    Buffer out = dsp::Silence(s.length, R);
    // Words get equal slots, with half a slot spare at the end. "click slide clack" over 0.6 s
    // gives slots of 0.171 s starting at 0, 0.171 and 0.343 s.
    const float slot = s.length / (steps.size() + 0.5f);
    for (size_t k = 0; k < steps.size(); ++k) {
        const std::string& w = steps[k];
        // A word that matches no branch still uses its slot and adds nothing.
        const size_t at = At(k * slot);
        if (w == "click") {
            // The click is a nested Click recipe at this recipe's pitch, 50 ms long.
            dsp::Mix_Into(out, Click(Effect_Recipe{.name = "", .kind = Kind::Click, .length = 0.05f, .pitch = s.pitch}, rng), at, 0.7f);
        } else if (w == "clack") {
            // The clack's noise snap.
            dsp::Mix_Into(out, Noise_Burst(rng, 0.06f, 0.0003f, 0.006f, 600, 7000), at, 0.9f);
            // The clack's metal ring, at 0.7× pitch.
            dsp::Mix_Into(out, Metal(s.pitch * 0.7f, 0.03f, 0.12f), at, 0.35f);
        } else if (w == "slide" || w == "rustle") {
            // Slides and rustles fill 80% of a slot. A slide is a narrower, higher band (3000 Hz,
            // Q 2) than a rustle (1200 Hz, Q 0.8).
            Buffer sl(At(slot * 0.8f));
            dsp::Biquad band;
            band.bandpass(w == "slide" ? 3000.0f : 1200.0f, w == "slide" ? 2.0f : 0.8f, R);
            // A sine arch fades each one in and out.
            for (size_t i = 0; i < sl.size(); ++i) sl[i] = band.run(rng.bi()) * std::sin(kPi * i / sl.size()) * 0.5f;
            dsp::Mix_Into(out, sl, at, 1.0f);
        } else if (w == "creak") {  // a hinge: a slow rough saw through a resonance
            // The creak runs 10% past its slot into the next one.
            Buffer cr(At(slot * 1.1f));
            dsp::Osc o;
            dsp::Biquad band;
            band.bandpass(s.pitch, 5.0f, R);
            for (size_t i = 0; i < cr.size(); ++i) {
                const float t = (float)i / cr.size();
                // The saw drifts from 90 to 150 Hz with ±15 Hz random jitter per sample, which
                // gives it its roughness.
                const float f = 90.0f + 60.0f * t + 15.0f * rng.bi();
                // The ×6 makes up for the level the Q 5 band removes.
                cr[i] = band.run(o.saw(f, R)) * std::sin(kPi * t) * 6.0f;
            }
            // The creak at full gain.
            dsp::Mix_Into(out, cr, at, 1.0f);
        } else if (w == "clank") {
            // A low metal ring at 0.4× pitch.
            dsp::Mix_Into(out, Metal(s.pitch * 0.4f, 0.18f, 0.6f), at, 0.8f);
            // A thud under the clank.
            dsp::Mix_Into(out, Thud(140, 70, 0.06f, 0.2f), at, 0.7f);
        } else if (w == "thud") {
            // A low thud.
            dsp::Mix_Into(out, Thud(110, 60, 0.05f, 0.2f), at, 0.8f);
            // Low noise, up to 700 Hz.
            dsp::Mix_Into(out, Noise_Burst(rng, 0.1f, 0.001f, 0.02f, 80, 700), at, 0.6f);
        } else if (w == "beep") {
            // A 120 ms square-wave tone at 1760 Hz, kept quiet.
            Buffer bp(At(0.12f));
            dsp::Osc o;
            // One sample of the beep.
            for (size_t i = 0; i < bp.size(); ++i) bp[i] = o.square(1760, R) * dsp::Env_ASR((float)i / R, 0.12f, 0.005f, 0.02f) * 0.12f;
            // The beep at its slot.
            dsp::Mix_Into(out, bp, at, 1.0f);
        }
    }
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// The thud spans the whole length.
Buffer Thump(const Effect_Recipe& s, dsp::Rng& rng) {
    // The thud falls from 1.6× to 0.7× the pitch.
    Buffer out = Thud(s.pitch * 1.6f, s.pitch * 0.7f, 0.06f, s.length);
    // Noise lowpassed at 500 + 2500·colour adds the knock's texture.
    dsp::Mix_Into(out, Noise_Burst(rng, s.length, 0.001f, 0.03f, 60, 500 + 2500 * s.colour), 0, 0.8f);
    // Only colours above 0.6 get a bright crack: bang (0.7) and stamp (0.9) do, land1 (0.3) does
    // not.
    if (s.colour > 0.6f) dsp::Mix_Into(out, Noise_Burst(rng, 0.05f, 0.0005f, 0.008f, 1200, 6000), 0, 0.3f * s.colour);
    // A light reverb over the knock.
    dsp::Room_Reverb(out, 0.2f, 0.12f, R);
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// Several impacts make one crash.
Buffer Smash(const Effect_Recipe& s, dsp::Rng& rng) {
    // Silence of the full length.
    Buffer out = dsp::Silence(s.length, R);
    // One impact per count.
    for (int k = 0; k < s.count; ++k) {
        // The first hit is at 0 at full gain. The others fall within the first half, bunched early
        // by the 1.5 power, at 0.3–0.7 gain.
        const float t = k == 0 ? 0.0f : std::pow(rng.uni(), 1.5f) * s.length * 0.5f;
        // The gain for this hit.
        const float g = k == 0 ? 1.0f : 0.3f + 0.4f * rng.uni();
        // Each impact pairs a thud with random start pitch, 1.5–2.5×, and a noise burst with
        // random decay and top frequency.
        dsp::Mix_Into(out, Thud(s.pitch * (1.5f + rng.uni()), s.pitch * 0.6f, 0.04f, 0.2f), At(t), g);
        // The noise burst for this impact.
        dsp::Mix_Into(out, Noise_Burst(rng, 0.12f, 0.0005f, 0.02f + 0.02f * rng.uni(), 300, 2500 + 2000 * rng.uni()), At(t), g * 0.9f);
    }
    // A light reverb over the crash.
    dsp::Room_Reverb(out, 0.3f, 0.15f, R);
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// The output starts empty; the final resize pads it to the length.
Buffer Splat(const Effect_Recipe& s, dsp::Rng& rng) {
    // Starts empty.
    Buffer out;
    // Where the first hit lands, in samples.
    size_t at = 0;
    // "chop" adds an 80 ms swish first. Its band rises from 1500 to 4500 Hz under a t² swell, and
    // the hits are pushed to start after it.
    if (std::string(s.shape) == "chop") {  // the blade cuts the air first
        // The 80 ms swish buffer.
        Buffer sw(At(0.08f));
        // Band filter for the swish.
        dsp::Biquad band;
        // One sample of the swish per step.
        for (size_t i = 0; i < sw.size(); ++i) {
            // Here t runs from 0 to 1 across the swish.
            const float t = (float)i / sw.size();
            // The band rises with t.
            band.bandpass(1500 + 3000 * t, 2.0f, R);
            // The t² swell.
            sw[i] = band.run(rng.bi()) * t * t;
        }
        // The swish at 0.6 gain.
        dsp::Mix_Into(out, sw, 0, 0.6f);
        // Hits start after the swish.
        at = sw.size();
    }
    // Hits are 120 ms apart.
    for (int k = 0; k < s.count; ++k) {
        // Position of this hit, in samples.
        const size_t t = at + At(k * 0.12f);
        // A thud from 1.8× down to 0.6× pitch.
        dsp::Mix_Into(out, Thud(s.pitch * 1.8f, s.pitch * 0.6f, 0.05f, 0.2f), t, 0.9f);
        // A 0.25 s wet noise layer.
        Buffer wet(At(0.25f));
        // Band filter for the wet layer.
        dsp::Biquad band;
        // One sample of the wet layer per step.
        for (size_t i = 0; i < wet.size(); ++i) {
            // Here u is in seconds.
            const float u = (float)i / R;
            // The wet band slides from about 2050 Hz toward 250 Hz with a 0.1 s time constant.
            band.bandpass(1800 * std::exp(-u * 10) + 250, 3.0f, R);
            // Colour lengthens the wet decay from 40 toward 80 ms.
            wet[i] = band.run(rng.bi()) * dsp::Env_AD(u, 0.002f, 0.04f + 0.04f * s.colour) * 2.5f;
        }
        // The wet layer at 0.8 gain.
        dsp::Mix_Into(out, wet, t, 0.8f);
    }
    // Pads or trims to the length.
    out.resize(At(s.length));
    return out;
}

// A run of tiny noise ticks.
Buffer Zip(const Effect_Recipe& s, dsp::Rng& rng) {
    // Silence of the full length.
    Buffer out = dsp::Silence(s.length, R);
    // One tick per count.
    for (int k = 0; k < s.count; ++k) {
        // The square root bunches the ticks toward the end. For zip the second tick is at 66 ms,
        // and the last two are about 6 ms apart near 0.37 s.
        const float t = s.length * 0.85f * std::sqrt((float)k / s.count);  // speeding up
        // Each tick is a noise band around the pitch, at random gain.
        dsp::Mix_Into(out, Noise_Burst(rng, 0.02f, 0.0003f, 0.002f + 0.004f * s.colour, s.pitch * 0.5f, s.pitch * 2.5f), At(t), 0.6f + 0.4f * rng.uni());
    }
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// A noise band sweeps from pitch toward pitch_end.
Buffer Whoosh(const Effect_Recipe& s, dsp::Rng& rng) {
    // One sample per step of the length.
    Buffer out(At(s.length));
    // Band filter for the sweep.
    dsp::Biquad band, low;
    // One sample per step.
    for (size_t i = 0; i < out.size(); ++i) {
        // Here t runs from 0 to 1 across the sound.
        const float t = (float)i / out.size();
        // The band center follows sin(πt/2), so it moves fastest at the start and eases into
        // pitch_end.
        band.bandpass(Glide(s.pitch, s.pitch_end, std::sin(0.5f * kPi * t)), 1.2f, R);
        // The envelope peaks at t ≈ 0.37, then fades more slowly.
        float v = band.run(rng.bi()) * std::sin(kPi * std::pow(t, 0.7f));
        // Only colour above 0.8 (torch, not whoosh) adds crackle. Its chance per sample grows with
        // t, up to 0.4%.
        if (s.colour > 0.8f && rng.uni() < 0.004f * t) v += rng.bi() * 0.6f;  // a flame's crackle
        // Stores the sample.
        out[i] = v;
    }
    return out;
}

// A sine glides from pitch to pitch_end with a little breath.
Buffer Whistle(const Effect_Recipe& s, dsp::Rng& rng) {
    // One sample per step of the length.
    Buffer out(At(s.length));
    // Tone and vibrato oscillators.
    dsp::Osc o, vib;
    // Band filter for the breath.
    dsp::Biquad band;
    // The breath band stays at the starting pitch while the sine glides away from it.
    band.bandpass(s.pitch, 3.0f, R);
    // One sample per step.
    for (size_t i = 0; i < out.size(); ++i) {
        // Here t runs from 0 to 1 across the sound.
        const float t = (float)i / out.size();
        // A 6 Hz vibrato whose depth is colour·1%, so a zero colour gives a steady tone.
        const float f = Glide(s.pitch, s.pitch_end, t) * (1.0f + 0.01f * s.colour * vib.sine(6, R));
        // Sustain-release envelope at the sound's time in seconds.
        out[i] = (o.sine(f, R) + 0.15f * band.run(rng.bi())) * dsp::Env_ASR(t * s.length, s.length, 0.05f, 0.15f);
    }
    return out;
}

// A tone swings between pitch and pitch_end.
Buffer Siren(const Effect_Recipe& s, dsp::Rng&) {
    // One sample per step of the length.
    Buffer out(At(s.length));
    // The tone oscillator.
    dsp::Osc o;
    // Lowpass to soften the tone.
    dsp::Biquad low;
    // Cutoff at 2500 Hz.
    low.lowpass(2500, 0.7f, R);
    // One sample per step.
    for (size_t i = 0; i < out.size(); ++i) {
        // Here t runs from 0 to 1 across the sound.
        const float t = (float)i / out.size();
        // A raised cosine from 0 to 1, repeating `count` times over the sound. With count 2 over 3
        // s it peaks at 0.75 s and 2.25 s, where the pitch reaches 880 Hz; at 0, 1.5 and 3 s it is
        // 320 Hz.
        const float cycle = 0.5f - 0.5f * std::cos(2 * kPi * t * s.count);
        // The pitch for this sample.
        const float f = Lerp(s.pitch, s.pitch_end, cycle);
        // A triangle plus a sine taken from the same oscillator's phase, doubled, so both track
        // one pitch before the 2500 Hz lowpass.
        out[i] = low.run(0.6f * o.triangle(f, R) + 0.4f * std::sin(2 * kPi * o.phase * 2)) * dsp::Env_ASR(t * s.length, s.length, 0.2f, 0.3f);
    }
    return out;
}

// A tone glides from pitch to pitch_end.
Buffer Beam(const Effect_Recipe& s, dsp::Rng& rng) {
    // One sample per step of the length.
    Buffer out(At(s.length));
    // Carrier, modulator and hum oscillators.
    dsp::Osc car, mod, hum;
    // One sample per step.
    for (size_t i = 0; i < out.size(); ++i) {
        // Here t runs from 0 to 1 across the sound.
        const float t = (float)i / out.size();
        // The glide pitch for this sample.
        const float f = Glide(s.pitch, s.pitch_end, t);
        // The modulator runs at √2× the pitch. Its depth falls from 4.5 to 0.5 over the sound, so
        // the tone starts harsh and clears.
        const float m = mod.sine(f * 1.414f, R) * (4.0f * (1 - t) + 0.5f);
        // Nudges the carrier's phase directly by the modulator.
        car.phase += m * 0.01f;
        // The carrier plus a 60 Hz saw hum and a little noise.
        out[i] = (0.7f * car.sine(f, R) + 0.3f * hum.saw(60, R) + 0.1f * rng.bi()) * dsp::Env_AD(t * s.length, 0.005f, s.length * 0.35f);
    }
    return out;
}

// A buzzing saw through a fixed band.
Buffer Buzz(const Effect_Recipe& s, dsp::Rng& rng) {
    // One sample per step of the length.
    Buffer out(At(s.length));
    // Tone and wobble oscillators.
    dsp::Osc o, wob;
    // Band filter.
    dsp::Biquad band;
    // A fixed band at 650 Hz.
    band.bandpass(650, 1.5f, R);
    // One sample per step.
    for (size_t i = 0; i < out.size(); ++i) {
        // Here t is in seconds.
        const float t = (float)i / R;
        // A 9 Hz ±8% wobble plus ±2% random jitter per sample on the saw pitch.
        const float f = s.pitch * (1.0f + 0.08f * wob.sine(9, R) + 0.02f * rng.bi());
        // The ×2 makes up for the level the 650 Hz band removes.
        out[i] = band.run(o.saw(f, R)) * dsp::Env_ASR(t, s.length, 0.06f, 0.12f) * 2.0f;
    }
    return out;
}

// A whistle, a bang, then sparkles.
Buffer Fireworks(const Effect_Recipe& s, dsp::Rng& rng) {
    // Copies the recipe for the rising whistle.
    Effect_Recipe rise = s;
    // The rise lasts 0.8 s.
    rise.length = 0.8f;
    // The whistle from pitch to pitch_end (900 → 2600 Hz), scaled to 0.4.
    Buffer out = Whistle(rise, rng);
    // Scales the whistle.
    for (float& v : out) v *= 0.4f;
    // The burst at 0.8 s is a nested Blast recipe, a 1.2 s blast at 90 Hz.
    dsp::Mix_Into(out, Blast(Effect_Recipe{.name = "", .kind = Kind::Blast, .length = 1.2f, .pitch = 90, .colour = 0.2f}, rng), At(0.8f), 0.8f);
    // One sparkle per count.
    for (int k = 0; k < s.count; ++k) {
        // Sparkles fall between 0.9 s and 0.2 s before the end: 0.9–2.2 s for a 2.4 s recipe.
        const float t = 0.9f + rng.uni() * (s.length - 1.1f);
        // Each sparkle is a tiny bright burst at random gain.
        dsp::Mix_Into(out, Noise_Burst(rng, 0.02f, 0.0002f, 0.003f, 2000, 9000), At(t), 0.35f * (0.5f + rng.uni()));
    }
    // A large reverb over the whole sound.
    dsp::Room_Reverb(out, 0.9f, 0.3f, R);
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// A bell: partials of a small church bell, slightly inharmonic.
Buffer Bell(float freq, float seconds, float hardness) {
    // Five partial ratios for the bell.
    static constexpr float kRatio[5] = {1.0f, 2.0f, 2.4f, 3.0f, 4.2f};
    // Gains fall with the partial index.
    static constexpr float kGain[5] = {1.0f, 0.5f, 0.35f, 0.25f, 0.15f};
    // One sample per step of the length.
    Buffer b(At(seconds));
    // One pass per partial.
    for (int p = 0; p < 5; ++p) {
        // This partial's frequency.
        const float f = freq * kRatio[p];
        // Stops once a partial passes 0.45·R, as in Metal.
        if (f > R * 0.45f) break;
        // Decay is 35% of the length, divided by 1 + p·(0.5 + hardness), so hardness shortens the
        // overtones. At hardness 0.1 the second partial decays in length·0.35/1.6.
        const float decay = seconds * 0.35f / (1 + p * (0.5f + hardness));
        // Hardness also raises every overtone's gain, by 0.5 + hardness, while the fundamental
        // stays at 1.
        const float g = kGain[p] * (p == 0 ? 1.0f : 0.5f + hardness);
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = (float)i / R;
            // Partials are summed onto the buffer.
            b[i] += g * std::sin(2 * kPi * f * t) * dsp::Env_AD(t, 0.001f, decay);
        }
    }
    return b;
}

// One bell per note name in shape.
Buffer Chime(const Effect_Recipe& s, dsp::Rng&) {
    // Note names from shape.
    const std::vector<std::string> notes = Words(s.shape);
    // Silence of the full length.
    Buffer out = dsp::Silence(s.length, R);
    // One bell per word.
    for (size_t k = 0; k < notes.size(); ++k) {
        // The note number for this word.
        const int n = dsp::Note_Number(notes[k]);
        // Unknown note names are skipped, but they still use up their k·space slot in the timing.
        if (n < 0) continue;
        // Each bell is shortened by its start time so every bell ends at the recipe length. colour
        // is the hardness.
        dsp::Mix_Into(out, Bell(dsp::Midi_Hz((float)n), s.length - k * s.space, s.colour), At(k * s.space), 1.0f);
    }
    // A light reverb over the chime.
    dsp::Room_Reverb(out, 0.4f, 0.15f, R);
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// One brass note per word, with "-" as a rest.
Buffer Jingle(const Effect_Recipe& s, dsp::Rng&) {
    // Note names from shape.
    const std::vector<std::string> notes = Words(s.shape);
    // Silence of the full length.
    Buffer out = dsp::Silence(s.length, R);
    // One note per word.
    for (size_t k = 0; k < notes.size(); ++k) {
        // The note number for this word.
        const int n = dsp::Note_Number(notes[k]);
        if (n < 0) continue;  // "-" is a rest
        // The last word is the held final note; if the last word is a rest, nothing is held.
        const bool last = k + 1 == notes.size();
        // Earlier notes last 1.1·space, so each overlaps the next by 10%. The last rings to the
        // end: victory's seventh note starts at 0.84 s and lasts 0.76 s.
        const float len = last ? s.length - k * s.space : s.space * 1.1f;
        // Buffer for this note.
        Buffer note(At(len));
        // Two saws and a vibrato oscillator.
        dsp::Osc a, b, vib;
        // Lowpass that follows the envelope.
        dsp::Biquad low;
        // One sample per step.
        for (size_t i = 0; i < note.size(); ++i) {
            // Here t is in seconds.
            const float t = (float)i / R;
            // The last note releases over 60% of its length; the others release in 30 ms.
            const float env = dsp::Env_ASR(t, len, 0.015f, last ? len * 0.6f : 0.03f);
            // Only the last note gets a 5.5 Hz vibrato.
            const float f = dsp::Midi_Hz((float)n) * (1.0f + (last ? 0.006f * vib.sine(5.5f, R) : 0.0f));
            low.lowpass(600 + 3000 * env, 0.9f, R);  // brass opens up as it gets louder
            // Two saws 0.4% apart beat slowly for thickness.
            note[i] = low.run(0.5f * a.saw(f, R) + 0.5f * b.saw(f * 1.004f, R)) * env;
        }
        // The note at its place in the sequence.
        dsp::Mix_Into(out, note, At(k * s.space), 1.0f);
    }
    // Reverb over the whole jingle.
    dsp::Room_Reverb(out, 0.5f, 0.2f, R);
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// Copied so the shape can be compared as text.
Buffer Water(const Effect_Recipe& s, dsp::Rng& rng) {
    // The shape picks the branch below.
    const std::string shape = s.shape;
    // Silence of the full length.
    Buffer out = dsp::Silence(s.length, R);
    // A drip is one bubble at the pitch with a faint ring at 2.2× the pitch.
    if (shape == "drip") {
        // The bubble.
        dsp::Mix_Into(out, Bubble(s.pitch, 0.05f), 0, 1.0f);
        // The faint ring, 10 ms in.
        dsp::Mix_Into(out, Metal(s.pitch * 2.2f, 0.03f, 0.1f), At(0.01f), 0.1f);
        // Reverb on the drip.
        dsp::Room_Reverb(out, 0.3f, 0.3f, R);
    } else if (shape == "stream") {
        // Band filter for the stream.
        dsp::Biquad band;
        // The waver oscillator.
        dsp::Osc flutter;
        // One sample per step.
        for (size_t i = 0; i < out.size(); ++i) {
            // Here t is in seconds.
            const float t = (float)i / R;
            // Retunes the band for this sample.
            band.bandpass(2600 + 600 * flutter.sine(3.3f, R), 1.5f, R);
            // One sample of the stream.
            out[i] = band.run(rng.bi()) * dsp::Env_ASR(t, s.length, 0.15f, 0.4f) * (0.8f + 0.2f * rng.uni());
        }
    } else {
        // Any other shape, including an unknown one, still gets the scattered bubbles at the end
        // of this branch.
        const bool splash = shape == "splash", drown = shape == "drown";
        // The splash branch.
        if (splash) {  // the body hitting the water, then spray
            // A thud for the body hitting the water.
            dsp::Mix_Into(out, Thud(160, 70, 0.05f, 0.2f), 0, 0.7f);
            // Spray: noise over the whole length.
            dsp::Mix_Into(out, Noise_Burst(rng, s.length, 0.004f, 0.15f, 500, 5000), 0, 1.0f);
        } else if (shape == "swim") {  // two strokes through the water
            // Two strokes.
            for (int k = 0; k < 2; ++k) {
                // A 0.3 s buffer for each stroke.
                Buffer sl(At(0.3f));
                // Lowpass for the stroke.
                dsp::Biquad low;
                // One sample per step.
                for (size_t i = 0; i < sl.size(); ++i) {
                    // Here t runs from 0 to 1 across the stroke.
                    const float t = (float)i / sl.size();
                    // The lowpass opens from 400 to 2000 Hz and back, with the same arch as the
                    // level.
                    low.lowpass(400 + 1600 * std::sin(kPi * t), 1.0f, R);
                    // One sample of the stroke.
                    sl[i] = low.run(rng.bi()) * std::sin(kPi * t) * 1.5f;
                }
                // Strokes are 0.32 s apart; the second is at 0.8 gain.
                dsp::Mix_Into(out, sl, At(k * 0.32f), k == 0 ? 1.0f : 0.8f);
            }
        } else if (drown) {  // a choked voice under the bubbles
            // A Voice recipe at the recipe pitch falling to 70% of it, for 70% of the length.
            Effect_Recipe v{.name = "", .kind = Kind::Voice, .length = s.length * 0.7f, .pitch = s.pitch, .pitch_end = s.pitch * 0.7f,
                          .colour = 0.4f, .shape = "ou", .formant = 0.8f, .tremolo = 20};
            // The voice is rendered from vr, built from rng, and not from rng itself.
            dsp::Rng vr = rng;
            // Renders the voice.
            Buffer voice = Voice_Recipe(v, vr);
            // Lowpass for the voice.
            dsp::Biquad low;
            // Cutoff at 700 Hz.
            low.lowpass(700, 0.7f, R);
            // Muffles the voice at 700 Hz.
            for (float& x : voice) x = low.run(x);
            // The muffled voice at 0.7 gain.
            dsp::Mix_Into(out, voice, 0, 0.7f);
        }
        // One bubble per count.
        for (int k = 0; k < s.count; ++k) {
            // A splash's bubbles fall in the first 70% of the length; other shapes use 85%.
            const float t = rng.uni() * s.length * (splash ? 0.7f : 0.85f);
            // Bubbles of 300–1200 Hz, 20–60 ms long, at random gain.
            dsp::Mix_Into(out, Bubble(300 + 900 * rng.uni(), 0.02f + 0.04f * rng.uni()), At(t), 0.25f + 0.3f * rng.uni());
        }
    }
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// Evenly paced bites.
Buffer Crunch(const Effect_Recipe& s, dsp::Rng& rng) {
    // Silence of the full length.
    Buffer out = dsp::Silence(s.length, R);
    // One bite per count.
    for (int k = 0; k < s.count; ++k) {
        // Bites are evenly spaced over the first 70% of the length, each nudged up to 20 ms late.
        const float t = (float)k / s.count * s.length * 0.7f + rng.uni() * 0.02f;
        // Lower colour lengthens each bite's decay; the band spans 0.4–2× the pitch.
        dsp::Mix_Into(out, Noise_Burst(rng, 0.04f, 0.0005f, 0.006f + 0.01f * (1 - s.colour), s.pitch * 0.4f, s.pitch * 2.0f), At(t),
                      0.5f + 0.5f * rng.uni());
    }
    // beans, with colour 0.2, gets the hum.
    if (s.colour < 0.5f) {  // chewing with the mouth closed: a low hum under it
        // A Voice recipe on "m", gliding from 150 to 130 Hz over the full length.
        Effect_Recipe v{.name = "", .kind = Kind::Voice, .length = s.length, .pitch = 150, .pitch_end = 130, .colour = 0.2f, .shape = "m"};
        // The hum at 0.25 gain.
        dsp::Mix_Into(out, Voice_Recipe(v, rng), 0, 0.25f);
    }
    // Returned without a trim; Render_Effect trims every builder's result to the length.
    return out;
}

} // namespace

// A voice: `count` syllables, each walking the vowel path of `shape`; the pitch glides from
// `pitch` to `pitch_end` over the whole sound; `colour` is breath; `tremolo` a roughness
// (a gargle, a groan) by amplitude and pitch flutter.
Buffer Voice_Recipe(const Effect_Recipe& s, dsp::Rng& rng) {
    // An empty shape falls back to the single vowel "a".
    const std::string path = s.shape[0] ? s.shape : "a";
    // Silence of the full length.
    Buffer out = dsp::Silence(s.length, R);
    // Several syllables each take 80% of the spacing; a single syllable takes the whole length.
    const float syllable = s.count > 1 ? s.space * 0.8f : s.length;
    // trem and vib persist across syllables, so their phase runs on through the whole sound.
    dsp::Osc trem, vib;
    // One pass per syllable.
    for (int k = 0; k < s.count; ++k) {
        // Start time of this syllable.
        const float start = k * s.space;
        // Syllables that would start at or after the end are dropped.
        if (start >= s.length) break;
        // The last syllable is clipped to the end. laugh1 has five syllables of 0.136 s at 0,
        // 0.17, 0.34, 0.51 and 0.68 s.
        const float len = std::min(syllable, s.length - start);
        // A fresh voice for each syllable.
        dsp::Voice v;
        // Each syllable draws its own seed from rng; setting the low bit keeps the seed nonzero.
        v.rng = dsp::Rng{rng.next() | 1u};
        // More colour means more jitter, from 0.01 up to 0.04.
        v.jitter = 0.01f + 0.03f * s.colour;
        // Buffer for this syllable.
        Buffer syl(At(len));
        // One sample per step.
        for (size_t i = 0; i < syl.size(); ++i) {
            // Here u runs from 0 to 1 within the syllable.
            const float u = (float)i / syl.size();      // within the syllable
            // `whole` is the position in the whole sound, so the pitch glide runs continuously
            // across the syllables instead of restarting.
            const float whole = (start + u * len) / s.length;
            // The vowel path is walked once per syllable. For "ao", pos runs from 0 to 1 and the
            // formants blend from a to o; a single letter gives pos 0 throughout.
            const float pos = u * (path.size() - 1);
            // Clamping keeps both indices inside the path at u = 1.
            const size_t a = std::min((size_t)pos, path.size() - 1), b = std::min(a + 1, path.size() - 1);
            // Blends the two vowels' formants by the fractional part of pos.
            const dsp::Formants f = dsp::Mix(dsp::Vowel(path[a]), dsp::Vowel(path[b]), pos - a);
            // The glide pitch with a 5 Hz ±1.2% vibrato.
            float pitch = Glide(s.pitch, s.pitch_end, whole) * (1.0f + 0.012f * vib.sine(5.0f, R));
            // Full amplitude when there is no tremolo.
            float amp = 1.0f;
            // Tremolo is on only for a positive rate.
            if (s.tremolo > 0) {
                // The tremolo oscillator's value for this sample.
                const float m = trem.sine(s.tremolo, R);
                // Tremolo swings the amplitude between 0.1 and 1.
                amp = 0.55f + 0.45f * m;
                // Tremolo moves the pitch ±3%.
                pitch *= 1.0f + 0.03f * m;
            }
            // Laughs and barks start with a breath ("h"), single sounds swell and fade.
            const float breath = s.count > 1 && u < 0.15f ? 0.9f : s.colour;
            // Several syllables use an arch peaking at u ≈ 0.32. A single syllable uses an
            // attack-sustain-release envelope with a 30 ms attack and a release over the last 45%.
            const float env = s.count > 1 ? std::sin(kPi * std::pow(u, 0.6f)) : dsp::Env_ASR(u * len, len, 0.03f, len * 0.45f);
            // One sample of the syllable.
            syl[i] = v.run(pitch, f, breath, s.formant, R) * amp * env;
        }
        // Each later syllable is slightly quieter: for five syllables the gains are 1, 0.98, 0.96,
        // 0.94 and 0.92.
        dsp::Mix_Into(out, syl, At(start), 1.0f - 0.1f * k / s.count);
    }
    // A light reverb over the voice.
    dsp::Room_Reverb(out, 0.2f, 0.1f, R);
    // Trims to the length.
    out.resize(At(s.length));
    return out;
}

// A read-only view over the whole effects table, in table order.
std::span<const Effect_Recipe> Effect_Recipes() { return kEffects; }

// Linear search; if names repeat, the first match wins.
const Effect_Recipe* Find_Effect(const std::string& name) {
    // One pass over the table.
    for (const Effect_Recipe& s : kEffects)
        if (name == s.name) return &s;
    // Returns null for a name not in the table.
    return nullptr;
}

// The generator is seeded from the recipe name rather than shared, so each effect's random draws
// depend only on its own name.
Buffer Render_Effect(const Effect_Recipe& s) {
    // Seeds the generator from the name.
    dsp::Rng rng{dsp::Seed(s.name)};
    // Filled by the builder chosen below.
    Buffer b;
    // There are 24 kinds, each mapped to one builder.
    switch (s.kind) {
    case Kind::Gun: b = Gun(s, rng); break;
    case Kind::Blast: b = Blast(s, rng); break;
    case Kind::Ricochet: b = Ricochet(s, rng); break;
    case Kind::Step: b = Step(s, rng); break;
    case Kind::Glass: b = Glass(s, rng); break;
    case Kind::Coins: b = Coins(s, rng); break;
    case Kind::Cash: b = Cash(s, rng); break;
    case Kind::Click: b = Click(s, rng); break;
    case Kind::Mechanism: b = Mechanism(s, rng); break;
    case Kind::Thump: b = Thump(s, rng); break;
    case Kind::Smash: b = Smash(s, rng); break;
    case Kind::Splat: b = Splat(s, rng); break;
    case Kind::Zip: b = Zip(s, rng); break;
    case Kind::Whoosh: b = Whoosh(s, rng); break;
    case Kind::Whistle: b = Whistle(s, rng); break;
    case Kind::Siren: b = Siren(s, rng); break;
    case Kind::Beam: b = Beam(s, rng); break;
    case Kind::Buzz: b = Buzz(s, rng); break;
    case Kind::Fireworks: b = Fireworks(s, rng); break;
    case Kind::Chime: b = Chime(s, rng); break;
    case Kind::Jingle: b = Jingle(s, rng); break;
    case Kind::Water: b = Water(s, rng); break;
    case Kind::Crunch: b = Crunch(s, rng); break;
    case Kind::Voice: b = Voice_Recipe(s, rng); break;
    }
    // Pads or trims every builder's output to exactly the length.
    b.resize(At(s.length));
    // Removes any DC offset.
    dsp::Remove_DC(b, R);
    // A 0.5 ms fade-in.
    dsp::Fade_In(b, 0.0005f, R);
    // The fade-out is 20 ms, or 20% of the length for sounds shorter than 0.1 s: a 0.06 s click
    // fades over 12 ms.
    dsp::Fade_Out(b, std::min(0.02f, s.length * 0.2f), R);
    // Normalisation comes last, so the recipe's level sets the final loudness whatever the
    // builder's gain.
    dsp::Normalize(b, s.level);
    return b;
}

// Indexed directly by the enum value.
const char* Kind_Name(Kind k) {
    // Must stay in the enumerators' order. There are 24 names, one for each case in
    // Render_Effect's switch.
    static constexpr const char* kNames[] = {"gun", "blast", "ricochet", "step", "glass", "coins", "cash", "click",
                                             "mechanism", "thump", "smash", "splat", "zip", "whoosh", "whistle", "siren",
                                             "beam", "buzz", "fireworks", "chime", "jingle", "water", "crunch", "voice"};
    // The name for this kind.
    return kNames[(int)k];
}

// A read-only view over the ambient stream table.
std::span<const Ambience_Recipe> Ambience_Recipes() { return kAmbience; }

} // namespace sound
