// The game's music, one score per stream (the language is described in score.h). Minor
// pieces are written in C minor and major ones in C major; `key` moves them. Every piece
// that loops runs a minute and a half or more before it comes round: a statement, a
// contrast, a return, the tune passed between instruments and a bridge; its last bar leads
// back into its first.
#include "content/music/score.h"

namespace music {

namespace {

// Title and front end: a heroic march. A drum-roll call, the tune in the brass, the strings
// take it over, a gentler minor trio for flute and pizzicato, a bridge that climbs back to
// the dominant, and the tune once more in full.
constexpr const char* kTitle = R"(
tempo 100
meter 4
key d
loop on
track brass 61 96
track horn 60 78
track strings 48 72
track flute 73 82
track pizz 45 72
track bass 43 82
track timp 47 84
track drums drums 70
pattern I
brass   c4+e4+g4:1.5 c4+e4+g4:0.5 c4+e4+g4:2 | f4+a4+c5:1.5 f4+a4+c5:0.5 f4+a4+c5:2 | c4+e4+g4:1.5 c4+e4+g4:0.5 e4+g4+c5:2 | d4+g4+b4:4
strings c3+g3:4 | f3+c4:4 | c3+g3:4 | g3+d4:4
bass    c2:4 | f1:4 | c2:4 | g1:4
timp    c2:1/4 c2 c2 c2 c2:1 c2:2 | f1:1 r:1 f1:2 | c2:1/4 c2 c2 c2 c2:1 c2:2 | g1:1/4 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1
drums   r:4 | r:4 | r:4 | s:1/4 s s s s s s s s s s s s s s s
pattern A
brass   g4:1 c5:1.5 d5:0.5 e5:1 | e5:1 a4:1.5 c5:0.5 e5:1 | f5:2 e5:1 d5:1 | d5:3 r:1
horn    e4:4 | e4:4 | f4:4 | d4:4
strings c4+e4+g4:4 | a3+c4+e4:4 | f3+a3+c4:4 | g3+b3+d4:4
bass    c2:2 c2 | a1:2 a1 | f1:2 f1 | g1:2 g1
timp    c2:1 r g1 r
drums   k:1 s:1/2 s k:1 s:1
pattern A2
brass   a4:1 c5 f5:2 | g5:1.5 f5:0.5 e5:1 d5:1 | e5:1 g5:1 c6:2 | b5:2 d5:2
horn    c4:4 | d4:4 | e4:4 | d4:4
strings f3+a3+c4:4 | g3+b3+d4:4 | e3+g3+c4:4 | g3+b3+d4:4
bass    f1:2 f1 | g1:2 g1 | c2:2 c2 | g1:2 g1
timp    c2:1 r g1 r
drums   k:1 s:1/2 s k:1 s:1/2 s:1/4 s
pattern Ab like A
strings g4:1 c5:1.5 d5:0.5 e5:1 | e5:1 a4:1.5 c5:0.5 e5:1 | f5:2 e5:1 d5:1 | d5:3 r:1
brass   c4+e4+g4:1 r c4+e4+g4 r | a3+c4+e4:1 r a3+c4+e4 r | f3+a3+c4:1 r f3+a3+c4 r | g3+b3+d4:1 r g3+b3+d4 r
horn    c4:2 e4:2 | c4:2 a3:2 | a3:2 c4:2 | b3:4
pattern A2b like A2
strings a4:1 c5 f5:2 | g5:1.5 f5:0.5 e5:1 d5:1 | e5:1 g5:1 c6:2 | b5:2 d5:2
brass   f3+a3+c4:1 r f3+a3+c4 r | g3+b3+d4:1 r g3+b3+d4 r | e3+g3+c4:1 r e3+g3+c4 r | g3+b3+d4:1 r g3+b3+d4 r
horn    a3:2 c4:2 | b3:2 d4:2 | c4:2 e4:2 | d4:4
pattern B
flute   e5:2 d5:1 c5:1 | c5:2 b4:1 a4:1 | d5:1.5 c5:0.5 b4:1 a4:1 | ab4:4
pizz    a3:1 e4 c4 e4 | f3 c4 a3 c4 | d3 a3 f3 a3 | e3 b3 ab3 b3
strings a3+c4+e4:4 | f3+a3+c4:4 | d3+f3+a3:4 | e3+ab3+b3:4
bass    a1:4 | f1:4 | d2:4 | e1:4
drums   k:2 h:1? h:1?
pattern B2 like B
flute   a4:1 c5:1 e5:1 a5:1 | g5:2 f5:1 e5:1 | f5:1 e5 d5 c5 | b4:2 d5:2
pizz    a3:1 e4 c4 e4 | c4 g4 e4 g4 | f3 c4 a3 c4 | g3 d4 b3 d4
strings a3+c4+e4:4 | c4+e4+g4:4 | f3+a3+c4:4 | g3+b3+d4:4
bass    a1:4 | c2:4 | f1:4 | g1:4
horn    r:4 | r:4 | c4:4 | d4:4
pattern C
brass   g3+b3+d4:1/2 r g3+b3+d4 r g3+b3+d4:1 r:1 | a3+c4+e4:1/2 r a3+c4+e4 r a3+c4+e4:1 r:1 | f3+a3+c4:1/2 r f3+a3+c4 r f3+a3+c4:1 r:1 | g3+b3+d4+f4:4
horn    d4:4 | e4:4 | f4:4 | g4:4
strings g3:1/2 b3 d4 g4 b4 d5 g5 d5 | a3 c4 e4 a4 c5 e5 a5 e5 | f3 a3 c4 f4 a4 c5 f5 c5 | g3 b3 d4 f4 g4 b4 d5 f5
bass    g1:1 g1 g1 g1 | a1 a1 a1 a1 | f1 f1 f1 f1 | g1 g1 g1 g1
timp    g1:1 r g1 r | a1:1 r a1 r | f1:1 r f1 r | g1:1/4 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1
drums   k:1 s k s | k s k s | k s k s | s:1/4 s s s s s s s s s s s s s s s
song I A A2 Ab A2b B B2 C A A2
)";

// The dungeon: dark, slow, plucked. The pizzicato figure, a celesta over it, the bassoon
// in the depths with a harp, the same a half step higher, and the cello's answer.
constexpr const char* kDungeon = R"(
tempo 72
meter 4
key a
loop on
track pad 49 66
track cello 42 78
track pizz 45 72
track celesta 8 52
track bassoon 70 74
track harp 46 66
track timp 47 64
pattern A
pad     c4+eb4+g4:4 | ab3+c4+eb4:4 | c4+eb4+g4:4 | b3+d4+g4:4
cello   c3:2 g2:2 | ab2:2 eb3:2 | c3:2 g2:2 | g2:4
pizz    c4:1/2 g4 eb4 g4 c4 g4 eb4 g4 | ab3 eb4 c4 eb4 ab3 eb4 c4 eb4 | c4 g4 eb4 g4 c4 g4 eb4 g4 | b3 g4 d4 g4 b3 g4 d4 g4
timp    c2:4 | r:4 | c2:4 | g1:2 g1:2
pattern B like A
celesta g5:3 f5:1 | eb5:4 | d5:2 eb5:2 | d5:4
pattern B2 like B
celesta r:4
cello   g3:3 f3:1 | eb3:4 | d3:2 eb3:2 | d3:4
pattern C
bassoon c3:2 eb3:1 d3:1 | c3:1 bb2:1 ab2:2 | g2:2 ab2:1 b2:1 | c3:4
harp    c3:1/2 g3 c4 eb4 g4 eb4 c4 g3 | ab2 eb3 ab3 c4 eb4 c4 ab3 eb3 | g2 d3 g3 b3 d4 b3 g3 d3 | c3 g3 c4 eb4 g4 eb4 c4 g3
pad     c4+eb4+g4:4 | ab3+c4+eb4:4 | g3+b3+d4:4 | c4+eb4+g4:4
timp    r:4 | r:4 | g1:4 | c2:4
pattern C2 like C
bassoon r:4
celesta c6:2 b5:1 c6:1 | eb6:3 d6:1 | c6:1 b5:1 ab5:1 g5:1 | b5:4
cello   c3:4 | ab2:4 | g2:4 | g2:4
song A B C C2 C^1 B2 A
)";

