#pragma once

#include <QString>

// A user namespace that maps only this process's own uid and gid, with a
// mount namespace of its own: where an ordinary user may mount file systems
// that nothing outside the process sees.
//
// The process keeps the capabilities to mount there until it starts another
// program, which then runs as the same user with no capabilities at all.
// Some systems refuse such namespaces to ordinary users (the sysctls
// user.max_user_namespaces=0 or kernel.apparmor_restrict_unprivileged_userns=1,
// or a seccomp filter); both calls then say why.
class UserNamespace
{
public:
    // Moves this process into a new user namespace and mount namespace. Call
    // it before any thread starts. Returns false, with the reason in *whyNot,
    // when the system refuses, which may leave the process in a user
    // namespace where it cannot mount.
    static bool enter(QString *whyNot);

    // Whether enter() would succeed and mounting would then work, tried in a
    // child process so that this one stays as it is. Call it before any
    // thread starts.
    static bool allowsMounting(QString *whyNot);
};
