/*
 * Reads score text line by line into tracks and named patterns, then unrolls the song line into
 * one flat list of notes sorted by beat. Each pattern gathers one Pattern_Line per track as its
 * part lines are read. "like" copies a base pattern's lines, marked inherited, and a later line
 * for the same track replaces the copy. After reading, channels are assigned and each song entry's
 * lines are repeated to fill the pattern, at the song's running length. The first fault stops
 * parsing with the line number.
 */
#include "content/music/score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "content/sound/dsp.h"

namespace music {

namespace {

// Maps a short drum name to its General MIDI percussion key number; an unknown name gives -1,
// which the caller reports.
int Drum_Key(const std::string& d) {
    static const std::map<std::string, int> kDrums = {
        {"k", 36}, {"s", 38}, {"h", 42}, {"o", 46}, {"c", 49}, {"rd", 51}, {"tl", 45}, {"tm", 47},
        {"th", 50}, {"cl", 39}, {"tb", 54}, {"cb", 56}, {"sh", 70}, {"ti", 81}, {"sk", 37},
    };
    const auto it = kDrums.find(d);
    return it == kDrums.end() ? -1 : it->second;
}

// Takes the key's note in octave 4 and subtracts 60 (c4), so "d" gives 62 - 60 = +2; "a" gives 69
// - 60 = 9, and since that is above 6 it becomes -3. The caller treats 99 as an unknown key.
int Key_Offset(const std::string& k) {
    const int n = dsp::Note_Number(k + "4");
    if (n < 0) return 99;
    int off = n - 60;
    if (off > 6) off -= 12;  // nearest way: keys above F# move down
    return off;
}

// Succeeds only if the whole non-empty string is one number; "1x" fails on the trailing character.
// `out` is written even on failure.
bool Parse_Number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == 0;
}

// "3/4" gives 0.75; a plain number works too. A zero or negative result, or a denominator that is
// not positive, fails.
bool Parse_Length(const std::string& s, double& out) {
    const size_t slash = s.find('/');
    if (slash == std::string::npos) return Parse_Number(s, out) && out > 0;
    double a = 0, b = 0;
    if (!Parse_Number(s.substr(0, slash), a) || !Parse_Number(s.substr(slash + 1), b) || b <= 0) return false;
    out = a / b;
    return out > 0;
}

// `beat` counts from the start of its line. `accent` is added to the track's loudness when the
// song is unrolled.
struct Line_Note {
    double beat, length;
    int key, accent;
};

// `beats` is the line's whole length, rests included; the song step compares it with the pattern's
// length to count repeats.
struct Pattern_Line {
    int track;
    std::vector<Line_Note> notes;
    double beats;
    bool inherited;  // copied from the pattern this one is "like"
};

struct Pattern {
    std::string name;
    std::vector<Pattern_Line> lines;
};

} // namespace