// Boot camp: piccolo and snare drum, brisk. The piccolo's tune and its answer, the
// trumpets' march, a trio for clarinet and horns a fourth higher, and a snare cadence
// that calls the piccolo back.
constexpr const char* kBoot = R"(
tempo 116
meter 4
key g
loop on
track piccolo 72 80
track trumpet 56 84
track clarinet 71 80
track brass 61 76
track horn 60 70
track tuba 58 86
track drums drums 78
pattern A
piccolo g5:1/2 e5 g5 c6 e6:1 c6:1 | a5:1/2 f5 a5 c6 f6:1 c6:1 | b5:1/2 g5 b5 d6 g6:1 f6:1 | e6:2 c6:2
brass   c4+e4+g4:1 r c4+e4+g4 r | f3+a3+c4:1 r f3+a3+c4 r | g3+b3+d4:1 r g3+b3+d4 r | c4+e4+g4:2 r:2
tuba    c2:1 g2 c2 g2 | f2 c3 f2 c3 | g2 d3 g2 d3 | c2 g2 c2:2
drums   k:1/2 s s:1/4 s s:1/2 k s s:1/4 s s:1/2
pattern A2 like A
piccolo a5:1/2 f5 a5 c6 f6:1 e6:1 | d6:1/2 b5 g5 b5 d6:1 c6:1 | b5:1/2 a5 g5 f5 e5:1 d5:1 | g5:2 r:2
brass   f3+a3+c4:1 r f3+a3+c4 r | g3+b3+d4:1 r g3+b3+d4 r | c4+e4+g4:1 r g3+b3+d4 r | g3+b3+d4:2 r:2
tuba    f2:1 c3 f2 c3 | g2 d3 g2 d3 | c2 g2 g2 d3 | g2 d3 g2:2
pattern B
trumpet c5:1 c5:1/2 d5 e5:1 c5:1 | f5:1 e5:1/2 d5 c5:2 | d5:1 d5:1/2 e5 f5:1 d5:1 | g5:2 e5:1 c5:1
brass   c3+g3:1 r c3+g3 r | f3+c4:1 r f3+c4 r | g3+d4:1 r g3+d4 r | c3+g3:1 r c3+g3 r
tuba    c2:1 g2 c2 g2 | f2 c3 f2 c3 | g2 d3 g2 d3 | c2 g2 c2 g2
drums   k:1/2 s s:1/4 s s:1/2 k s s:1/4 s s:1/2
pattern B2 like B
trumpet e5:1 e5:1/2 f5 g5:1 e5:1 | a5:1 g5:1/2 f5 e5:2 | d5:1 e5:1/2 f5 g5:1 b4:1 | c5:2 r:2
pattern D
clarinet e5:2 d5:1 c5:1 | d5:1 e5:1 g5:2 | a5:2 g5:1 e5:1 | d5:4
horn    c4+e4:4 | b3+d4:4 | c4+f4:4 | b3+d4:4
tuba    c2:2 g2:2 | g2:2 d3:2 | f2:2 c3:2 | g2:2 d3:2
drums   k:1 h k h
pattern D2 like D
clarinet e5:2 d5:1 c5:1 | d5:1 e5:1 g5:2 | a5:1 g5:1 f5:1 d5:1 | c5:4
horn    c4+e4:4 | b3+d4:4 | c4+f4:4 | c4+e4:4
tuba    c2:2 g2:2 | g2:2 d3:2 | f2:2 g2:2 | c2:2 g2:2
pattern E
drums   s:1/4 s s s s:1/2 s k s s:1/4 s s s
tuba    g1:1 r g1 r
brass   r:4 | r:4 | r:4 | g3+b3+d4+f4:4
piccolo r:4 | r:4 | d6:1/4 e6 d6 e6 d6 e6 d6 e6 d6 e6 d6 e6 d6 e6 d6 e6 | d6:1 r:3
song A A2 B B2 D^5 D2^5 A A2 B B2 A E
)";

