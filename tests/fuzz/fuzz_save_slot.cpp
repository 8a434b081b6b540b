// Save slots: the first byte picks the peek of the service records page (odd) or the full
// load that starts a saved game (even); the rest is the slot file. A file the reader takes
// must save again as the game writes it, and that file must read back: whatever the reader
// lets into the game can be kept.
#include "fuzz_support.h"

#include <cstdlib>

#include "content/save_slots.h"
#include "content/texture_list.h"
#include "main/startup.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        Allocate_Records();
        ready = true;
    }
    if (size == 0) return 0;
    const bool peek = (data[0] & 1) != 0;
    file_check_id = data[0] >> 1; // an entry of the records page, or none
    hud_name_id = data[0] % 16;   // a slot number, or none
    const std::string base = Fuzz_File(data + 1, size - 1, ".sav");
    if (LoadLevel(Make_sString(base.c_str()), peek)) {
        static const bool noted = (Fuzz_Remove_At_Exit(base + "_again.sav"), true);
        (void)noted;
        const sString again = Make_sString((base + "_again").c_str());
        if (!SaveLevel(again) || !LoadLevel(again, true)) std::abort();
    }
    return 0;
}
