/*
 * Both questions get the same callable, which keeps a copy of path but only the address of
 * suggested, so that string must outlive the menu's use.
 */
#include "filedialoganswers.h"

#include "filemenus.h"

void answerFileDialogs(FileMenus *menus, const QString &path, QString *suggested)
{
    const auto answer = [path, suggested](QWidget *, const QString &, const QString &offered,
                                          const QString &) {
        if (suggested)
            *suggested = offered;
        return path;
    };
    menus->askSaveFileName = answer;
    menus->askOpenFileName = answer;
}