// The front: strings driving on, a horn call over them; the trumpet takes the call, the
// strings sing a broad line in the relative major, and a bridge of drums and pizzicato
// drives back to the call.
constexpr const char* kFront = R"(
tempo 96
meter 4
key e
loop on
track strings 48 78
track horn 60 86
track trumpet 56 82
track brass 61 74
track cello 42 80
track pizz 45 72
track bass 43 80
track timp 47 80
track drums drums 66
pattern A
strings c4:1/2 c4 g4 c4 eb4 c4 g4 c4 | bb3 bb3 f4 bb3 d4 bb3 f4 bb3 | ab3 ab3 eb4 ab3 c4 ab3 eb4 ab3 | g3 g3 d4 g3 b3 g3 d4 g3
horn    g4:2 eb4:1 c4:1 | d4:3 bb3:1 | c4:2 eb4:1 f4:1 | g4:4
bass    c2:4 | bb1:4 | ab1:4 | g1:4
drums   k+s:1/2 s:1/4 s s:1 s:1/2 s:1/4 s s:1
pattern B like A
horn    c5:2 bb4:1 ab4:1 | g4:3 f4:1 | eb4:2 f4:1 d4:1 | b3:2 d4:2
brass   c4+eb4+g4:4 | bb3+d4+f4:4 | ab3+c4+eb4:4 | g3+b3+d4:4
drums   k+s:1/2 s:1/4 s s:1 s:1/2 s:1/4 s s:1/2 s
pattern A2 like A
horn    eb4:4 | d4:4 | c4:4 | b3:4
trumpet g5:2 eb5:1 c5:1 | d5:3 bb4:1 | c5:2 eb5:1 f5:1 | g5:4
timp    c2:1 r c2 r | bb1:1 r bb1 r | ab1:1 r ab1 r | g1:1 r g1 r
pattern B2 like B
horn    eb4:4 | d4:4 | c4:4 | b3:4
trumpet c6:2 bb5:1 ab5:1 | g5:3 f5:1 | eb5:2 f5:1 d5:1 | b4:2 d5:2
pattern C
strings eb5:3 d5:1 | c5:2 bb4:2 | ab4:3 g4:1 | f4:4
cello   ab2:4 | eb3:4 | f2:4 | bb2:4
brass   ab3+c4+eb4:4 | g3+bb3+eb4:4 | f3+ab3+c4:4 | f3+bb3+d4:4
bass    ab1:4 | eb2:4 | f1:4 | bb1:4
drums   k:2 s:2?
pattern C2 like C
strings eb5:3 f5:1 | g5:2 eb5:2 | f5:2 ab5:1 g5:1 | g5:4
horn    c4:4 | bb3:4 | c4:4 | b3:4
brass   ab3+c4+eb4:4 | g3+bb3+eb4:4 | ab3+c4+f4:4 | g3+b3+d4:4
bass    ab1:4 | eb2:4 | f1:4 | g1:4
cello   ab2:4 | eb3:4 | f2:4 | g2:4
pattern D
pizz    c4:1/2 c4 eb4 c4 g4 c4 eb4 c4 | c4 c4 eb4 c4 ab4 c4 eb4 c4 | b3 b3 d4 b3 g4 b3 d4 b3 | b3 b3 d4 b3 f4 b3 d4 b3
cello   c3:1/2 c3 c3 c3 c3 c3 c3 c3 | c3 c3 c3 c3 c3 c3 c3 c3 | g2 g2 g2 g2 g2 g2 g2 g2 | g2 g2 g2 g2 g2 g2 g2 g2
timp    c2:1 r c2 r | c2:1 r c2 c2 | g1:1 r g1 r | g1:1/4 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1
drums   k:1/2 s:1/4 s s:1/2 s k s:1/4 s s:1/2 s
pattern D2 like D
brass   r:4 | r:4 | r:4 | g3+b3+d4+f4:4
drums   k:1/2 s:1/4 s s:1/2 s k s:1/4 s s:1/2 s | k:1/2 s:1/4 s s:1/2 s k s:1/4 s s:1/2 s | k:1/2 s:1/4 s s:1/2 s k s:1/4 s s:1/2 s | s:1/4 s s s s s s s s s s s s s s s
song A B A2 B2 C C2 D A2 B D2
)";

// The beach: steel drums and marimba in the sun. The steel drums' tune, the pan flute's
// turn, a marimba song up a fourth, and a break for bass and drums.
constexpr const char* kBeach = R"(
tempo 104
meter 4
key f
loop on
track steel 114 84
track marimba 12 70
track panflute 75 78
track guitar 24 64
track bass 33 84
track drums drums 64
pattern A
steel   e5:1/2 g5 c6:1 g5:1/2 e5 d5:1 | c5:1/2 f5 a5:1 c6:1/2 a5 f5:1 | b4:1/2 d5 g5:1 f5:1/2 d5 b4:1 | c5:3 r:1
marimba r:1/2 c4+e4+g4 r c4+e4+g4 r c4+e4+g4 r c4+e4+g4 | r f3+a3+c4 r f3+a3+c4 r f3+a3+c4 r f3+a3+c4 | r g3+b3+d4 r g3+b3+d4 r g3+b3+d4 r g3+b3+d4 | r c4+e4+g4 r c4+e4+g4 r c4+e4+g4 r c4+e4+g4
bass    c2:1 r:1/2 c2 g2:1 e2:1 | f2:1 r:1/2 f2 c3:1 a2:1 | g2:1 r:1/2 g2 d3:1 b2:1 | c2:1 r:1/2 c2 g2:1 c2:1
drums   k:1/2 sh sh cb k sh sh sh
pattern B
steel   a4:1/2 c5 e5:1 c5:1/2 e5 a5:1 | f5:1/2 e5 c5:1 a4:2 | g4:1/2 b4 d5:1 g5:1/2 f5 d5:1 | e5:1 d5:1 b4:2
marimba r:1/2 a3+c4+e4 r a3+c4+e4 r a3+c4+e4 r a3+c4+e4 | r f3+a3+c4 r f3+a3+c4 r f3+a3+c4 r f3+a3+c4 | r g3+b3+d4 r g3+b3+d4 r g3+b3+d4 r g3+b3+d4 | r g3+b3+f4 r g3+b3+f4 r g3+b3+f4 r g3+b3+f4
bass    a1:1 r:1/2 a1 e2:1 c2:1 | f2:1 r:1/2 f2 c3:1 a2:1 | g2:1 r:1/2 g2 d3:1 b2:1 | g2:1 r:1/2 g2 d3:1 b2:1
drums   k:1/2 sh sh cb k sh sh sh
pattern A2 like A
steel   r:4
panflute e5:1/2 g5 c6:1 g5:1/2 e5 d5:1 | c5:1/2 f5 a5:1 c6:1/2 a5 f5:1 | b4:1/2 d5 g5:1 f5:1/2 d5 b4:1 | c5:3 r:1
guitar  r:1/2 e4 g4 c5 r g4 c5 e5 | r f4 a4 c5 r a4 c5 f5 | r d4 g4 b4 r g4 b4 d5 | r e4 g4 c5 r g4 c5 e5
pattern B2 like B
steel   r:4
panflute a4:1/2 c5 e5:1 c5:1/2 e5 a5:1 | f5:1/2 e5 c5:1 a4:2 | g4:1/2 b4 d5:1 g5:1/2 f5 d5:1 | e5:1 d5:1 b4:2
guitar  r:1/2 c4 e4 a4 r e4 a4 c5 | r c4 f4 a4 r f4 a4 c5 | r d4 g4 b4 r g4 b4 d5 | r d4 f4 b4 r f4 b4 d5
pattern C
marimba g4:1/2 a4 g4 e4 c4:1 e4:1 | f4:1/2 g4 f4 d4 b3:2 | e4:1/2 f4 e4 c4 a3:1 c4:1 | d4:3 r:1
steel   c5+e5:2 r:2 | b4+d5:2 r:2 | a4+c5:2 r:2 | b4+d5:2 g4+b4:2
bass    c2:1 r:1/2 c2 g2:1 e2:1 | g1:1 r:1/2 g1 d2:1 b1:1 | a1:1 r:1/2 a1 e2:1 c2:1 | g1:1 r:1/2 g1 d2:1 b1:1
drums   k:1/2 sh cb sh k sh cb sh
pattern C2 like C
marimba g4:1/2 a4 g4 e4 c4:1 e4:1 | f4:1/2 g4 f4 d4 b3:2 | a4:1/2 b4 a4 f4 d4:1 f4:1 | e4:3 r:1
steel   c5+e5:2 r:2 | b4+d5:2 r:2 | a4+d5:2 r:2 | g4+c5:2 r:2
bass    c2:1 r:1/2 c2 g2:1 e2:1 | g1:1 r:1/2 g1 d2:1 b1:1 | d2:1 r:1/2 d2 a2:1 f2:1 | c2:1 r:1/2 c2 g2:1 c2:1
pattern D
bass    c2:1 r:1/2 c2 g2:1 e2:1 | f2:1 r:1/2 f2 c3:1 a2:1 | c2:1 r:1/2 c2 g2:1 e2:1 | g2:1 r:1/2 g2 d3:1 b2:1
drums   k:1/2 sh sh cb k sh tl tm | k sh sh cb k sh sh sh | k:1/2 sh sh cb k sh tl tm | k sh th th tm tm tl tl
guitar  r:1/2 e4+g4 r e4+g4 r e4+g4 r e4+g4 | r f4+a4 r f4+a4 r f4+a4 r f4+a4 | r e4+g4 r e4+g4 r e4+g4 r e4+g4 | r d4+f4 r d4+f4 r d4+f4 r d4+f4
song A B A2 B2 C^5 C2^5 D A B D
)";

