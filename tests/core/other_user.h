#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace velinor {

// Spare numeric ids, free on a test machine: no account is needed to run as them.
inline constexpr uid_t kPupilA = 42421;
inline constexpr uid_t kPupilB = 42422;
inline constexpr gid_t kClassGroup = 42420;
inline constexpr uid_t kTeacher = 42419;

struct OtherUser {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// Whether the test may act as other users: only the super-user can.
inline bool canActAsOthers() {
    return ::geteuid() == 0;
}

// Starts `body` in a child process that is `user` for real (ids and groups, the way
// setpriv --reuid --regid --groups makes it) when the test runs as root, and the
// test's own user otherwise; the child's exit status is `body`'s result, 99 when the
// ids could not be taken, 98 when `body` threw.
inline pid_t startAs(const OtherUser& user, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (canActAsOthers() && (::setgroups(user.groups.size(), user.groups.data()) != 0 ||
                                 ::setresgid(user.gid, user.gid, user.gid) != 0 ||
                                 ::setresuid(user.uid, user.uid, user.uid) != 0)) {
            ::_exit(99);
        }
        // Nothing may unwind out of the child into the test framework, which would go on
        // running tests in it.
        try {
            ::_exit(body());
        } catch (...) {
            ::_exit(98);
        }
    }
    return child;
}

inline int waitForChild(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int runAs(const OtherUser& user, const std::function<int()>& body) {
    return waitForChild(startAs(user, body));
}

} // namespace velinor