// `out` is reset first. On a fault it keeps whatever was parsed up to that line.
bool Parse_Score(const std::string& text, Score& out, std::string& error) {
    out = Score{};
    std::vector<Pattern> patterns;
    std::vector<std::string> song;
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(line_no) + ": " + why;
        return false;
    };
    while (std::getline(in, raw)) {
        ++line_no;
        // Everything from the first '#' on is dropped before the line is split into words.
        const size_t hash = raw.find('#');
        std::istringstream words(raw.substr(0, hash == std::string::npos ? raw.size() : hash));
        std::string head;
        // Blank and comment-only lines are skipped.
        if (!(words >> head)) continue;
        if (head == "tempo") {
            if (!(words >> out.tempo) || out.tempo < 20 || out.tempo > 400) return fail("tempo must be 20 to 400");
        } else if (head == "meter") {
            if (!(words >> out.meter) || out.meter < 1 || out.meter > 16) return fail("meter must be 1 to 16");
        } else if (head == "key") {
            std::string k;
            words >> k;
            out.transpose = Key_Offset(k);
            if (out.transpose == 99) return fail("unknown key '" + k + "'");
        } else if (head == "loop") {
            std::string v;
            words >> v;
            if (v != "on" && v != "off") return fail("loop is on or off");
            out.loop = v == "on";
        } else if (head == "track") {
            Track t;
            std::string prog;
            if (!(words >> t.name >> prog >> t.velocity)) return fail("track needs a name, a program and a loudness");
            if (prog == "drums") {
                t.program = -1;
            } else {
                char* end = nullptr;
                t.program = (int)std::strtol(prog.c_str(), &end, 10);
                if (*end || t.program < 0 || t.program > 127) return fail("program must be 0 to 127 or drums");
            }
            if (t.velocity < 1 || t.velocity > 127) return fail("loudness must be 1 to 127");
            for (const Track& o : out.tracks)
                if (o.name == t.name) return fail("track '" + t.name + "' given twice");
            out.tracks.push_back(t);
        } else if (head == "pattern") {
            Pattern p;
            if (!(words >> p.name)) return fail("pattern needs a name");
            for (const Pattern& o : patterns)
                if (o.name == p.name) return fail("pattern '" + p.name + "' given twice");
            // The base pattern must be declared earlier. All of its lines are copied and marked
            // inherited.
            if (std::string like; words >> like) {
                std::string base;
                if (like != "like" || !(words >> base)) return fail("a pattern is followed only by 'like <pattern>'");
                const auto b = std::find_if(patterns.begin(), patterns.end(), [&](const Pattern& x) { return x.name == base; });
                if (b == patterns.end()) return fail("pattern '" + p.name + "' is like unknown pattern '" + base + "'");
                p.lines = b->lines;
                for (Pattern_Line& l : p.lines) l.inherited = true;
            }
            patterns.push_back(p);
        } else if (head == "song") {
            // Words from several song lines are joined in order.
            for (std::string w; words >> w;) song.push_back(w);
        } else {
            // A part's line inside a pattern.
            if (patterns.empty()) return fail("unknown word '" + head + "'");
            int track = -1;
            for (size_t i = 0; i < out.tracks.size(); ++i)
                if (out.tracks[i].name == head) track = (int)i;
            if (track < 0) return fail("unknown track '" + head + "'");
            const bool drums = out.tracks[track].program < 0;
            std::vector<Line_Note> notes;
            // A length carries over to the following words and starts at 1 beat. Each "|" checks
            // that the beats since the previous bar equal the meter: "k:1 s:1/2 s k:1 s:1" is
            // 1+0.5+0.5+1+1 = 4. The last bar has no "|" after it and is not checked.
            double beat = 0, length = 1, bar_start = 0;
            for (std::string w; words >> w;) {
                if (w == "|") {
                    if (std::fabs(beat - bar_start - out.meter) > 1e-6)
                        return fail("bar of " + std::to_string(beat - bar_start) + " beats in '" + head + "'");
                    bar_start = beat;
                    continue;
                }
                int accent = 0;
                // The accent mark is stripped before the length, so "e6:2!" reads as "e6" with a
                // length of 2.
                if (w.back() == '!') accent = 20, w.pop_back();
                else if (w.back() == '?') accent = -30, w.pop_back();
                const size_t colon = w.find(':');
                if (colon != std::string::npos) {
                    if (!Parse_Length(w.substr(colon + 1), length)) return fail("bad length in '" + w + "'");
                    w.resize(colon);
                }
                if (w != "r") {
                    std::istringstream chord(w);
                    // Every note of a chord starts on the same beat with the same length. `beat`
                    // advances once per word, and a rest "r" only advances it. Only melodic notes
                    // are moved by the key.
                    for (std::string n; std::getline(chord, n, '+');) {
                        int key = drums ? Drum_Key(n) : dsp::Note_Number(n);
                        if (key < 0) return fail("unknown " + std::string(drums ? "drum" : "note") + " '" + n + "'");
                        if (!drums) key += out.transpose;
                        notes.push_back({beat, length, key, accent});
                    }
                }
                beat += length;
            }
            // A part's own line replaces what a "like" pattern gave that part.
            std::vector<Pattern_Line>& lines = patterns.back().lines;
            // Only inherited lines for this track are removed. A second line of the pattern's own
            // for the same track is kept beside the first.
            std::erase_if(lines, [&](const Pattern_Line& l) { return l.inherited && l.track == track; });
            lines.push_back({track, notes, beat, false});
        }
    }
    if (out.tracks.empty()) return fail("no track");
    if (song.empty()) return fail("no song line");
    // All drum tracks share channel 9. Melodic tracks take 0 upward and skip 9, so ten melodic
    // tracks get channels 0-8 and 10, and a sixteenth fails.
    int channel = 0;
    for (Track& t : out.tracks) {
        if (t.program < 0) {
            t.channel = 9;
        } else {
            if (channel == 9) ++channel;
            if (channel > 15) return fail("more than 15 melodic tracks");
            t.channel = channel++;
        }
    }
    for (const std::string& entry : song) {
        // "A^5" plays pattern A five semitones up, "A^-2" two down (the drums stay).
        const size_t caret = entry.find('^');
        const std::string name = entry.substr(0, caret);
        int shift = 0;
        if (caret != std::string::npos) {
            char* end = nullptr;
            const std::string amount = entry.substr(caret + 1);
            shift = (int)std::strtol(amount.c_str(), &end, 10);
            if (amount.empty() || *end || shift < -24 || shift > 24)
                return fail("song entry '" + entry + "' moves by -24 to 24 semitones");
        }
        const auto p = std::find_if(patterns.begin(), patterns.end(), [&](const Pattern& x) { return x.name == name; });
        if (p == patterns.end()) return fail("song names unknown pattern '" + name + "'");
        double beats = 0;
        // The pattern lasts as long as its longest line and must be whole bars: 16 beats in meter
        // 4 is 4 bars, but 10 beats is 2.5 and fails.
        for (const Pattern_Line& l : p->lines) beats = std::max(beats, l.beats);
        const double bars = beats / out.meter;
        if (beats <= 0 || std::fabs(bars - std::round(bars)) > 1e-6)
            return fail("pattern '" + name + "' is not a whole number of bars");
        for (const Pattern_Line& l : p->lines) {
            // A 4-beat drum line in a 16-beat pattern plays 4 times. A line of zero beats gets
            // 0.5, which fails the whole-number test.
            const double reps = l.beats > 0 ? beats / l.beats : 0.5;
            if (std::fabs(reps - std::round(reps)) > 1e-6)
                return fail("a line of pattern '" + name + "' does not divide its length");
            // Drum keys are never shifted. Keys are clamped to 0-127, and loudness plus accent to
            // 1-127.
            const int moved = out.tracks[l.track].program < 0 ? 0 : shift;
            for (int r = 0; r < (int)std::round(reps); ++r)
                for (const Line_Note& n : l.notes)
                    out.notes.push_back({out.beats + r * l.beats + n.beat, n.length, l.track, std::clamp(n.key + moved, 0, 127),
                                         std::clamp(out.tracks[l.track].velocity + n.accent, 1, 127)});
        }
        // The running total places the next entry after this one and ends as the song's length.
        out.beats += beats;
    }
    // The stable sort keeps notes on the same beat in the order they were added.
    std::stable_sort(out.notes.begin(), out.notes.end(), [](const Note& a, const Note& b) { return a.beat < b.beat; });
    return true;
}

std::string Sound_Font_Path() {
    // A set, non-empty variable wins without any check that the file exists.
    if (const char* env = std::getenv("VARNOTH_SOUNDFONT"); env && *env) return env;
    return Installed_Sound_Font(VARNOTH_DEFAULT_SOUNDFONTS);
}

std::string Installed_Sound_Font(const std::string& candidates) {
    std::string first;
    std::istringstream in(candidates);
    // Empty names between ':' are skipped. The first existing regular file is returned, else the
    // first name given, else an empty string when the list names nothing.
    for (std::string path; std::getline(in, path, ':');) {
        if (path.empty()) continue;
        if (first.empty()) first = path;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return first;
}

} // namespace music
