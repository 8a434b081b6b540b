// The generated sound set: effects by kind (clean, firearms sharp, blasts low), loops that
// join without a step, the score language, and the whole set on disk as the bank opens it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <string>

#include "content/music/score.h"
#include "content/sound/decode.h"
#include "content/sound/effects.h"
#include "content/sound/sheet.h"
#include "content/sound/sound_set.h"
#include "content/writers/sound_writers.h"
#include "main/sound_bank.h"
#include "support/work_dir.h"

namespace {

using sound::Kind;

constexpr int R = sound::kRate;

// Share of the energy below `hz` (four low-pass stages, about 48 dB per octave).
float Energy_Below(const std::vector<float>& b, float hz) {
    dsp::Biquad st[4];
    for (dsp::Biquad& s : st) s.lowpass(hz, 0.707f, R);
    double low = 0, all = 0;
    for (float x : b) {
        float y = x;
        for (dsp::Biquad& s : st) y = s.run(y);
        low += (double)y * y;
        all += (double)x * x;
    }
    return all > 0 ? (float)(low / all) : 0.0f;
}

// The first sample at half the peak, in milliseconds.
float Onset_Ms(const std::vector<float>& b) {
    const float half = dsp::Peak(b) * 0.5f;
    for (size_t i = 0; i < b.size(); ++i)
        if (std::fabs(b[i]) >= half) return 1000.0f * i / R;
    return 1e9f;
}

// The loudest 20 ms of a sound (RMS).
float Loudest_Window(const std::vector<float>& b) {
    const size_t w = R / 50;
    float best = 0;
    for (size_t at = 0; at < b.size(); at += w / 2) best = std::max(best, dsp::Rms(b, at, w));
    return best;
}

// The jump from the last sample back to the first, against the sound's own sample-to-sample
// movement (its 99.9th percentile): a loop that joins is no rougher at the seam than inside.
// And no step in level: the last and the first 50 ms are alike in loudness (RMS), within
// `max_ratio` (a steady texture closely, music as one bar leads into the next).
void Expect_Seamless(const std::vector<float>& b, const std::string& name, float max_ratio) {
    ASSERT_GT(b.size(), (size_t)R / 10) << name;
    std::vector<float> d(b.size() - 1);
    for (size_t i = 1; i < b.size(); ++i) d[i - 1] = std::fabs(b[i] - b[i - 1]);
    const auto rank = d.begin() + (std::ptrdiff_t)(d.size() * 999 / 1000);
    std::nth_element(d.begin(), rank, d.end());
    const float typical = *rank;
    EXPECT_LE(std::fabs(b.front() - b.back()), std::max(typical, 0.002f)) << name << " steps at the seam";
    const size_t w = R / 20;
    const float head = dsp::Rms(b, 0, w), tail = dsp::Rms(b, b.size() - w, w);
    EXPECT_LE(std::max(head, tail), max_ratio * std::min(head, tail) + 0.002f)
        << name << " changes level at the seam: head " << head << " tail " << tail;
}

// How much two loops of a kind may differ in level across the seam (RMS of 50 ms).
constexpr float kTextureSeam = 1.5f;  // rain, waves, woods, the fire, wind
constexpr float kEngineSeam = 2.0f;   // an engine's firing pulse beats against 50 ms
constexpr float kMusicSeam = 2.5f;    // the downbeat of the first bar after the last

// The ambient loops that may stay short: engines, whose seam is one more turn.
bool Is_Engine(const std::string& file) {
    return file == "exhaust.ogg" || file == "airplane.wav" || file == "tank_engine.ogg";
}

} // namespace

