// The two control schemes of the player's soldier and their line walks over the collision
// grid. The mouse code calls exactly one scheme per tick, after it has worked out what lies
// under the pointer.
#pragma once

// Mouse and keyboard: W, A, S, D walk relative to the pointer, Space fires, a click fires
// or throws. f_rate1 is the main tick's step, passed on to the shot.
void Run_Keyboard(int f_rate1);
// Mouse only: a click walks to the pointer or attacks what is under it.
void Run_Mouse(int f_rate1);
// What a Mouse Only click on unit `target` does from where the soldier stands: strike it with
// the knife (at arm's length), walk up to it and strike (a few steps off), fire at it (within
// the reach of the weapon in hand, or throw the grenade in hand), fill the empty weapon in
// hand, or nothing (beyond).
enum class Click_Kind { Nothing, Strike, Walk_Up, Fire, Reload };
Click_Kind Mouse_Click_On(int target);
// The pointer rests on the remains of what the soldier was shooting at (a target or a man
// that fell to his fire): a Mouse Only click there is used up, no walk order.
bool Pointer_On_Fallen_Target();
// Within this of the soldier a click on a target walks him up to it rather than firing.
constexpr float WALK_UP_REACH = 0.3f;
// Within this he strikes it where he stands.
constexpr float STRIKE_REACH = 0.15f;
// A grenade in hand is thrown at a target beyond this.
constexpr float THROW_REACH = 0.17f;
// Walks unit k toward the last free cell on the straight line to (x2, y2); false when no
// free cell lies on it.
bool Get_Nearest_Tile(int k, float x2, float y2);
// True when the first 0.1 world units of the line toward (x2, y2) cross no solid cell.
bool Get_Next_Tile(int k, float x2, float y2);
// Marks the target under the pointer (stored_target) as the flashing target once the last
// flash step has passed; the previous one gets its full alpha back.
void Target_Flash();
