#pragma once

// The File menu's file dialogs answered with one path, so that no dialog
// opens in a test.

#include <QString>

class FileMenus;

// Both file questions of menus answer path from now on; suggested, when
// given, gets the path the menu offered.
void answerFileDialogs(FileMenus *menus, const QString &path, QString *suggested = nullptr);