// Every effect is within range, starts without a click, ends silent and has its length.
TEST(SoundEffects, EveryEffectIsCleanAtBothEnds) {
    for (const sound::Effect_Recipe& s : sound::Effect_Recipes()) {
        SCOPED_TRACE(s.name);
        const dsp::Buffer b = sound::Render_Effect(s);
        ASSERT_EQ(b.size(), (size_t)(s.length * R));
        EXPECT_LT(dsp::Peak(b), 0.99f);
        EXPECT_NEAR(dsp::Peak(b), s.level, 0.01f);
        EXPECT_LT(std::fabs(b.front()), 0.01f);
        EXPECT_LT(dsp::Peak(std::vector<float>(b.end() - R / 200, b.end())), 0.05f);  // the last 5 ms
        for (float x : b) ASSERT_TRUE(std::isfinite(x));
    }
}

// Per kind: firearms and ricochets strike at once, blasts and heavy guns sit low, the steps
// are short and the loudest effects are the ones that should be.
TEST(SoundEffects, KindsHaveTheirCharacter) {
    struct Case {
        Kind kind;
        float max_onset_ms;   // the first half-peak sample
        float min_low_share;  // energy below 300 Hz, at least
        float max_low_share;  // ... at most
        float max_length;
    };
    const Case cases[] = {
        {Kind::Gun, 3.0f, 0.0f, 1.0f, 2.5f},       {Kind::Blast, 60.0f, 0.6f, 1.0f, 5.0f},
        {Kind::Ricochet, 3.0f, 0.0f, 0.2f, 1.0f},  {Kind::Step, 20.0f, 0.0f, 1.0f, 0.35f},
        {Kind::Glass, 10.0f, 0.0f, 0.3f, 1.5f},    {Kind::Coins, 150.0f, 0.0f, 0.1f, 1.0f},
        {Kind::Click, 3.0f, 0.0f, 0.3f, 0.2f},     {Kind::Chime, 150.0f, 0.0f, 1.0f, 2.6f},
    };
    for (const Case& c : cases) {
        int seen = 0;
        for (const sound::Effect_Recipe& s : sound::Effect_Recipes()) {
            if (s.kind != c.kind) continue;
            SCOPED_TRACE(s.name);
            ++seen;
            const dsp::Buffer b = sound::Render_Effect(s);
            EXPECT_LE(Onset_Ms(b), c.max_onset_ms);
            const float low = Energy_Below(b, 300.0f);
            EXPECT_GE(low, c.min_low_share);
            EXPECT_LE(low, c.max_low_share);
            EXPECT_LE(s.length, c.max_length);
        }
        EXPECT_GT(seen, 0) << sound::Kind_Name(c.kind);
    }
}

// The calibres are told apart: a cannon is darker than a rifle, a rifle than a pistol... and
// no two effect files sound the same.
TEST(SoundEffects, FirearmsAreToldApartAndNoTwoFilesAreAlike) {
    const auto low = [](const char* n) { return Energy_Below(sound::Render_Effect(*sound::Find_Effect(n)), 200.0f); };
    EXPECT_GT(low("tank1"), low("shotgun"));
    EXPECT_GT(low("big_gun"), low("KG60"));
    EXPECT_GT(low("shotgun"), low("pistol"));
    std::map<std::string, std::string> seen;
    for (const sound::Effect_Recipe& s : sound::Effect_Recipes()) {
        const dsp::Buffer b = sound::Render_Effect(s);
        const std::string key(reinterpret_cast<const char*>(b.data()), std::min<size_t>(b.size(), 4096) * sizeof(float));
        const auto [it, fresh] = seen.emplace(key, s.name);
        EXPECT_TRUE(fresh) << s.name << " sounds like " << it->second;
    }
}

