// What a person perceives of the game, and what his hand does to it: the one header the
// person player's sources include, so that nothing else of the game can reach a choice of his.
//
// He sees the frame as drawn: every picture of the map, its effects and the HUD, where on the
// window it lies, which picture it is and which of its pixels show; the words drawn on the
// screen; the life bar, the pointer's look, the enemy's bar under the pointer and the arrow
// as drawn. He hears the sounds the game asks for. His hand moves the pointer, presses and
// lets go the buttons and the keys, and waits while the game runs on.
//
// Window pixels here are those of a pointer message: x from the left, y from the top, in the
// 1024 by 768 window the game draws for.
#pragma once

#include <string>
#include <vector>

namespace perception {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kTickMs = 5; // the hand's and eye's step: the loop runs this long at a time

enum class Layer { Map, Effect, Hud };

struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // left, top, right, bottom
    int Cx() const { return (x0 + x1) / 2; }
    int Cy() const { return (y0 + y1) / 2; }
};

// A picture of the last frame, in drawing order.
struct Quad {
    int thing = -1;      // the same figure or thing frame after frame (the eye follows it)
    Layer layer = Layer::Map;
    std::string picture; // the picture's sheet as the scene names it ("Data/ep2a/rifle"), or
                         // for the HUD its part ("hud 5")
    Rect box;            // the window rectangle it covers
    int order = 0;       // its place in the frame
};

// Registers what the eye and the hand remember with the fresh start of every test.
void Keep_Fresh();

// Starts and stops watching the frames drawn (from a fresh start); the pointer stands at
// (x, y), where the hand left it.
void Open(int x, int y);
void Close();

// The game's clock, as a person's sense of time (ms).
int Now();
// The number of the last frame seen: it changes when a new frame has been drawn.
unsigned Frame_Number();

// The last frame's pictures.
std::vector<Quad> Quads();
// Whether the window pixel shows the picture (opaque there, over `least` of 255, and not
// covered by a picture drawn over it).
bool Shows(const Quad& q, int x, int y, int least = 128);
// The window pixels (every `step`-th) where the picture shows.
std::vector<std::pair<int, int>> Shown_Pixels(const Quad& q, int step = 4, int least = 128);
// Whether a pixel shows the HUD (a panel, its buttons, the inventory's slots).
bool Hud_At(int x, int y);
// How long the thing has been drawn without a break, in ms (0: not in the last frame).
int Drawn_For(int thing);

// The pointer's look: the cell of the pointer's sheet it shows, -1 when none is drawn (1 and
// 7 the walk look, 2 to 6 and 9 the hands and the sight).
int Pointer_Look();
// The life bar as drawn, as a share of its full length (-1 when the HUD is not drawn).
float Life_Shown();
// Whether the enemy's health bar shows beside the pointer, and its drawn share.
bool Enemy_Bar(float& share);
// The same with the window rectangle of its frame: drawn as wide as the man it belongs to,
// just over his head (under his feet where the HUD would cover it).
bool Enemy_Bar(float& share, Rect& where);
// The yellow arrow as drawn: the middle of its picture (false when it is not drawn).
bool Arrow(int& x, int& y);
// The radar's marks as drawn, in drawing order: the map's markers, then the soldier's own
// (the last one; none when the radar is not drawn). Each is the middle of its picture and
// its colour (the column of its cell in the icons' sheet).
struct Mark {
    int x = 0, y = 0, colour = 0;
};
std::vector<Mark> Radar_Marks();
// The radar's dots as drawn (men and beasts on the map, the soldier's own aside), in drawing
// order: the middle of each and its colour (0..255 a channel): red the enemy, green his own
// side, dark the fallen.
struct Dot {
    int x = 0, y = 0;
    int r = 0, g = 0, b = 0;
};
std::vector<Dot> Radar_Dots();

// The words drawn on the screen (the text slots shown), in the game's own spelling ("^" a
// new line, "_" a space).
std::vector<std::string> Texts();
// The same with where each is written on the window (its first letter's place).
struct Text {
    std::string words;
    int x = 0, y = 0;
};
std::vector<Text> Texts_Placed();
// The sounds asked for since the game began (the sound's file name).
std::vector<std::string> Sounds();

// ---- The hand ----
void Pointer_To(int x, int y);
void Button(bool left, bool down);
void Key(int vk, bool down);
// Runs the game on for ms, a tick at a time; false when the game has ended.
bool Wait(int ms);
// Key codes the hand uses.
int Key_Code(char c); // 'A'..'Z', '0'..'9'
int Key_Space();
int Key_Escape();

} // namespace perception