// The boss: fast, hammering, with a choir over it. The riff and the brass, the choir's
// cry, a half-time passage of low brass and toms, the riff a step higher, a breakdown of
// strings alone that builds, and a drum roll on the dominant that throws it back.
constexpr const char* kBoss = R"(
tempo 152
meter 4
key c
loop on
track strings 48 92
track guitar 30 70
track brass 61 100
track trombone 57 92
track choir 52 66
track timp 47 96
track drums drums 96
pattern A
strings c4:1/2 c4 c4 c4 eb4 eb4 d4 d4 | c4 c4 c4 c4 g4 g4 f4 f4 | ab3 ab3 ab3 ab3 c4 c4 eb4 eb4 | bb3 bb3 bb3 bb3 d4 d4 f4 f4
guitar  c3+g3:1/2 c3+g3 r c3+g3 r c3+g3 eb3+bb3:1 | c3+g3:1/2 c3+g3 r c3+g3 r c3+g3 f3+c4:1 | ab2+eb3:1/2 ab2+eb3 r ab2+eb3 r ab2+eb3 ab2+eb3:1 | bb2+f3:1/2 bb2+f3 r bb2+f3 r bb2+f3 bb2+f3:1
brass   c5:1! r:1 r:1/2 eb5 d5:1 | c5:1 r:2 g4:1 | ab4:2 c5:1 eb5:1 | d5:2 bb4:2
timp    c2:1 r c2:1/2 c2 g1:1
drums   k:1/2 h s h k k s h
pattern B like A
choir   c5:4 | eb5:4 | c5:4 | d5:4
brass   g5:2 f5:1 eb5:1 | g5:3 c5:1 | ab5:2 g5:1 f5:1 | d5:2 f5:2
drums   c+k:1/2 h s h k k s h | k h s h k k s h
pattern C
trombone c3:2 eb3:1 d3:1 | c3:2 ab2:2 | f3:2 eb3:1 d3:1 | g3:4
choir   c4+eb4+g4:4 | c4+eb4+ab4:4 | c4+f4+ab4:4 | b3+d4+g4:4
strings c3:1 r:1 c3:1 r:1 | ab2:1 r ab2 r | f2:1 r f2 r | g2:1 r g2 r
timp    c2:2 g1:2 | ab1:2 ab1:2 | f1:2 f1:2 | g1:2 g1:1/2 g1 g1 g1
drums   k:1 tl:1/2 tl s:1 tm:1/2 tl
pattern C2 like C
brass   c5:2 eb5:1 d5:1 | c5:2 ab4:2 | f5:2 eb5:1 d5:1 | b4:4
trombone c3:4 | ab2:4 | f2:4 | g2:4
pattern E
strings c4:1/4 c4 c4 c4 c4 c4 c4 c4 eb4 eb4 eb4 eb4 d4 d4 d4 d4 | c4 c4 c4 c4 c4 c4 c4 c4 g4 g4 g4 g4 f4 f4 f4 f4 | ab3 ab3 ab3 ab3 ab3 ab3 ab3 ab3 c4 c4 c4 c4 eb4 eb4 eb4 eb4 | bb3 bb3 bb3 bb3 bb3 bb3 bb3 bb3 d4 d4 d4 d4 f4 f4 f4 f4
drums   h:1/2 h h h h h h h
pattern E2 like E
drums   k:1/2 h s h k h s h | k h s h k h s h | k h s h k h s h | s:1/4 s s s s s s s s s s s s s s s
choir   r:4 | r:4 | c5:4 | d5:4
pattern D
strings g3:1/2 g3 g3 g3 ab3 ab3 ab3 ab3 | g3 g3 g3 g3 b3 b3 b3 b3 | g3 g3 g3 g3 ab3 ab3 ab3 ab3 | b3 b3 b3 b3 d4 d4 f4 f4
brass   g4+b4+d5:1! r:3 | g4+b4+d5:1! r:3 | g4+c5+eb5:1! r:3 | g4+b4+d5+f5:4
timp    g1:1/4 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1
drums   k:1/2 h s h k k s h | k h s h k k s h | k h s h k k s h | s:1/4 s s s s s s s tl tl tl tl tm tm th th
song A A B B C C2 A^2 B^2 E E2 A B C C2 D D
)";

// The summer camp: a guitar and a flute, easy-going. The flute's tune, the clarinet's
// turn, a minor song for nylon guitar and whistle, and a walking bass that leads home.
constexpr const char* kCamp = R"(
tempo 96
meter 4
key f
loop on
track guitar 25 76
track flute 73 80
track clarinet 71 74
track nylon 24 72
track whistle 78 60
track bass 32 78
track drums drums 50
pattern A
guitar  c4:1/2 e4 g4 c5 g4 e4 g4 e4 | a3 c4 e4 a4 e4 c4 e4 c4 | f3 a3 c4 f4 c4 a3 c4 a3 | g3 b3 d4 g4 d4 b3 d4 b3
flute   e5:1.5 d5:0.5 c5:1 e5:1 | c5:2 a4:2 | a4:1 c5:1 f5:1 e5:1 | d5:4
bass    c2:2 g2:2 | a1:2 e2:2 | f1:2 c2:2 | g1:2 d2:2
drums   k:1 h k h
pattern B like A
flute   g5:1.5 f5:0.5 e5:1 g5:1 | e5:2 c5:2 | c5:1 d5:1 e5:1 f5:1 | g5:2 d5:2
pattern A2 like A
flute   r:4
clarinet e4:1.5 d4:0.5 c4:1 e4:1 | c4:2 a3:2 | a3:1 c4:1 f4:1 e4:1 | d4:4
drums   k:1 h:1/2 h k:1 h:1
pattern B2 like B
flute   g4:4 | e4:4 | f4:4 | d4:4
clarinet g4:1.5 f4:0.5 e4:1 g4:1 | e4:2 c4:2 | c4:1 d4:1 e4:1 f4:1 | g4:2 d4:2
drums   k:1 h:1/2 h k:1 h:1
pattern C
nylon   a3:1/2 e4 a4 e4 c5 e4 a4 e4 | f3 c4 f4 c4 a4 c4 f4 c4 | c4 g4 c5 g4 e5 g4 c5 g4 | g3 d4 g4 d4 b4 d4 g4 d4
whistle e5:3 c5:1 | c5:2 a4:2 | g4:1 c5:1 e5:1 g5:1 | d5:4
bass    a1:4 | f1:4 | c2:4 | g1:4
drums   k:2 h:2?
pattern C2 like C
whistle e5:3 a5:1 | f5:2 e5:1 d5:1 | e5:1 d5:1 c5:1 a4:1 | b4:4
pattern D
guitar  c4+e4+g4:1 r:1/2 c4+e4+g4 r:1 c4+e4+g4:1 | a3+c4+e4:1 r:1/2 a3+c4+e4 r:1 a3+c4+e4:1 | d4+f4+a4:1 r:1/2 d4+f4+a4 r:1 d4+f4+a4:1 | g3+b3+d4+f4:1 r:1/2 g3+b3+d4+f4 r:1 g3+b3+d4+f4:1
bass    c2:1 d2 e2 g2 | a1 b1 c2 e2 | d2 e2 f2 a2 | g2 f2 d2 b1
drums   k:1 h:1/2 h k:1 h:1/2 o
song A B A2 B2 C C2 D A2 A B
)";