// The weather and the places run most of a minute and join; the engines join too; snore
// plays once, silent at both ends.
TEST(SoundAmbience, LoopsAreLongAndJoinAndSnorePlaysOnce) {
    for (const sound::Ambience_Recipe& a : sound::Ambience_Recipes()) {
        SCOPED_TRACE(a.file);
        const dsp::Buffer b = sound::Render_Ambience(a);
        EXPECT_EQ(b.size(), (size_t)(a.length * R));
        EXPECT_LT(dsp::Peak(b), 0.99f);
        if (a.loops) {
            if (!Is_Engine(a.file)) {
                EXPECT_GE(b.size(), (size_t)(45 * R));
            }
            Expect_Seamless(b, a.file, Is_Engine(a.file) ? kEngineSeam : kTextureSeam);
        } else {
            EXPECT_LT(std::fabs(b.front()), 0.01f);
            EXPECT_LT(std::fabs(b.back()), 0.01f);
        }
    }
}

// A long loop changes within itself: its loudness over ten-second stretches moves (gusts,
// wave sets, spells of heavier rain), and no stretch is a copy of another.
TEST(SoundAmbience, WeatherChangesSlowlyWithinItsLoop) {
    for (const char* file : {"rain.ogg", "waves.ogg", "woods.ogg", "burn.wav", "wind.wav"}) {
        SCOPED_TRACE(file);
        const sound::Ambience_Recipe* recipe = nullptr;
        for (const sound::Ambience_Recipe& a : sound::Ambience_Recipes())
            if (file == std::string(a.file)) recipe = &a;
        ASSERT_NE(recipe, nullptr);
        const dsp::Buffer b = sound::Render_Ambience(*recipe);
        std::vector<float> levels;
        for (size_t at = 0; at + 2 * R <= b.size(); at += 2 * R) levels.push_back(dsp::Rms(b, at, 2 * R));
        const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
        EXPECT_GT(*hi, 1.2f * *lo) << "the same all through";
        const size_t ten = 10 * R;
        for (size_t at = ten; at + ten <= b.size(); at += ten)
            EXPECT_FALSE(std::equal(b.begin(), b.begin() + ten, b.begin() + at)) << "repeats at " << at / R << " s";
    }
}

TEST(SoundAmbience, LoopSeamCheckCatchesACutAndAStep) {
    // A low hum cut in the middle of a cycle steps at the seam; cut on whole cycles it joins.
    dsp::Rng rng{7};
    dsp::Buffer hum(R);
    for (size_t i = 0; i < hum.size(); ++i) hum[i] = 0.5f * std::sin(2 * dsp::kPi * 50.0f * i / R) + 0.01f * rng.bi();
    Expect_Seamless(hum, "whole cycles", kTextureSeam);
    dsp::Buffer cut(hum.begin(), hum.end() - R / 200);
    EXPECT_NONFATAL_FAILURE(Expect_Seamless(cut, "cut", kTextureSeam), "steps at the seam");
    // The same hum fading out over its last 200 ms meets its full head: a step in level.
    for (size_t i = 0; i < (size_t)R / 5; ++i) hum[hum.size() - 1 - i] *= 0.3f + 0.7f * i / (R / 5.0f);
    EXPECT_NONFATAL_FAILURE(Expect_Seamless(hum, "fade", kTextureSeam), "changes level at the seam");
}

