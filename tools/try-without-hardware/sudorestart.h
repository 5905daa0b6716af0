#pragma once

#include <QString>

// Where the system keeps user namespaces from ordinary users, root makes the
// emulated port instead: the launcher starts again through sudo, keeping the
// user's display and session, and the tool still runs as the user
// (InvokingUser).
//
// Says why in one line on stderr, then replaces this process with sudo
// running it again with the same arguments. refused is what the system
// refused. Returns only when sudo cannot be started, with the reason.
QString restartThroughSudo(const QString &refused, char *argv[]);