// The camp after the attack: slow and sad. The oboe's lament, the violins' echo of it, a
// bare passage of piano alone, the cello's verse and a held dominant that returns.
constexpr const char* kCampDestroyed = R"(
tempo 66
meter 4
key d
loop on
track piano 0 64
track oboe 68 80
track violin 40 72
track strings 49 62
track cello 42 66
pattern A
piano   c3:1 g3 eb4 g3 | ab2 eb3 c4 eb3 | eb3 bb3 g4 bb3 | g2 d3 b3 d3
oboe    g4:2 ab4:1 g4:1 | eb4:3 c4:1 | g4:1.5 f4:0.5 eb4:1 bb4:1 | d4:3 r:1
strings c4+eb4+g4:4 | c4+eb4+ab4:4 | bb3+eb4+g4:4 | b3+d4+g4:4
cello   c3:4 | ab2:4 | eb3:4 | g2:4
pattern B
piano   f2:1 c3 ab3 c3 | c3 g3 eb4 g3 | ab2 eb3 c4 eb3 | g2 d3 b3 d3
oboe    c5:2 bb4:1 ab4:1 | g4:3 eb4:1 | c4:1 eb4:1 ab4:1 g4:1 | g4:4
strings f3+ab3+c4:4 | c4+eb4+g4:4 | c4+eb4+ab4:4 | b3+d4+g4:4
cello   f2:4 | c3:4 | ab2:4 | g2:4
pattern A2 like A
oboe    r:4
violin  g5:2 ab5:1 g5:1 | eb5:3 c5:1 | g5:1.5 f5:0.5 eb5:1 bb5:1 | d5:3 r:1
pattern B2 like B
oboe    r:4
cello   c4:2 bb3:1 ab3:1 | g3:3 eb3:1 | c3:1 eb3:1 ab3:1 g3:1 | g3:4
pattern C
piano   c4:1 eb4:1 g4:2 | ab3:1 c4:1 f4:2 | g3:1 c4:1 eb4:2 | g3:1 b3:1 d4:2
pattern C2 like C
piano   c4+eb4:1 eb4:1 g4:2 | ab3+c4:1 c4:1 f4:2 | eb3+g3:1 bb3:1 eb4:2 | d4:1 b3:1 g3:2
cello   c3:4 | f2:4 | eb2:4 | g2:4
pattern D
strings b3+d4+g4:4 | c4+eb4+g4:4 | b3+d4+f4:4 | b3+d4+g4:4
cello   g2:4
oboe    r:4 | r:2 eb4:2 | d4:4 | r:4
song A B C C2 A2 B2 D
)";

// The deeper dungeon: organ and choir, very slow; tolling bells, a low string line, and
// the chords again a half step higher.
constexpr const char* kDungeonB = R"(
tempo 60
meter 4
key bb
loop on
track organ 19 62
track choir 52 70
track bells 14 56
track strings 49 60
track bass 43 74
pattern A
organ   c3+g3:4 | db3+ab3:4 | c3+g3:4 | b2+g3:4
choir   eb4+g4:4 | f4+ab4:4 | eb4+g4:4 | d4+g4:4
bass    c2:4 | db2:4 | c2:4 | g1:4
pattern B like A
bells   c5:2 r:2 | r:4 | g4:2 r:2 | r:4
pattern C
strings c4:3 db4:1 | c4:2 bb3:2 | ab3:3 g3:1 | g3:4
organ   ab2+eb3:4 | bb2+f3:4 | f2+c3:4 | g2+d3:4
bass    ab1:4 | bb1:4 | f1:4 | g1:4
bells   r:4 | r:4 | r:4 | g4:2 r:2
pattern C2 like C
choir   eb4+ab4:4 | f4+bb4:4 | f4+ab4:4 | d4+g4:4
strings c4:3 db4:1 | eb4:2 f4:2 | c4:3 b3:1 | b3:4
song A B C B^1 C2 B
)";