TEST(MusicScores, ParsesNotesLengthsKeysAndRepeats) {
    music::Score s;
    std::string error;
    ASSERT_TRUE(music::Parse_Score(R"(
tempo 90
meter 3
key d
loop off
track lead 73 100
track drums drums 80
pattern A
lead c4:1 e4+g4:2! | r:1/2 c5 d5:2?
drums k:1 h
song A A
)",
                                   s, error))
        << error;
    EXPECT_EQ(s.tempo, 90);
    EXPECT_FALSE(s.loop);
    EXPECT_EQ(s.beats, 12);  // two bars of three, twice
    EXPECT_DOUBLE_EQ(s.Seconds(), 8.0);
    ASSERT_EQ(s.tracks.size(), 2u);
    EXPECT_EQ(s.tracks[0].channel, 0);
    EXPECT_EQ(s.tracks[1].channel, 9);
    std::vector<music::Note> lead, drums;
    for (const music::Note& n : s.notes) (n.track == 0 ? lead : drums).push_back(n);
    ASSERT_EQ(lead.size(), 10u);
    // c4 moved to D, the chord accented, the rest skipped, the last note softened.
    EXPECT_EQ(lead[0].key, 62);
    EXPECT_EQ(lead[1].key, 66);
    EXPECT_EQ(lead[2].key, 69);
    EXPECT_EQ(lead[1].velocity, 120);
    EXPECT_DOUBLE_EQ(lead[3].beat, 3.5);
    EXPECT_EQ(lead[4].key, 76);
    EXPECT_DOUBLE_EQ(lead[4].length, 2.0);
    EXPECT_EQ(lead[4].velocity, 70);
    EXPECT_DOUBLE_EQ(lead[5].beat, 6.0);
    // The drum line of two beats fills the six of its pattern; drums are not moved by the key.
    ASSERT_EQ(drums.size(), 12u);
    EXPECT_EQ(drums[0].key, 36);
    EXPECT_DOUBLE_EQ(drums[11].beat, 11.0);
}

// A variation takes its pattern's lines and replaces the parts it gives; a section moved
// by "^n" moves its melodic notes and leaves the drums.
TEST(MusicScores, VariationsReplaceTheirPartsAndMovedSectionsKeepTheDrums) {
    music::Score s;
    std::string error;
    ASSERT_TRUE(music::Parse_Score(R"(
tempo 60
track lead 73 100
track bass 32 90
track drums drums 80
pattern A
lead c5:4
bass c2:4
drums k:4
pattern B like A
lead e5:2 r:2
song A B A^2 B^-12
)",
                                   s, error))
        << error;
    EXPECT_EQ(s.beats, 16);
    std::map<std::pair<int, double>, int> keys;  // (track, beat) -> key
    for (const music::Note& n : s.notes) keys[{n.track, n.beat}] = n.key;
    const auto key = [&](int track, double beat) { return keys[{track, beat}]; };
    EXPECT_EQ(s.notes.size(), 12u);
    EXPECT_EQ(key(0, 0), 72);
    EXPECT_EQ(key(0, 4), 76);   // B's own lead
    EXPECT_EQ(key(1, 4), 36);   // A's bass, kept in B
    EXPECT_EQ(key(0, 8), 74);   // A two semitones up
    EXPECT_EQ(key(1, 8), 38);
    EXPECT_EQ(key(2, 8), 36);   // the kick stays a kick
    EXPECT_EQ(key(0, 12), 64);  // B an octave down
    EXPECT_EQ(key(2, 12), 36);
}

// The sound font: the first of the build's list that is installed, or the first named when
// none is (so the error names the one wanted); VARNOTH_SOUNDFONT chooses another.
TEST(MusicScores, TheFirstInstalledSoundFontIsUsed) {
    Work_Dir dir("varnoth_sounds");
    ASSERT_TRUE(Write_Text_File("small.sf2", "x"));
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(music::Installed_Sound_Font(here + "/full.sf2:" + here + "/small.sf2"), here + "/small.sf2");
    EXPECT_EQ(music::Installed_Sound_Font(here + "/full.sf2:" + here + "/none.sf2"), here + "/full.sf2");
    setenv("VARNOTH_SOUNDFONT", "chosen.sf2", 1);
    EXPECT_EQ(music::Sound_Font_Path(), "chosen.sf2");
    unsetenv("VARNOTH_SOUNDFONT");
    EXPECT_NE(music::Sound_Font_Path(), "chosen.sf2");
}

