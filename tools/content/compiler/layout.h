// The layout check: what a player sees of each scene in each of the three screen modes
// (1024 x 768, 1280 x 768, 1280 x 800), worked out from the compiled scene and what the
// painters noted of their pictures. A page's pictures must cover the whole view; no two
// painted words (titles, plates) nor words and buttons overlap, and no picture stands on a
// backdrop's title; a button and the tooltip box its hover shows lie inside the view and do
// not cross the edge of the page's board, a tooltip leaves its own button's caption in sight
// and hides no other button wherever the pointer rests on its button; a conversation's speech
// boxes hold their lines; HUD items lie inside their frames; no walk arrival point lies
// under a prop; and nothing a walk scene's story needs (an exit, a person or board a player
// walks up to, what a mission has him destroy, what its description marks) lies under a HUD
// panel where he arrives, nor does the bubble he speaks there find no place round him that
// leaves them and the people in sight, nor does a board's painted words lie under a HUD panel
// where he arrives or stands before a person or board he walks up to, nor does a lamp of an
// underground map stand on the rock round it, nor a tree's crown hide him on a road or path.
// The generator stops on a fault with the scene, the
// object and the reason, as it does on a broken contract.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/view_place.h"
#include "content/painters/picture_facts.h"
#include "content/writers/scene_kit.h"

namespace compiler {

// The screen modes: window size, half-width of the view and the view's height over width.
struct Screen_Mode {
    int width, height;
    float zoom, ratio;
    int mode; // screen_mode 0, 1 or 2
    // The zoom of a walk map's view in this mode (its HUD's panels keep their places).
    float Walk_Zoom() const { return view_place::Walk_Zoom(zoom); }
};
const std::vector<Screen_Mode>& Screen_Modes();

using Facts_Lookup = std::function<const painters::Picture_Facts*(const std::string& image)>;

struct Layout_Fault {
    int episode, scene;
    int object;        // the object at fault, -1 for the scene as a whole
    std::string what;  // the reason, naming the screen mode where it depends on one
    std::string Text() const;
};

// Every layout fault of one compiled scene.
std::vector<Layout_Fault> Layout_Faults(int episode, int scene, const writers::SceneFiles& s,
                                        const Facts_Lookup& facts);

// The faults of the walk HUD's layout (scene 0/3), in each screen mode as the scene loader
// moves its items: an item a level shows that lies on no frame (the main bar, the ammunition
// panel, the inventory's tray), the count of rounds off the ammunition panel, an inventory
// slot outside the tray or no tray drawn, a frame or the quit button out of a walk map's view
// (wider than a page's), the quit button over a slot.
std::vector<Layout_Fault> Hud_Layout_Faults(const std::vector<writers::ObjectRec>& layout);

// The walk HUD's items (the generator's layout) where the scene loader puts them in screen
// mode `mode` (0, 1 or 2): what the checks of the walk scenes take for its panels.
std::vector<writers::ObjectRec> Walk_Hud(int mode);

// A man of the other side who can fire on a walk scene's arrival point in the first second
// and a half: the point lies within his fire's reach of him (box centre to box centre, the
// soldier's box centred on the point), or within the walk he makes up to it in that time,
// and no wall stands on the line between them. Not a fault by itself: whether an arrival may
// lie under a man's gun is the fights' question.
struct Arrival_Fire {
    int episode, scene, point, object;
    float distance, reach;
    bool in_reach; // within his reach as he stands
    std::string Text() const;
};
std::vector<Arrival_Fire> Arrival_Fire_Report(int episode, int scene, const writers::SceneFiles& s);

// Faults known and waiting for another change (the walk scenes and interiors and the HUD
// frames being redrawn): a fault of the scene whose reason contains `topic` does not stop
// the generator. An entry that no longer matches any fault is itself a fault, so the list
// shrinks as the scenes are mended.
struct Pending_Layout {
    int episode, scene;
    const char* topic;
};
const std::vector<Pending_Layout>& Pending_Layout_Faults();
bool Is_Pending(const Layout_Fault& f, const std::vector<Pending_Layout>& pending);

// Checks one scene: false with one line per fault that is not pending. Pending faults that
// were met are added to `met` (indices into `pending`).
bool Check_Layout(int episode, int scene, const writers::SceneFiles& s, const Facts_Lookup& facts,
                  const std::vector<Pending_Layout>& pending, std::vector<bool>& met, std::string& error);

} // namespace compiler