// The final mission: the whole orchestra, driving. The brass's charge, the choir over it,
// the horns taking the tune, a dark passage for trombones and timpani, a chorale, the charge
// a step higher, and a snare roll on the dominant.
constexpr const char* kFinal = R"(
tempo 132
meter 4
key e
loop on
track strings 48 90
track brass 61 100
track horn 60 84
track trombone 57 90
track choir 52 66
track bass 43 86
track timp 47 92
track drums drums 88
pattern A
strings c4:1/2 eb4 g4 eb4 c4 eb4 g4 eb4 | c4 eb4 ab4 eb4 c4 eb4 ab4 eb4 | bb3 eb4 g4 eb4 bb3 eb4 g4 eb4 | bb3 d4 f4 d4 bb3 d4 f4 d4
brass   g4:3 g4:1/2 ab4 | ab4:3 c5:1 | bb4:2 g4:2 | f4:4
horn    eb4:4 | eb4:4 | eb4:4 | d4:4
bass    c2:4 | ab1:4 | eb2:4 | bb1:4
timp    c2:1 r:1/2 c2 c2:1 g1:1
drums   k:1/2 k s:1 k:1/2 k s s
pattern B
strings c4:1/2 eb4 g4 eb4 c4 eb4 g4 eb4 | c4 eb4 ab4 eb4 c4 eb4 ab4 eb4 | bb3 d4 f4 d4 bb3 d4 f4 d4 | b3 d4 g4 d4 b3 d4 g4 d4
brass   c5:3 d5:1/2 eb5 | c5:3 ab4:1 | bb4:2 d5:2 | b4:4
horn    eb4:4 | eb4:4 | d4:4 | d4:4
choir   g4+c5:4 | ab4+c5:4 | f4+bb4:4 | g4+b4:4
bass    c2:4 | ab1:4 | bb1:4 | g1:4
timp    c2:1 r:1/2 c2 c2:1 g1:1
drums   c+k:1/2 k s:1 k:1/2 k s s | k:1/2 k s:1 k:1/2 k s s
pattern A2 like A
brass   eb4+g4:1 r eb4+g4 r | eb4+ab4:1 r eb4+ab4 r | eb4+g4:1 r eb4+g4 r | d4+f4:1 r d4+f4 r
horn    g4:3 g4:1/2 ab4 | ab4:3 c5:1 | bb4:2 g4:2 | f4:4
pattern C
trombone c3:2 r:1 c3:1/2 db3 | c3:2 r:1 bb2:1 | ab2:2 g2:2 | g2:4
strings c3:1/4 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 | c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 c3 | ab2 ab2 ab2 ab2 ab2 ab2 ab2 ab2 ab2 ab2 ab2 ab2 ab2 ab2 ab2 ab2 | g2 g2 g2 g2 g2 g2 g2 g2 g2 g2 g2 g2 g2 g2 g2 g2
timp    c2:1 r:1 c2:1/2 c2 r:1
drums   k:1 tl:1/2 tl k:1 tm:1
pattern C2 like C
horn    eb4:2 f4:2 | g4:3 f4:1 | eb4:2 d4:2 | d4:4
choir   c4+eb4:4 | c4+eb4:4 | c4+eb4:4 | b3+d4:4
pattern E
choir   eb4+g4+bb4:2 d4+f4+bb4:2 | c4+eb4+ab4:2 bb3+d4+f4:2 | eb4+g4+bb4:2 eb4+ab4+c5:2 | d4+f4+bb4:4
brass   eb4+g4:2 d4+f4:2 | c4+eb4:2 bb3+d4:2 | eb4+g4:2 eb4+ab4:2 | d4+f4:4
bass    eb2:2 bb1:2 | ab1:2 bb1:2 | c2:2 ab1:2 | bb1:4
timp    eb2:1 r:3 | r:4 | r:4 | bb1:1/4 bb1 bb1 bb1 bb1 bb1 bb1 bb1 bb1:2
drums   c:4 | r:4 | r:4 | r:4
pattern E2 like E
choir   eb4+g4+bb4:2 f4+ab4+c5:2 | g4+bb4+eb5:2 f4+ab4+d5:2 | eb4+ab4+c5:2 d4+f4+bb4:2 | d4+g4+b4:4
brass   eb4+g4:2 f4+ab4:2 | g4+bb4:2 f4+ab4:2 | eb4+ab4:2 d4+f4:2 | d4+g4:4
bass    eb2:2 ab1:2 | eb2:2 bb1:2 | ab1:2 bb1:2 | g1:4
strings bb4:1/2 eb5 g5 eb5 bb4 eb5 g5 eb5
timp    eb2:1 r:3 | r:4 | r:4 | g1:1/4 g1 g1 g1 g1 g1 g1 g1 g1:2
pattern D
strings g3:1/2 b3 d4 b3 g3 b3 d4 b3 | ab3 c4 eb4 c4 ab3 c4 eb4 c4 | g3 b3 d4 b3 g3 b3 d4 b3 | g3 b3 d4 f4 g4 b4 d5 f5
brass   g4+b4+d5:1! r:3 | ab4+c5+eb5:1! r:3 | g4+b4+d5:1! r:3 | g4+b4+d5+f5:4
bass    g1:4 | ab1:4 | g1:4 | g1:4
timp    g1:1 r g1 r | ab1:1 r ab1 r | g1:1 r g1 r | g1:1/4 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1
drums   k:1/2 s:1/4 s s:1/2 s k s:1/4 s s:1/2 s | k:1/2 s:1/4 s s:1/2 s k s:1/4 s s:1/2 s | k:1/2 s:1/4 s s:1/2 s k s:1/4 s s:1/2 s | s:1/4 s s s s s s s s s s s s s s s
song A B A2 B C C2 E E2 A^2 B^2 A B D
)";

// Danger in the dungeon: tremolo strings and a half step that will not resolve. Then the
// trombones' hits between silences, the figure pushed a half step up, a hush of tremolo
// and ticking, and a climb back.
constexpr const char* kDungeonDanger = R"(
tempo 140
meter 4
key c#
loop on
track trem 44 84
track cello 42 86
track trombone 57 84
track horn 60 76
track timp 47 84
track drums drums 78
pattern A
cello   c3:1/2 c3 g3 c3 ab3 c3 g3 c3 | c3 c3 g3 c3 ab3 c3 g3 c3 | db3 db3 ab3 db3 f3 db3 ab3 db3 | c3 c3 g3 c3 eb3 c3 d3 c3
trem    c4+eb4+g4:4 | c4+eb4+ab4:4 | db4+f4+ab4:4 | c4+eb4+g4:4
trombone c3:2 r:2 | r:4 | db3:2 r:2 | r:2 b2:2
timp    c2:1 r:3
drums   tl:1/2 r tl tl tm r tl tm
pattern B
cello   c3:1/2 c3 g3 c3 ab3 c3 g3 c3 | gb2 gb2 db3 gb2 bb2 gb2 db3 gb2 | ab2 ab2 eb3 ab2 c3 ab2 eb3 ab2 | g2 g2 d3 g2 b2 g2 d3 g2
trem    c4+eb4+g4:4 | db4+gb4+bb4:4 | c4+eb4+ab4:4 | b3+d4+g4:4
trombone c3:4 | gb2:4 | ab2:4 | g2:4
timp    c2:1 r:3
drums   k+tl:1/2 r tl tl tm r tl tm
pattern C
trombone c3+gb3:1! r:3 | r:2 c3+gb3:1! r:1 | db3+g3:1! r:3 | r:2 c3+g3:1/2 c3+g3 c3+g3:1
timp    c2:1 r:3 | r:2 c2:1 r:1 | db2:1 r:3 | r:2 c2:1/2 c2 c2:1
trem    c5:4 | c5:4 | db5:4 | c5:4
drums   r:1/2 h? h? h? r h? h? h?
pattern C2 like C
horn    g4:2 ab4:2 | g4:2 gb4:2 | f4:4 | g4:4
cello   c3:1/2 c3 c3 c3 c3 c3 c3 c3 | c3 c3 c3 c3 c3 c3 c3 c3 | db3 db3 db3 db3 db3 db3 db3 db3 | c3 c3 c3 c3 c3 c3 c3 c3
pattern E
trem    c4+eb4:4 | c4+eb4:4 | db4+e4:4 | c4+eb4:4
drums   h:1/2? h? h? h? h? h? h? h?
cello   c2:4
pattern D
cello   c3:1/2 db3 c3 db3 c3 db3 eb3 db3 | d3 eb3 d3 eb3 d3 eb3 f3 eb3 | e3 f3 e3 f3 e3 f3 g3 f3 | g3 ab3 g3 ab3 g3 f3 eb3 d3
trem    c4+eb4+gb4:4 | d4+f4+ab4:4 | e4+g4+bb4:4 | g3+b3+d4+f4:4
timp    c2:1 r c2 r | d2:1 r d2 r | e2:1 r e2 r | g1:1/4 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1
drums   k+tl:1/2 r tl tl tm r tl tm | k+tl:1/2 r tl tl tm r tl tm | k+tl:1/2 tl tl tl tm tm tl tm | s:1/4 s s s s s s s s s s s s s s s
song A A B C C2 A^1 B^1 E E C2 A B D D
)";

