// The test's own watch on the game while a person plays (support/person.h): a check run after
// every pass of the loop his waits run. It is for the test's set-up and checks only; the
// person's sources never include it.
#pragma once

#include <functional>
#include <utility>

namespace pass_watch {

inline std::function<void()> after_pass;

// Watches while it lives.
class Scoped {
public:
    explicit Scoped(std::function<void()> check) { after_pass = std::move(check); }
    ~Scoped() { after_pass = nullptr; }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
};

} // namespace pass_watch
