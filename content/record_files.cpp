/*
 * Opens the folder that holds a record file as a descriptor and does every later step relative to
 * it. The constructor opens the root prefix (the length comes from Record_Root_Length) by path,
 * following links. It then opens each part below the root with openat and O_NOFOLLOW, so a link in
 * the chain stops the walk. Kind, Names, Create, Rename, Rename_No_Replace and Remove all work
 * through the kept descriptor, which the destructor closes. Anything found where the game expects
 * its own file or folder is reported through told_left_alone, at most once per path while that set
 * holds it.
 */
#include "content/record_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "common/fresh_state.h"
#include "content/save_folder.h"

namespace {

// The paths already named on standard error in this run.
std::set<std::string> told_left_alone;
// Registered with KEEP_FRESH alongside the set itself.
KEEP_FRESH(told_left_alone);

// How many other temporary names are tried past one that is taken.
constexpr int TEMPORARY_STEPS = 99;

// "a/b/c" gives "a/b", "/c" gives "/", and "c" gives "" (the working folder).
std::string Folder_Of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A folder that already ends in '/' (such as "/") gets no second slash, and "" yields the bare
// name.
std::string Joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Inspects the name itself rather than what a link points to. A missing name is none; any other
// stat failure is other, so callers leave it untouched.
record_entry Kind_At(int fd, const char* name) {
    struct stat st {};
    if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? record_entry::none : record_entry::other;
    if (S_ISREG(st.st_mode)) return record_entry::file;
    if (S_ISLNK(st.st_mode)) return record_entry::link;
    if (S_ISDIR(st.st_mode)) return record_entry::folder;
    return record_entry::other;
}

// A name stepped over for the temporary name `name`: "<name>.<n>", n from 1.
bool Stepped_Over_Name(const std::string& entry, const std::string& name) {
    // The suffix must be one to nine digits. With name "a.tmp", "a.tmp.12" matches, while "a.tmp."
    // and "a.tmp.x" do not.
    if (entry.size() <= name.size() + 1 || entry.size() > name.size() + 10) return false;
    if (entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.') return false;
    for (size_t i = name.size() + 1; i < entry.size(); ++i)
        if (entry[i] < '0' || entry[i] > '9') return false;
    // A leading zero is rejected ("a.tmp.012"), because Create's to_string never produces one.
    return entry[name.size() + 1] != '0';
}

} // namespace

void Tell_Left_Alone(const std::string& path, record_entry kind) {
    // insert reports false for a path already in the set, so the message is skipped.
    if (!told_left_alone.insert(path).second) return;
    const char* what = kind == record_entry::link     ? "is a symbolic link"
                       : kind == record_entry::folder ? "is a folder"
                                                      : "is not a regular file";
    std::fprintf(stderr, "%s %s where the game keeps a file or a folder of its own; it is left as it is.\n",
                 path.c_str(), what);
}

std::string Record_Name(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// With save folder "data/save" and "data/save/savefile3.sav", root_length is 9, so the root is
// opened directly and the loop does not run. With no snapshot folder and "scene/episode3/x.tmp",
// the root is "", "." is opened and the walk covers "scene" and "episode3".
Record_Folder::Record_Folder(const std::string& file_path, bool make) : path_(Folder_Of(file_path)) {
    // The root is the folder the records are kept in, reached as the system finds it (a
    // player may keep his data folder on another disk through a link); below it nothing is
    // followed.
    const size_t root_length = Record_Root_Length(path_);
    const std::string root = path_.substr(0, root_length);
    if (make && !root.empty()) {
        std::error_code ec;
        // Errors are ignored here; the open below reports any failure.
        std::filesystem::create_directories(root, ec);
    }
    int fd = ::open(root.empty() ? "." : root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    std::string walked = root;
    size_t at = root_length;
    while (at < path_.size()) {
        size_t end = path_.find('/', at);
        if (end == std::string::npos) end = path_.size();
        const std::string part = path_.substr(at, end - at);
        at = end + 1;
        // Doubled slashes and "." parts are skipped without moving the walk.
        if (part.empty() || part == ".") continue;
        walked = Joined(walked, part);
        if (part == "..") {
            // The game's own names never climb; a path that does is not one of its files.
            stopped_at_ = walked;
            error_ = EINVAL;
            ::close(fd);
            return;
        }
        int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // EEXIST covers a folder made by someone else meanwhile. The reopen keeps O_NOFOLLOW, so a
        // link made in that gap still fails.
        if (next < 0 && errno == ENOENT && make) {
            if (::mkdirat(fd, part.c_str(), 0777) == 0 || errno == EEXIST)
                next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) {
            error_ = errno;
            // Kind_At tells a link apart from other failures, and ELOOP then makes Problem() use
            // its link wording.
            const record_entry kind = Kind_At(fd, part.c_str());
            if (kind == record_entry::link) {
                error_ = ELOOP;
                Tell_Left_Alone(walked, kind);
            }
            stopped_at_ = walked;
            ::close(fd);
            return;
        }
        ::close(fd);
        // The parent is closed only after the child is open, so exactly one descriptor is held at
        // each step.
        fd = next;
    }
    fd_ = fd;
}

Record_Folder::~Record_Folder() {
    if (fd_ >= 0) ::close(fd_);
}

std::string Record_Folder::Problem() const {
    // An empty stopped_at_ means the root itself failed to open.
    if (stopped_at_.empty()) return std::strerror(error_);
    if (error_ == ELOOP) return stopped_at_ + " is a symbolic link, which the game does not follow";
    return stopped_at_ + ": " + std::strerror(error_);
}

std::string Record_Folder::Path_Of(const std::string& name) const { return Joined(path_, name); }

record_entry Record_Folder::Kind(const std::string& name) const {
    if (fd_ < 0) return record_entry::other;
    return Kind_At(fd_, name.c_str());
}

std::vector<std::string> Record_Folder::Names() const {
    std::vector<std::string> names;
    if (fd_ < 0) return names;
    // fdopendir takes over the descriptor and closedir closes it, so a duplicate is used to keep
    // fd_ open. The duplicate shares fd_'s offset, which is why rewinddir is called.
    const int copy = ::dup(fd_);
    if (copy < 0) return names;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    return names;
}

std::FILE* Record_Folder::Create(const std::string& name, std::string& made) {
    if (fd_ < 0) {
        errno = error_;
        return nullptr;
    }
    // Step 0 is the name itself, then "<name>.1" through "<name>.99", giving 100 tries in all.
    for (int step = 0; step <= TEMPORARY_STEPS; ++step) {
        const std::string candidate = step == 0 ? name : name + "." + std::to_string(step);
        const record_entry kind = Kind(candidate);
        // If the unlink fails, the O_EXCL open below gets EEXIST and the loop moves to the next
        // name.
        if (kind == record_entry::file) {
            // What a stopped game left half-written.
            ::unlinkat(fd_, candidate.c_str(), 0);
        } else if (kind != record_entry::none) {
            Tell_Left_Alone(Path_Of(candidate), kind);
            continue;
        }
        const int fd =
            ::openat(fd_, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue; // something came to the name meanwhile
            return nullptr;
        }
        std::FILE* f = ::fdopen(fd, "wb");
        if (!f) {
            // errno is saved because close and unlinkat may overwrite it.
            const int e = errno;
            ::close(fd);
            ::unlinkat(fd_, candidate.c_str(), 0);
            errno = e;
            return nullptr;
        }
        made = candidate;
        return f;
    }
    errno = EEXIST;
    return nullptr;
}

bool Record_Folder::Rename(const std::string& from, const std::string& to) {
    if (fd_ < 0) {
        errno = error_;
        return false;
    }
    return ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
}

bool Record_Folder::Rename_No_Replace(const std::string& from, const std::string& to) {
    if (fd_ < 0) {
        errno = error_;
        return false;
    }
    constexpr unsigned NO_REPLACE = 1; // RENAME_NOREPLACE
    // renameat2 is called through syscall with flag 1. EINVAL or ENOSYS means the exclusive rename
    // is unsupported, so the code falls back.
    if (::syscall(SYS_renameat2, fd_, from.c_str(), fd_, to.c_str(), NO_REPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the exclusive rename: a second name, then the first goes.
    if (::linkat(fd_, from.c_str(), fd_, to.c_str(), 0) == 0) {
        ::unlinkat(fd_, from.c_str(), 0);
        return true;
    }
    // linkat already refuses a taken name with EEXIST. File systems without hard links fall back
    // to checking that nothing stands at `to`, then a plain rename.
    if (errno != EPERM && errno != ENOTSUP) return false;
    if (Kind(to) != record_entry::none) {
        errno = EEXIST;
        return false;
    }
    return Rename(from, to);
}

bool Record_Folder::Remove(const std::string& name) {
    if (fd_ < 0) return false;
    const record_entry kind = Kind(name);
    // Nothing at the name already meets the goal, so it counts as success.
    if (kind == record_entry::none) return true;
    if (kind != record_entry::file) {
        Tell_Left_Alone(Path_Of(name), kind);
        return false;
    }
    // ENOENT means the file vanished after the check, which also leaves no regular file there.
    return ::unlinkat(fd_, name.c_str(), 0) == 0 || errno == ENOENT;
}

void Record_Folder::Remove_Temporaries(const std::string& name) {
    if (fd_ < 0) return;
    Remove(name);
    // The listing is taken once, after the base name is removed, and each matching entry goes
    // through Remove's kind check.
    for (const std::string& entry : Names())
        if (Stepped_Over_Name(entry, name)) Remove(entry);
}

bool Remove_Record_File(const std::string& path) {
    Record_Folder folder(path, false);
    // Unlike Remove, a missing file here returns false.
    if (!folder || folder.Kind(Record_Name(path)) == record_entry::none) return false;
    return folder.Remove(Record_Name(path));
}

void Remove_Record_Temporaries(const std::string& path) {
    Record_Folder folder(path, false);
    if (folder) folder.Remove_Temporaries(Record_Name(path));
}
