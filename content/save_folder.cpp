#include "content/save_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/fresh_state.h"
#include "content/config.h"
#include "content/save_slots.h"

namespace fs = std::filesystem;

namespace {

// Beside the content: the slots and the settings in data/save, the snapshots in the working
// folder's scene/ (an empty folder is the working folder).
std::string save_folder = "data/save";
std::string snapshot_folder;
// The settings file's path in the save folder, which CFG_PATH names once the folder moves.
std::string cfg_path;
KEEP_FRESH(save_folder, snapshot_folder, cfg_path);

// The longest folder the game's names fit after: file names are 256-byte strings, and the
// longest name the game makes in the folder is a snapshot's half-written file,
// "/scene/episode3/scene37.tmp.part".
constexpr size_t MAX_FOLDER_LENGTH = 200;

// The save folder's list of the old folders whose records have been copied, one a line.
constexpr const char* COPIED_LIST = "records_copied_from";

// The home folder: HOME, else the user's account.
std::string Home_Folder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return "";
}

// The files of the save folder an earlier version kept beside the content.
std::vector<std::string> Record_Names() {
    std::vector<std::string> names{"varnoth.cfg"};
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
        names.push_back("savefile" + std::to_string(slot) + ".sav");
        names.push_back("savefile" + std::to_string(slot) + ".sav.damaged");
    }
    return names;
}

std::vector<std::string> Copied_Folders() {
    std::vector<std::string> folders;
    std::ifstream in(fs::path(save_folder) / COPIED_LIST);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) folders.push_back(line);
    return folders;
}

// Copies `from` to `to` through a temporary file beside it, so that a copy cut short never
// stands as a record.
bool Copy_Record(const fs::path& from, const fs::path& to, std::string& why) {
    const fs::path tmp = to.string() + ".tmp";
    std::error_code ec;
    fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(tmp, to, ec);
    if (ec) {
        why = ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace

const std::string& Save_Folder() { return save_folder; }

void Snapshot_Path(char (&out)[256], int e, int s) {
    if (snapshot_folder.empty())
        std::snprintf(out, sizeof out, "scene/episode%i/scene%i.tmp", e, s);
    else
        std::snprintf(out, sizeof out, "%s/scene/episode%i/scene%i.tmp", snapshot_folder.c_str(), e, s);
}

std::string Player_Data_Folder() {
    // A relative XDG_DATA_HOME is not valid and is passed over, as an empty one is.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return (fs::path(data) / "varnoth").lexically_normal().string();
    const std::string home = Home_Folder();
    if (home.empty()) return "";
    return (fs::path(home) / ".local/share/varnoth").lexically_normal().string();
}

bool Use_Save_Folder(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) {
        std::fprintf(stderr, "The folder for the game's records is not named.\n");
        return false;
    }
    if (path.size() > MAX_FOLDER_LENGTH) {
        std::fprintf(stderr, "The folder for the game's records, %s, has a path longer than %zu characters.\n",
                     folder.c_str(), MAX_FOLDER_LENGTH);
        return false;
    }
    // The folder is the player's own: made private when the game makes it.
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "The folder for the game's records, %s, could not be made: %s.\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    if (!fs::is_directory(path, ec)) {
        std::fprintf(stderr, "The folder for the game's records, %s, is not a folder.\n", path.c_str());
        return false;
    }
    save_folder = path;
    snapshot_folder = path;
    cfg_path = path + "/varnoth.cfg";
    CFG_PATH = cfg_path.c_str();
    return true;
}

void Copy_Old_Records(const std::string& old_folder) {
    std::error_code ec;
    const fs::path old = fs::canonical(old_folder, ec);
    if (ec || !fs::is_directory(old, ec)) return;
    const fs::path now = fs::canonical(save_folder, ec);
    if (ec || now == old) return;
    for (const std::string& taken : Copied_Folders())
        if (taken == old.string()) return;

    std::string copied, kept, failed;
    auto add = [](std::string& list, const std::string& name) { list += (list.empty() ? "" : ", ") + name; };
    for (const std::string& name : Record_Names()) {
        // Only a regular file is a record; a link or anything else in its place is left.
        const fs::path from = old / name;
        if (!fs::is_regular_file(fs::symlink_status(from, ec))) continue;
        const fs::path to = now / name;
        if (fs::exists(fs::symlink_status(to, ec))) {
            add(kept, name);
            continue;
        }
        std::string why;
        if (Copy_Record(from, to, why))
            add(copied, name);
        else
            add(failed, name + " (" + why + ")");
    }
    if (copied.empty() && kept.empty() && failed.empty()) return;
    if (!copied.empty())
        std::fprintf(stderr, "Your records were copied from %s to %s: %s. The old files are left as they were.\n",
                     old.c_str(), now.c_str(), copied.c_str());
    if (!kept.empty())
        std::fprintf(stderr, "%s already holds %s; the old files of those names are left in %s, not copied.\n",
                     now.c_str(), kept.c_str(), old.c_str());
    if (!failed.empty()) {
        // Tried again at the next start.
        std::fprintf(stderr, "These records could not be copied from %s to %s: %s.\n", old.c_str(), now.c_str(),
                     failed.c_str());
        return;
    }
    std::ofstream list(now / COPIED_LIST, std::ios::app);
    list << old.string() << '\n';
    if (!list.flush())
        std::fprintf(stderr, "The list of the folders whose records were copied, %s, could not be written.\n",
                     (now / COPIED_LIST).c_str());
}
