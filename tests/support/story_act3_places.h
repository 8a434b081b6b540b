// The places and people of act three that its played parts go to, by their objects.
#pragma once

struct Act3_Places {
    // The act-three camp (2/10) and the places around it.
    static constexpr int kHqDoor = 91;                              // the headquarters door (to the commander)
    static constexpr int kCampTentDoor = 92;                        // his tent in this camp
    static constexpr int kRoadwayExit = 17, kHighwayExit = 49;      // the camp's lanes
    static constexpr int kRoadwayToFarms = 26, kRoadwayToCamp = 24; // exits of the roadway (2/4)
    static constexpr int kFarmsToMill = 297, kFarmsToRoadway = 0;   // exits of the farms (2/9)
    static constexpr int kCaptive = 31;                             // the agent under the windmill (3/0)
    static constexpr int kBasementStairs = 30;                      // the barn basement's stairs (3/12)
    static constexpr int kMasts[] = {320, 321, 322};                // the radio masts on the farms
    static constexpr int kAgent = 145, kGateControl = 0;            // on the highway (2/1)
    static constexpr int kControlCommander = 1;                     // in the control room (3/31)
    static constexpr int kGalleryBoss = 32;                         // the boss of the last gallery
    static constexpr int kMenuCredits = 25;                         // the menu's Credits button
};