// The intro: a wide, rising opening. The harp and horn, the flute's answer, the flute
// taking the horn's line, an oboe song in the relative minor, and a rising bridge.
constexpr const char* kIntro = R"(
tempo 84
meter 4
key bb
loop on
track strings 49 72
track horn 60 84
track harp 46 70
track flute 73 72
track oboe 68 74
track bass 43 70
track timp 47 62
pattern A
harp    c4:1/2 g4 c5 e5 g5 e5 c5 g4 | e4 b4 e5 g5 b5 g5 e5 b4 | f4 c5 f5 a5 c6 a5 f5 c5 | g4 d5 g5 b5 d6 b5 g5 d5
horn    c4:2 e4:1 g4:1 | g4:3 b3:1 | c4:2 f4:1 a4:1 | g4:4
strings c4+e4+g4:4 | b3+e4+g4:4 | a3+c4+f4:4 | b3+d4+g4:4
bass    c2:4 | e2:4 | f2:4 | g2:4
pattern B
harp    f4:1/2 c5 f5 a5 c6 a5 f5 c5 | e4 c5 e5 g5 c6 g5 e5 c5 | d4 a4 d5 f5 a5 f5 d5 a4 | g4 d5 f5 b5 d6 b5 f5 d5
flute   a5:2 g5:1 f5:1 | e5:2 g5:2 | f5:1 e5:1 d5:1 f5:1 | g5:4
strings a3+c4+f4:4 | g3+c4+e4:4 | a3+d4+f4:4 | b3+d4+f4:4
bass    f2:4 | e2:4 | d2:4 | g2:4
timp    g1:1 r:3 | r:4 | r:4 | g1:1/4 g1 g1 g1 g1 g1 g1 g1 g1:2
pattern A2 like A
horn    e4:4 | e4:4 | f4:4 | d4:4
flute   c5:2 e5:1 g5:1 | g5:3 b4:1 | c5:2 f5:1 a5:1 | g5:4
pattern C
oboe    e5:2 d5:1 c5:1 | b4:2 a4:2 | c5:1 d5:1 e5:1 f5:1 | e5:4
harp    a3:1/2 e4 a4 c5 e5 c5 a4 e4 | g3 d4 g4 b4 d5 b4 g4 d4 | f3 c4 f4 a4 c5 a4 f4 c4 | e3 b3 e4 ab4 b4 ab4 e4 b3
strings a3+c4+e4:4 | g3+b3+d4:4 | f3+a3+c4:4 | e3+ab3+b3:4
bass    a1:4 | g1:4 | f1:4 | e1:4
pattern C2 like C
oboe    a4:2 c5:1 e5:1 | d5:2 c5:1 b4:1 | a4:1 b4:1 c5:1 d5:1 | b4:4
horn    r:4 | r:4 | c4:4 | b3:4
strings a3+c4+e4:4 | f3+a3+d4:4 | d3+f3+a3:4 | g3+b3+d4:4
bass    a1:4 | f1:4 | d2:4 | g1:4
pattern D
strings c4+e4:4 | d4+f4:4 | e4+g4:4 | f4+g4+b4:4
horn    c4:4 | d4:4 | e4:4 | f4:2 g4:2
harp    c4:1/2 e4 g4 c5 e5 g5 c6 g5 | d4 f4 a4 d5 f5 a5 d6 a5 | e4 g4 c5 e5 g5 c6 e6 c6 | g4 b4 d5 f5 g5 b5 d6 f6
bass    c2:4 | d2:4 | e2:4 | g1:4
timp    r:4 | r:4 | c2:1 r:3 | g1:1/4 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1
song A B A2 B C C2 A B D
)";

// A fanfare for a mission done: once through.
constexpr const char* kFanfare = R"(
tempo 120
meter 4
key c
loop off
track trumpet 56 110
track brass 61 98
track timp 47 100
track drums drums 90
pattern A
trumpet g4:1/3 g4 g4 c5:1 e5:1/3 e5 e5 g5:1 | c6:3 r:1
brass   r:2 c4+e4+g4:1 c4+e4+g4:1 | c4+e4+g4+c5:3 r:1
timp    g1:1/3 g1 g1 c2:1 g1:1/3 g1 g1 c2:1 | c2:1/4 c2 c2 c2 c2 c2 c2 c2 c2:1 r:1
drums   r:3 s:1 | c:3 r:1
song A
)";

// The urgent countdown: ticking hats and a pulsing ostinato. The saw lead's warning,
// brass stabs, a bare pulse of pizzicato and ticks, and the ostinato climbing a step at a
// time before it drops back.
constexpr const char* kUrgency = R"(
tempo 160
meter 4
key f#
loop on
track pizz 45 82
track strings 50 80
track lead 81 64
track brass 61 84
track bass 38 80
track drums drums 86
pattern A
pizz    c4:1/2 c5 c4 c5 c4 c5 c4 c5 | c4 c5 c4 c5 c4 c5 c4 c5 | ab3 ab4 ab3 ab4 ab3 ab4 ab3 ab4 | g3 g4 g3 g4 g3 g4 g3 g4
strings c4+eb4+g4:1/2 r:1 c4+eb4+g4:1/2 r:1 c4+eb4+g4:1/2 r:1/2 | c4+eb4+g4:1/2 r:1 c4+eb4+g4:1/2 r:1 c4+eb4+g4:1/2 r:1/2 | c4+eb4+ab4:1/2 r:1 c4+eb4+ab4:1/2 r:1 c4+eb4+ab4:1/2 r:1/2 | b3+d4+g4:1/2 r:1 b3+d4+g4:1/2 r:1 b3+d4+g4:1/2 r:1/2
bass    c2:1/2 c2 c2 c2 c2 c2 c2 c2 | c2 c2 c2 c2 c2 c2 c2 c2 | ab1 ab1 ab1 ab1 ab1 ab1 ab1 ab1 | g1 g1 g1 g1 g1 g1 g1 g1
drums   k:1/2 h h h s h h h
pattern B
pizz    c4:1/2 c5 c4 c5 c4 c5 c4 c5 | c4 c5 c4 c5 c4 c5 c4 c5 | ab3 ab4 ab3 ab4 ab3 ab4 ab3 ab4 | g3 g4 g3 g4 g3 g4 g3 g4
lead    g5:1 f5 eb5 d5 | c5:2 g4:2 | ab4:1 c5 eb5 f5 | d5:2 b4:2
bass    c2:1/2 c2 c2 c2 c2 c2 c2 c2 | c2 c2 c2 c2 c2 c2 c2 c2 | ab1 ab1 ab1 ab1 ab1 ab1 ab1 ab1 | g1 g1 g1 g1 g1 g1 g1 g1
drums   k:1/2 h s h k h s h
pattern C like A
brass   c4+eb4+g4:1/2! r:1 c4+eb4+g4:1/2! r:2 | r:1/2 c4+eb4+g4 r:1 c4+f4+ab4:2 | ab3+c4+eb4:1/2! r:1 ab3+c4+eb4:1/2! r:2 | b3+d4+g4:1/2! r:1 b3+d4+f4:1/2! r:1 b3+d4+f4:1
drums   k:1/2 h s h k k s h
pattern D
pizz    c4:1/2 c5 c4 c5 c4 c5 c4 c5 | c4 c5 c4 c5 c4 c5 c4 c5 | ab3 ab4 ab3 ab4 ab3 ab4 ab3 ab4 | g3 g4 g3 g4 g3 g4 g3 g4
drums   h:1/2 h h h h h h h
pattern E
pizz    c4:1/2 c5 c4 c5 c4 c5 c4 c5 | db4 db5 db4 db5 db4 db5 db4 db5 | d4 d5 d4 d5 d4 d5 d4 d5 | g3 g4 g3 g4 g3 g4 g3 g4
strings c4+eb4+g4:4 | db4+f4+ab4:4 | d4+f4+ab4:4 | b3+d4+f4+g4:4
lead    g5:4 | ab5:4 | ab5:4 | g5:2 b5:2
bass    c2:1/2 c2 c2 c2 c2 c2 c2 c2 | db2 db2 db2 db2 db2 db2 db2 db2 | d2 d2 d2 d2 d2 d2 d2 d2 | g1 g1 g1 g1 g1 g1 g1 g1
drums   k:1/2 h s h k h s h | k h s h k h s h | k h s h k h s h | s:1/4 s s s s s s s s s s s s s s s
song A B A B C C^1 D D B^2 B^3 A C D B C E
)";

