/*
 * Looks up painters by name in a fixed table and runs the chosen one to paint an image file. Each
 * entry pairs a name, a paint function and a help description, and the table is const, built once,
 * and listed in the order the section comments group it. Paint_Art is the entry point: it reads
 * the `painter` argument, finds the entry, makes the image's folder under the root, then calls the
 * painter with an Arg_Reader built over the arguments and the caller's error string. A message
 * left in that string by the painter counts as failure even when the painter returns true.
 * Painter_Names and Painter_List_Text render the table in its own order, for error messages and
 * for help text.
 */
#include "content/painters/registry.h"

#include "content/painters/cut_art.h"
#include "content/painters/ep2a_art.h"
#include "content/painters/ep2b_art.h"
#include "content/painters/ep3a_art.h"
#include "content/painters/ep3b_art.h"
#include "content/painters/furniture_art.h"
#include "content/painters/gallery_art.h"
#include "content/painters/page_art.h"
#include "content/painters/shop_art.h"
#include "content/painters/story_art.h"
#include "content/writers/art.h"

namespace painters {

namespace {

// clang-format off
const std::vector<Painter_Entry> kPainters = {
    // ---- Pages and the camp's screens ----
    {"backdrop", Backdrop, "a whole-view page backdrop that covers the widest view: `theme=` dusk, menu (the main menu's night sky over the dusk, two views tall), sky, night, camp, camp_dusk, camp_night, sea, coast, field (`course=` range or assault: a pistol range or an assault course at its far end), dark, death, paper, map (a field map on the briefing table), tent, board (a slate for written pages on a plank wall; `wall=tent` a record board of baize on a tent's canvas by lamplight, the soldier's photograph, dog tags and ribbons pinned down its margin, `ruled=1` ruled for a tally), camp_fire (the camp burning; `sky=0` its sky left clear) or velvet (`colour=` red, steel or olive); `title=` words painted on it, `night=1` a night veil, `sharp=1` painted at twice the size, `edge=left` a page sliding in from the right: a twentieth more on its left for its paper rim and its shadow"},
    {"button", Button, "a button with its caption (`text= w= h= colour=`; `choice=1`: a lamp lit with a tick when selected; `tip=left|right`: the hover tooltip's side, the caption painted on the other with a sign `icon=go|skip|back|fight` on that side): animations 0 rest, 1 lit, 2 selected, 3 pressed"},
    {"plate", Plate, "a plate of words (`text= w= h= size= look=paper|dark|bare colour=`, bare words soft-edged for a plain slot; `gauge=P`: the words in the left P percent, a groove for a bar in the rest; `posts=P`: a signboard, the lower P percent its two posts)"},
    {"figure", Figure, "a small soldier's sheet for pages (`anims= colour= size=`): every animation steps through two cells"},
    {"vehicle", Vehicle, "a small side-on vehicle for pages (`colour= anims=`), every animation its two moving cells"},
    {"lamp", Lamp, "a lamp's glow (`anims=`): animation 0 dark, 1 lit, the others flickering; `look=hanging` a shaded lamp on its cord (`drop=` 1 to 4 its cell as many times as tall as wide, the cord running from its top), `look=wall` a lamp on its wall bracket seen from above, `look=lantern` a storm lantern on the same bracket, both soft-edged for a plain animated slot"},
    {"switch", Switch, "a wall switch: animation 0 off, 1 on"},
    {"digits", Digits, "the numbers 0 to 15 in gold, animation k the number k (`prefix=` words before it)"},
    {"icon", Icon, "a round icon with its glyph (`glyph= colour=`), animations 0 to 3"},
    {"logo", Logo, "the game's title in gold (`text=`), glowing more in each of its four cells; `unlit=1` not there until it lights (animation 0 empty, the glow cycle ending lit)"},
    {"hole", Hole, "a bullet hole: animation 0 none, 1 the hole"},
    {"branch", Branch, "a branch reaching in from the edge of a page"},
    {"leaf", Leaf, "a falling leaf"},
    {"portrait", Portrait, "a conversation face: `hat=` helmet, cap, beret, peaked, bandana, tricorn, chef, bowler, fedora, glengarry, bush, pilot, nurse or none; `hair=` short, curly, long, bun, bald, crop or none; `hair_colour= skin= eyes= colour= hat_colour= build= mood= female=1`; `face=` and `dress=` lists of marks such as moustache, beard, glasses, eyepatch, scar, cigar or stripes, medals, tie, apron, labcoat; `kind=dog`; `view=back` the player seen over his shoulder; `night=1`; `room=<theme>` the person standing in a whole-view room; `target=1` a gallery figure on its board; `frame=medallion` the bust in a round brass frame (a speaker shown away from the foot of the view); animations 0 silent, 1 talking"},
    {"room", Room_Art, "a room or place behind a conversation, 1024 x 640: `theme=` hq, drill, cards, store, mess, workshop, kennel, range, office, chart, ward, deck, quarterdeck (the battleship's stern by night, a hatch lit from the decks below), pen, bunker, hq_victory (the headquarters tent decked out for the victory), hq_return (the tent patched after the raid) or hq_farm (a farmhouse kitchen made headquarters); `night=1`, `dark=1`"},
    {"banner", Banner, "a captured enemy banner on its crossbar (`colour=` the cloth)"},
    {"seal", Seal, "a red wax seal, animation 1 with its shine"},
    {"star", Star, "a popping star (`anims=` a sheet of that many popping animations)"},
    {"bar", Bar, "a gauge bar (`anims=` a sheet): gold, animation 14 green and 15 red"},
    {"card", Card, "the card table's sheet, the back and the faces (animations 0 to 13); `collect=` 1 to 36 a collectible card instead"},
    {"piece", Camp_Piece, "a piece of the tent's furniture (`piece=` sock, lantern, doll, books, magazines, ashtray, rug, chair, diary, golf, painting, piggy, bible, flag, bedpan, bogroll, plate, teacup, hamlet, snuff, plane, poster, medal_box, cot, clipboard, album, hatch or drip; `size=`): animation 1 its lit or second look; several names separated by commas make a sheet of still pieces"},
    {"tent_room", Tent_Room, "the tent from inside: animation 0 by day, 1 by night"},
    {"medals", Medals, "the medal box's sheet"},
    {"album", Album, "a card album (`album=` 1 to 3): animations 2 to 13 the album's cards"},
    {"tunnel_map", Tunnel_Map, "the tunnels from the camp to the places they lead to, named (`network=` 1 to 3)"},
    // ---- The story, death and intro pages ----
    {"story_panorama", Story_Panorama, "a panorama of the front at dawn, `w` pixels wide (512 to 4096) and 320 high; `time=dusk` under a red evening sky with the guns flashing, `night=1` darkened"},
    {"story_credits", Story_Credits, "a credits card filling the view: the `title=` in gold and the `text=` lines ('^' a new line, '_' a blank) on velvet; a line \"Role:Name\" sets the role in small gold letters over the name"},
    {"story_alarm", Story_Alarm, "a rotating alarm light on its bracket: animation 0 dark, 1 flashing red, 2 glowing steadily"},
    {"story_lock", Story_Lock, "a padlock on a chained gate: animation 0 locked, 1 the bolt-cutter biting, 2 the shackle sprung open"},
    {"story_warship", Story_Warship, "a warship of the enemy's fleet burning and sinking, `tilt` degrees (-30 to 30) down by the bow or stern; `fire=0` under way instead; `light=` the light it is seen in; soft-edged, for plain slots"},
    {"page_figure", Page_Figure, "people seen from the side at page size, one animation per pose: `side=` friend, mate, enemy, officer, sarge, nun, sailor or scarecrow; `poses=` a comma list of stand, attention, walk, march, run, salute, cheer, wave, point, watch, whistle, crouch, scavenge, kneel, aim, fire, pushup, hurt, hands_up, sit, sleep, back, carry, topple, lie or rise (\"walk:back\" facing the other way); `facing=left`; `size=` the cell's height; `count=` 2 to 5 a file side by side; `light=` the time of day they stand in (as `cut_land`'s); soft-edged, for the plain animated slot kind 2"},
    {"page_prop", Page_Prop, "a thing on a page, `look=` cloud (as the sky of its `time=` has them, `night=1` a storm's by night), troopship (animation 1 rolling), supplies, helmet, clock, fan, beam, grave, masts, waves, crates, radar, gate, bunker, crosses, post or signpost (`text=` on its arrow); `light=` or `night=1` the light it is seen in; soft-edged, for plain slots"},
    // ---- The cut-scenes' layers ----
    {"cut_sky", Cut_Sky, "the whole-view sky, plain: `time=` day, morning, afternoon, dawn, dusk, night, overcast, storm (`night=1` by night, lightning in it) or smoke, with the sun, moon, stars and clouds of that time; `sun=` where the sun stands (0 to 100 across); `clouds=` how many clouds (0 to 16)"},
    {"cut_land", Cut_Land, "the whole-view land below the horizon, soft-edged for the plain slot kind 0: `land=` sea, beach, harbour, road, woods, camp, drill (the training ground), village, manor (the enemy's headquarters at the end of a village street, its windows lit by night), farms, orchard, front, trench, hills, depot or range; `light=` the time of day it lies in (as the sky's times), `night=1` by moonlight; `sky=` a time whose sky is painted behind it, plain"},
    {"cut_vehicle", Cut_Vehicle, "a vehicle from the side, two cells moving: `kind=` lorry, jeep, tank, plane, boat, sub, tractor or bike; `colour=` olive, grey, sand, red or blue; `flip=1` facing left; `side=enemy` the enemy's mark in place of our roundel; `light=` or `night=1` its light; `anims=` copies of the two cells (the sub's animation 0 four cells of spray); soft-edged, for the plain animated slot kind 2"},
    {"cut_figure", Cut_Figure, "a figure sheet, soft-edged for the plain animated slot kind 2, `kind=` pigeon or gull (animation 0 flying right, 1 left), squad (three soldiers marching), sailor (0 climbing out of a hatch, 1 waving), bubble (2 popping up), crate (tumbling, painted large), target (a duck target swinging), smoke (a rising column) or fire (flames flickering over their glow, never dimmed); `light=` or `night=1` the light they are in"},
    {"cut_fore", Cut_Fore, "a whole-view foreground strip along the bottom, soft-edged for the plain slot kind 0: `kind=` grass, reeds, hedge, sandbags, rocks, wire or booth (the shooting booth's counter, side curtains and awning edge); `light=` or `night=1` its light"},
    // ---- The shooting gallery and its finale ----
    {"gal_deck", Gal_Deck, "the battleship's deck behind the targets, a whole view: `view=` guns, bridge or boats"},
    {"gal_trench", Gal_Trench, "the trenches behind the targets: `light=` day or dusk, `battery=1` the guns firing"},
    {"gal_airship_view", Gal_Airship_View, "the airship's hull behind the targets: `view=` hull, fins, gondola or engines"},
    {"gal_woods", Gal_Woods, "the woods behind the targets: `light=` morning, noon or evening, `trap=` left, centre or right"},
    {"gal_sky", Gal_Sky, "the finale's sky: `light=` day, sunset or dusk, `ground=` none, fields or hills"},
    {"gal_cover", Gal_Cover, "a cover strip the targets pop up behind: `kind=` rail, bulwark, sandbags, enemy_bags, hull or hedge"},
    {"gal_target", Gal_Target, "a pop-up target's sheet: animations 0 up, 1 aiming, 2 shot down, 3 hit, 4 firing, 5 going down; `runner=1` the running figure"},
    {"gal_prop", Gal_Prop, "a prop the player may shoot: `kind=` crate, sturdy, bottles or lamp"},
    {"gal_cannon", Gal_Cannon, "a cannon firing its ball"},
    {"gal_ball", Gal_Ball, "a cannon ball in flight"},
    {"gal_gondola", Gal_Gondola, "the airship's engine gondola, the boss of the last round; soft-edged for the plain animated slot kind 2"},
    {"gal_pigeon", Gal_Pigeon, "a clay pigeon flying and bursting"},
    {"gal_blast", Gal_Blast, "animation 0 a blast that swells and dies into smoke, 1 a flickering fire; soft-edged for the plain animated slot kind 2"},
    {"gal_airship", Gal_Airship, "the enemy's airship: animation 0 whole, 1 bursting into flames and breaking apart; soft-edged for the plain animated slot kind 2"},
    {"gal_faller", Gal_Faller, "a man seen from above as he falls"},
    {"gal_debris", Gal_Debris, "a piece of wreckage tumbling: `piece=` girder, propeller, rag or crate"},
    {"gal_plane", Gal_Plane, "the aeroplane that comes for the player: animation 0 its pilot alone, 1 the player aboard waving"},
    {"gal_fortress", Gal_Fortress, "the enemy's fortress on its crag: animation 0 standing, 1 on fire"},
    {"gal_effects", Gal_Effects, "the gallery's effects sheet: animation 12 a shot's dust puff, 54 a crate's splinters, the others sparks"},
    {"gal_place", Gal_Place, "a place the player comes back from, behind the statistics page's figures: `place=` beach, farms, village, garden, cave, straw, lab or fortress; `night=1`"},
    // ---- The trading post and the card table ----
    {"goods", Shop_Goods, "the shop's display board (`size=`): animation k shows goods picture k, 0 and 20 the empty board"},
    {"shop_row", Shop_Row, "a row of the shop's list (`w= h=`): animation 0 lit, 1 dimmed (sold out or not offered), 2 at rest, 3 lit while dimmed"},
    {"shop_banner", Shop_Banner, "the shop's mode banner: `texts=` its captions, separated by commas (at most 8)"},
    {"message", Shop_Message, "the shop's message box (`anims=`): `m<k>=` a note with that text as animation k, `b<k>=` a button at rest, `lit<k>=` a lit button; the others plain notes"},
    {"shop_part", Shop_Part, "a part of the shop's scroll bar: `part=` up, down, thumb, track, marker or coin"},
    {"shop_room", Shop_Room, "the room behind the shop's or the card table's screen: `room=` shop, armourer (its workshop where arms are upgraded) or cards"},
    {"dealer", Shop_Dealer, "the card table's dealer: `coat=` steel or red"},
    // ---- Walk scenes: the act-2 country ----
    {"ep2a_house", Ep2a_House, "a cottage roof from above: `colour=` red, brown, grey or blue tiles"},
    {"ep2a_barn", Ep2a_Barn, "a barn roof from above: boards, a ridge, a loft hatch"},
    {"ep2a_haystack", Ep2a_Haystack, "a round haystack"},
    {"ep2a_field_gun", Ep2a_Field_Gun, "a field gun in its pit, still"},
    {"ep2a_gun_pit", Ep2a_Gun_Pit, "the enemy's field gun in a sandbag ring: animation 0 standing, 1 and 2 wrecked and smouldering"},
    {"ep2a_crow", Ep2a_Crow, "a crow: animation 0 sitting and pecking, 1 shot down, 2 flapping off"},
    {"ep2a_steeple", Ep2a_Steeple, "a church tower from above: a slate spire with a cross"},
    {"ep2a_well", Ep2a_Well, "a stone well with its winch"},
    {"ep2a_grave", Ep2a_Grave, "a grave in a churchyard: a grassed mound under its headstone"},
    {"ep2a_boat", Ep2a_Boat, "a rowing boat moored along the quay"},
    {"ep2b_truck", Ep2b_Truck, "the escorted lorry from above: animation 0 standing, 1 driving, 2 burnt out"},
    {"ep2b_radar", Ep2b_Radar, "a radio mast on its pad: animation 0 standing, 1 hit, 2 wrecked"},
    {"ep2b_cow", Ep2b_Cow, "a cow: animation 0 grazing, 1 startled, 2 down"},
    {"ep2b_crow", Ep2b_Crow, "a crow on the ground: animation 0 pecking, 1 shot"},
    {"ep2b_gate", Ep2b_Gate, "the fortress gate from above: iron bars between two stone posts, lit by a lamp"},
    {"ep2b_powder", Ep2b_Powder, "a powder keg: animation 0 standing, 1 rocked by a hit, 2 burst"},
    {"ep2b_windmill", Ep2b_Windmill, "a windmill from above, its sails turning"},
    // ---- Walk scenes: the coast, the fortress and the missile complex ----
    {"ep3a_kit", Ep3a_Kit, "the coast's switched things, a sheet of four looks (`look=` antenna, door, gun, rubble, boat, tree, chest, stores or lantern): 0 as it stands, 1 changed (open, lit, swung), 2 wrecked, 3 a second change"},
    {"ep3b_machine", Ep3b_Machine, "the armoured boss of the submarine pen part by part (`look=` silo, silo_wreck, gun, front_gun, cover, cover_wreck, launcher, core or flash; `anims=`): animation 1 of a part its burning wreck"},
    {"ep3b_prop", Ep3b_Prop, "the late coast's, the fortress's and the missile complex's props, one look per animation (`look=` lever, console, missile (a silo with its missile), great_missile, rocket (a missile on its trailer), board (a launch board), plane, fighter, truck, crate, barrel, boat, emplacement, blast_door, cell_door, hatch, deck_hatch, radar, table, prisoner, gangway, pump or tank; `anims=`): shut/open, off/on, whole/hit/wrecked"},
    {"furniture", Furniture, "a piece of the furniture of the underground places and the ship, seen from above, its picture sized to the piece: `look=` sacks, flour, millstone, bunk, stove, table_chairs, desk, radio, workbench, explosives, plunger, cask, reading_table, globe, rug, stairs, ladder, pillar, shells, lockers, bollard, ventilator, lifebuoy, a timber post holding up a floor (post), a junction box on a wall (fusebox), a rifle rack on a wall (rifle_rack), an opened crate of rifles (rifle_crate), or a way up out of a cellar or bunker, each 3 by 5: stairs_mill (timber steps and a handrail up into the day), stairs_timber (the same under a dark roof), stairs_brick, stairs_beach (concrete steps up into the day, sand blown in), stairs_bunker (the same with a handrail), stairs_steel (chequered plate), stairs_cask (stone steps beside a cask slide) or ramp (a trolley ramp with plank runways); `top=`, `right=`, `bottom=`, `left=` the share in per cent of the picture left clear along that side, the furniture drawn in the rest"},
};
// clang-format on

bool Dirs_For(const std::string& root, const std::string& image) {
    // rfind takes the last slash, so everything before it is the folder and the file name after it
    // is dropped; for "pages/menu/bg.png" the folder is "pages/menu".
    const size_t slash = image.rfind('/');
    // The `||` short-circuits: an image with no slash sits directly in root, so nothing is made
    // and the result is true without calling Make_Dirs, and root itself is not created here.
    // Otherwise root "out" with image "pages/menu/bg.png" asks Make_Dirs for "out/pages/menu", and
    // a leading slash as in "/bg.png" gives substr(0, 0), an empty folder, so the path asked for
    // is "out/".
    return slash == std::string::npos || writers::Make_Dirs(root + "/" + image.substr(0, slash));
}

} // namespace

// Hands out the table itself by reference, in declaration order; since kPainters is a const
// namespace-scope object, the reference and pointers into it stay valid for the rest of the
// program.
const std::vector<Painter_Entry>& Painter_Registry() { return kPainters; }

// Linear search over the table, with no index kept, so the cost grows with the number of entries;
// if two entries shared a name, the earlier one would always be returned.
const Painter_Entry* Find_Painter(const std::string& name) {
    // Comparing the std::string with the entry's name compares the characters exactly, so the
    // match is case-sensitive and "Button" does not find "button".
    for (const Painter_Entry& p : kPainters)
        if (name == p.name) return &p;
    // Returned for any name not in the table, including the empty name Paint_Art uses when no
    // `painter` argument was given.
    return nullptr;
}

// Builds the comma-separated list of every painter name in table order, such as "backdrop, button,
// plate, ...", used in the unknown-painter message.
std::string Painter_Names() {
    // Starts empty; its emptiness is what marks the first name in the loop below.
    std::string s;
    // The separator is left off while s is still empty, so the list has no leading ", ". Wrapping
    // p.name in std::string is needed because the conditional yields a const char*, and adding two
    // character pointers would not compile; the std::string turns the sum into concatenation.
    for (const Painter_Entry& p : kPainters) s += (s.empty() ? "" : ", ") + std::string(p.name);
    // Returned by value; with an empty table the result would be an empty string.
    return s;
}

// Renders the whole table as a Markdown bullet list, one line per painter: the name in backticks,
// a colon, then the description copied unchanged, so the backticked argument names inside it also
// show as code spans.
std::string Painter_List_Text() {
    // Accumulates the lines in table order, so the help text follows the grouping of the table.
    std::string s;
    // The leading string literal plus std::string(p.name) makes the whole chain std::string
    // concatenation; "- `" + p.name without the wrapper would be pointer arithmetic. For the entry
    // "switch" the line reads "- `switch`: a wall switch: animation 0 off, 1 on" followed by a
    // newline.
    for (const Painter_Entry& p : kPainters) s += "- `" + std::string(p.name) + "`: " + p.description + "\n";
    // Every line, the last included, ends in "\n", so the text can be appended to other output
    // without adding a newline first.
    return s;
}

// Returns true only when the painter is found, its folder is made, and the painter returns true
// without leaving a message in error. On every false return, error holds a message for the caller;
// on true, error is left empty.
bool Paint_Art(const std::string& root, const std::string& image, const Art_Args& args, std::string& error) {
    // The painter is chosen by the `painter` key of the same argument map the painter itself reads
    // its options from.
    auto it = args.find("painter");
    // A missing key becomes the empty name, which no entry has, so it falls through to the
    // unknown-painter message with '' quoted.
    const std::string name = it == args.end() ? "" : it->second;
    // The pointer points into the const table, so it needs no freeing and stays valid after this
    // call returns.
    const Painter_Entry* p = Find_Painter(name);
    // Checked before any folder is made, so a misspelt painter name leaves nothing behind on disk.
    if (p == nullptr) {
        // Lists every known name so the caller can see what to type; the bad name is quoted as
        // given, empty quotes when the argument was missing.
        error = "unknown painter '" + name + "' (painters: " + Painter_Names() + ")";
        // Returns before the reader is built, so the error set here is not cleared by the step
        // below.
        return false;
    }
    // The folder has to exist before the painter runs, because the painter writes the image file
    // under root itself; if making it fails, the painter is never called.
    if (!Dirs_For(root, image)) {
        // Names the image path as given, relative to root, not the folder that failed.
        error = "cannot make the folder of " + image;
        // No painter has run yet, so a failure here means nothing was written for this image.
        return false;
    }
    // The reader is built over the same argument map, `painter` key included, and is given the
    // caller's error string, so the painter reports its problems into that string.
    Arg_Reader r{args, error};
    // Cleared after the checks above and just before painting, so any text the caller passed in is
    // dropped; without this, stale text from an earlier call would be taken below as this
    // painter's failure and turn a good paint into false.
    error.clear();
    // The painter gets root and image separately and works out the full file path itself; its bool
    // says whether it managed to write the image.
    const bool ok = p->paint(root, image, r);
    // Any message left by the painter wins over its return value: a painter that returns true but
    // has reported, say, a bad argument still makes this call fail, and its own wording is kept
    // instead of the generic text below.
    if (!error.empty()) return false;
    // Reached only when the painter returned false without saying why, so the caller still gets a
    // message naming the image.
    if (!ok) error = "could not write " + image;
    // Here error is empty exactly when ok is true, so callers may test either one.
    return ok;
}

} // namespace painters