TEST(MusicScores, FaultsNameTheLineAndTheReason) {
    const std::string head = "tempo 100\ntrack a 0 90\npattern A\n";
    const struct {
        std::string text, error;
    } cases[] = {
        {head + "a c4:3 | c4:4\nsong A\n", "line 4: bar of 3"},
        {head + "a h4:4\nsong A\n", "line 4: unknown note 'h4'"},
        {head + "b c4:4\nsong A\n", "line 4: unknown track 'b'"},
        {head + "a c4:4\nsong B\n", "song names unknown pattern 'B'"},
        {head + "a c4:3\nsong A\n", "not a whole number of bars"},
        {head + "a c4:4 c4:4\na c4:3\nsong A\n", "does not divide"},
        {head + "a c4:0\nsong A\n", "bad length"},
        {"tempo 5\n", "line 1: tempo"},
        {"track a 200 90\n", "program"},
        {"key q\n", "unknown key"},
        {"tempo 100\n", "no track"},
        {"track d drums 90\npattern A\nd zz:4\nsong A\n", "unknown drum 'zz'"},
        {head + "a c4:4\npattern B like C\nsong A\n", "line 5: pattern 'B' is like unknown pattern 'C'"},
        {head + "a c4:4\npattern A\nsong A\n", "line 5: pattern 'A' given twice"},
        {head + "a c4:4\npattern B as A\nsong A\n", "only by 'like"},
        {head + "a c4:4\nsong A^x\n", "song entry 'A^x' moves by -24 to 24"},
        {head + "a c4:4\nsong A^30\n", "song entry 'A^30'"},
    };
    for (const auto& c : cases) {
        music::Score s;
        std::string error;
        EXPECT_FALSE(music::Parse_Score(c.text, s, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
}

// A loop that does not wear out: cut into bars, most of its bars are not a copy of another
// (a section tiled over and over would be a few distinct bars), and the parts that play
// change from section to section (the tune passed on, passages for fewer instruments).
void Expect_Varied(const music::Score& s, const std::string& name) {
    const int bars = (int)std::lround(s.beats / s.meter);
    std::vector<std::vector<std::tuple<int, int, double, double>>> bar(bars);
    std::vector<std::set<int>> parts(bars);
    for (const music::Note& n : s.notes) {
        const int b = std::min(bars - 1, (int)(n.beat / s.meter));
        bar[b].push_back({n.track, n.key, n.beat - b * s.meter, n.length});
        parts[b].insert(n.track);
    }
    for (auto& notes : bar) std::sort(notes.begin(), notes.end());
    const std::set<std::vector<std::tuple<int, int, double, double>>> distinct(bar.begin(), bar.end());
    EXPECT_GE(distinct.size() * 3, (size_t)bars) << name << ": " << distinct.size() << " different bars of " << bars;
    const std::set<std::set<int>> line_ups(parts.begin(), parts.end());
    EXPECT_GE(line_ups.size(), 3u) << name << ": the same parts play all through";
}

TEST(MusicScores, EveryStreamHasAScoreThatParses) {
    std::map<std::string, bool> repeat;
    for (const Stream_Entry& e : stream_table)
        if (e.music_volume) repeat[e.file] = e.repeat;
    ASSERT_EQ(repeat.size(), 17u);
    for (const music::Score_Text& t : music::Scores()) {
        SCOPED_TRACE(t.file);
        music::Score s;
        std::string error;
        ASSERT_TRUE(music::Parse_Score(t.text, s, error)) << error;
        ASSERT_TRUE(repeat.count(t.file));
        // A stream that repeats is written to loop, and runs a minute and a half before it
        // comes round; the fanfares ring out once, a few seconds.
        EXPECT_EQ(s.loop, repeat[t.file]);
        EXPECT_GE(s.Seconds(), s.loop ? 90.0 : 3.0);
        EXPECT_LE(s.Seconds(), s.loop ? 150.0 : 10.0);
        if (s.loop) Expect_Varied(s, t.file);
        repeat.erase(t.file);
    }
    EXPECT_TRUE(repeat.empty());
}

// The same score renders to the same samples every time (the generator's output does not
// change from run to run).
TEST(MusicScores, ARenderIsTheSameEveryTime) {
    music::Score s;
    std::string error;
    ASSERT_TRUE(music::Parse_Score(R"(
tempo 120
track strings 48 90
track flute 73 90
track drums drums 80
pattern A
strings c4+e4+g4:4 | a3+c4+f4:4
flute   e5:1 g5 c6:2 | a5:1 f5 c5:2
drums   k:1 h s h
song A A^2
)",
                                   s, error));
    const dsp::Buffer a = music::Render_Score(s, music::Sound_Font_Path(), R, error);
    ASSERT_FALSE(a.empty()) << error;
    EXPECT_TRUE(a == music::Render_Score(s, music::Sound_Font_Path(), R, error));
}

TEST(SoundDecoding, BrokenFilesAreRefusedWithAReason) {
    Work_Dir dir("varnoth_sounds");
    ASSERT_TRUE(writers::Write_WAV("ok.wav", {0.0f, 0.5f, -0.5f}, 8000));
    std::string whole = Read_Text_File("ok.wav");
    ASSERT_TRUE(Write_Text_File("short.wav", whole.substr(0, whole.size() - 20)));
    ASSERT_TRUE(Write_Text_File("text.wav", "RIFF but not really a wave file"));
    ASSERT_TRUE(Write_Text_File("fake.ogg", "OggS and then nothing"));
    sound::Decoded d;
    std::string error;
    ASSERT_TRUE(sound::Decode_Sound("ok.wav", d, error)) << error;
    EXPECT_EQ(d.rate, 8000);
    ASSERT_EQ(d.samples.size(), 3u);
    EXPECT_NEAR(d.samples[1], 0.5f, 1e-3f);
    const struct {
        const char* file;
        const char* error;
    } cases[] = {{"short.wav", "truncated"}, {"text.wav", "not a RIFF"}, {"fake.ogg", "not an Ogg"}, {"none.wav", "cannot read"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(sound::Decode_Sound(c.file, d, error)) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
    }
}

// The whole set written as the generator writes it: every file the bank opens exists,
// decodes at the generator's rate and opens through the audio layer on the (silent) device;
// music is as long as its loop and joins; nothing clips; and at the default volumes every
// effect stands above the music.
TEST(SoundSet, EveryBankFileDecodesLoopsAndBalances) {
    Work_Dir dir("varnoth_sounds");
    std::vector<std::string> errors;
    ASSERT_TRUE(sound::Write_Sound_Set(".", errors)) << errors.front();

    std::map<std::string, const sound::Effect_Recipe*> effects;
    for (const sound::Effect_Recipe& s : sound::Effect_Recipes()) effects[std::string(s.name) + ".wav"] = &s;
    std::map<std::string, music::Score> scores;
    for (const music::Score_Text& t : music::Scores()) {
        std::string error;
        ASSERT_TRUE(music::Parse_Score(t.text, scores[t.file], error));
    }
    float music_rms = 0.0f;
    for (const Stream_Entry& e : stream_table) {
        SCOPED_TRACE(e.file);
        sound::Decoded d;
        std::string error;
        ASSERT_TRUE(sound::Decode_Sound(e.file, d, error)) << error;
        EXPECT_EQ(d.rate, R);
        EXPECT_EQ(d.channels, 1);
        EXPECT_LT(dsp::Peak(d.samples), 1.0f);
        if (!e.music_volume) {
            // A repeating ambient stream as the bank plays it: long (but an engine) and joined.
            if (!e.repeat) continue;
            if (!Is_Engine(e.file)) {
                EXPECT_GE(d.samples.size(), (size_t)(45 * R));
            }
            Expect_Seamless(d.samples, e.file, Is_Engine(e.file) ? kEngineSeam : kTextureSeam);
            continue;
        }
        const music::Score& s = scores.at(e.file);
        const size_t loop = (size_t)std::llround(s.Seconds() * R);
        if (s.loop) {
            // The encoded loop keeps its length to the sample and its seam.
            EXPECT_EQ(d.samples.size(), loop);
            EXPECT_GE(d.samples.size(), (size_t)(90 * R));
            Expect_Seamless(d.samples, e.file, kMusicSeam);
        } else {
            EXPECT_GT(d.samples.size(), loop);  // the last chord rings out
            EXPECT_LT(std::fabs(d.samples.back()), 0.01f);
        }
        music_rms = std::max(music_rms, dsp::Rms(d.samples));
    }
    for (const Effect_Entry& e : effect_table) {
        SCOPED_TRACE(e.file);
        ASSERT_TRUE(effects.count(e.file)) << "no recipe";
        sound::Decoded d;
        std::string error;
        ASSERT_TRUE(sound::Decode_Sound(e.file, d, error)) << error;
        EXPECT_EQ(d.rate, R);
        EXPECT_EQ(d.samples.size(), (size_t)(effects[e.file]->length * R));
        EXPECT_LT(dsp::Peak(d.samples), 0.99f);
        // The default volumes: effects 0.3, music 0.4 (the loudest track).
        EXPECT_GT(Loudest_Window(d.samples) * 0.3f, music_rms * 0.4f) << "lost under the music";
    }
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(audio::OpenDevice());
    for (const Effect_Entry& e : effect_table) EXPECT_TRUE(audio::OpenSoundEffect(e.file, e.kind)) << e.file;
    for (const Stream_Entry& e : stream_table) EXPECT_TRUE(audio::OpenSound(e.file, true)) << e.file;
    audio::CloseDevice();
}

TEST(SoundSheet, DrawsEveryFileAndMarksTheBrokenOnes) {
    Work_Dir dir("varnoth_sounds");
    std::filesystem::create_directories("data/SFX");
    std::string error;
    EXPECT_FALSE(sound::Write_Sound_Sheet("sheet.png", ".", error));
    EXPECT_NE(error.find("no sound files"), std::string::npos) << error;
    for (const char* name : {"pistol", "exp1", "cow"})
        ASSERT_TRUE(writers::Write_WAV(std::string("data/SFX/") + name + ".wav", sound::Render_Effect(*sound::Find_Effect(name)), R));
    // A loop (the rain's name): its seam is drawn beside its waveform, the join in yellow.
    dsp::Buffer hum(R);
    for (size_t i = 0; i < hum.size(); ++i) hum[i] = 0.5f * std::sin(2 * dsp::kPi * 50.0f * i / R);
    ASSERT_TRUE(writers::Write_OGG("data/SFX/rain.ogg", hum, R));
    ASSERT_TRUE(Write_Text_File("data/SFX/broken.ogg", "OggS"));
    ASSERT_TRUE(sound::Write_Sound_Sheet("sheet.png", ".", error)) << error;
    cairo_surface_t* png = cairo_image_surface_create_from_png("sheet.png");
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    // Five cells in one row of eight: the effects, the loop, the broken file.
    EXPECT_EQ(cairo_image_surface_get_width(png), 8 * 300);
    EXPECT_EQ(cairo_image_surface_get_height(png), 134);
    cairo_surface_flush(png);
    const auto pixel = [&](int x, int y) {
        return *(const uint32_t*)(cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png) + x * 4);
    };
    // The fifth cell, the broken file, is drawn red.
    EXPECT_GT((pixel(4 * 300 + 150, 60) >> 16) & 0xff, 100u);
    // The fourth, the loop: the join's line half way across the seam box (right of the
    // waveform, 84 pixels wide), where an effect's cell has waveform or background.
    for (int cell : {3, 0}) {
        const uint32_t join = pixel(cell * 300 + 4 + 292 - 84 + 42, 16 + 3);
        const bool yellow = ((join >> 16) & 0xff) > 200 && ((join >> 8) & 0xff) > 180 && (join & 0xff) < 100;
        EXPECT_EQ(yellow, cell == 3) << "cell " << cell;
    }
    cairo_surface_destroy(png);
}