// A groove: bass, electric piano and a dry kit, laid back. Vibes over it, a turnaround,
// a muted trumpet's solo and a break for bass and drums.
constexpr const char* kGroove = R"(
tempo 100
meter 4
key a
loop on
track bass 33 96
track epiano 4 72
track vibes 11 72
track trumpet 59 70
track drums drums 84
pattern A
bass    c2:3/4 c2:1/4 r:1/2 c3 bb2 g2 f2 eb2 | f2:3/4 f2:1/4 r:1/2 f3 eb3 c3 a2 c3
epiano  r:1/2 c4+eb4+g4+bb4:1/2 r:1 r:1/2 c4+eb4+g4+bb4:1 r:1/2 | r:1/2 eb4+f4+a4+c5:1/2 r:1 r:1/2 eb4+f4+a4+c5:1 r:1/2
drums   k:1/2 h s h k k s h
pattern B like A
vibes   g4:1/2 bb4 c5:1 eb5:1/2 c5 bb4:1 | a4:1 c5:1/2 a4 g4:2
drums   k:1/2 h s h k k s o
pattern B2 like B
vibes   c5:1/2 eb5 f5:1 g5:1/2 f5 eb5:1 | f5:1 eb5:1/2 c5 c5:2
pattern C
bass    ab1:3/4 ab1:1/4 r:1/2 ab2 gb2 eb2 c2 eb2 | g1:3/4 g1:1/4 r:1/2 g2 f2 d2 b1 d2
epiano  r:1/2 c4+eb4+gb4+bb4:1/2 r:1 r:1/2 c4+eb4+gb4+bb4:1 r:1/2 | r:1/2 b3+d4+f4+a4:1/2 r:1 r:1/2 b3+d4+f4+ab4:1 r:1/2
vibes   eb5:2 c5:1 bb4:1 | b4:2 d5:2
drums   k:1/2 h s h k k s h
pattern D like A
trumpet g4:1/2 r bb4 c5 r:1/2 eb5:1 c5:1/2 | bb4:1/2 c5 a4:1 r:2
pattern D2 like A
trumpet c5:1/2 eb5 f5 g5 bb5:1 g5:1/2 f5 | eb5:1/2 f5 c5:1 r:2
pattern E
bass    c2:3/4 c2:1/4 r:1/2 c3 bb2 g2 f2 eb2 | f2:3/4 f2:1/4 r:1/2 f3 eb3 c3 a2 c3
drums   k:1/2 h s h k k s h | k h s h k s:1/4 s s:1/2 s
song A A B B2 A A B B2 C C D D2 D D2 E E B B2 C C
)";

// The second fanfare: a short "ta-da", once through.
constexpr const char* kFanfare2 = R"(
tempo 112
meter 4
key f
loop off
track trumpet 56 108
track brass 61 96
track timp 47 96
track drums drums 86
pattern A
trumpet c5:1/2 c5 e5 g5 c6:2 | b5:1/2 c6 d6:1 e6:2!
brass   c4+e4+g4:2 c4+f4+a4:2 | g3+b3+d4:2 c4+e4+g4+c5:2
timp    c2:2 f1:2 | g1:2 c2:1/4 c2 c2 c2 c2 c2 c2 c2
drums   c:4 | r:2 c:2
song A
)";

// The death screen: a slow lament. The choir's chords under a piano line, the cello's
// verse, the violins taking the piano's line, and the choir alone.
constexpr const char* kDeath = R"(
tempo 58
meter 4
key g
loop on
track choir 52 72
track strings 49 64
track violin 40 62
track cello 42 68
track piano 0 60
pattern A
choir   c4+eb4+g4:4 | c4+f4+ab4:4 | c4+eb4+g4:4 | b3+d4+g4:4
strings c5:4 | ab4:4 | g4:4 | g4:4
cello   c3:4 | f2:4 | g2:4 | g2:4
piano   g4:2 eb4:2 | ab4:2 f4:2 | eb4:1 d4:1 c4:2 | d4:4
pattern B
cello   c4:2 bb3:1 ab3:1 | g3:2 f3:2 | eb3:1 f3:1 g3:1 ab3:1 | g3:4
strings eb4+g4:4 | d4+f4:4 | c4+eb4:4 | b3+d4:4
piano   c3:4 | bb2:4 | ab2:4 | g2:4
pattern A2 like A
piano   c4:1 eb4:1 g4:2 | c4:1 f4:1 ab4:2 | c4:1 eb4:1 g4:2 | b3:1 d4:1 g4:2
violin  g5:2 eb5:2 | ab5:2 f5:2 | eb5:1 d5:1 c5:2 | d5:4
pattern C
choir   c4+eb4+g4:4 | ab3+c4+f4:4 | bb3+eb4+g4:4 | b3+d4+g4:4
cello   c3:4 | f2:4 | eb2:4 | g2:4
song A B A2 C B A
)";

constexpr Score_Text kScores[] = {
    {"song1.ogg", kTitle},         {"dungeon.ogg", kDungeon},
    {"boot.ogg", kBoot},           {"front.ogg", kFront},
    {"beach.ogg", kBeach},         {"boss.ogg", kBoss},
    {"camp.ogg", kCamp},           {"camp_destroyed.ogg", kCampDestroyed},
    {"intro.ogg", kIntro},         {"groove.ogg", kGroove},
    {"death.ogg", kDeath},         {"urgency.ogg", kUrgency},
    {"fanfare.ogg", kFanfare},     {"fanfare2.ogg", kFanfare2},
    {"dungeonb.ogg", kDungeonB},   {"final_mission.ogg", kFinal},
    {"dungeon_danger.ogg", kDungeonDanger},
};

} // namespace

std::span<const Score_Text> Scores() { return kScores; }

} // namespace music
