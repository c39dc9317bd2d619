#pragma once
// The texts and order of the menu bar (one table, both languages), the command bar and the
// command hints.

#include <vector>

enum class MenuEntryKind {
    Popup,     // opens a top-level menu or a submenu; closed by End
    End,
    Item,      // a command (on the menu bar itself when outside every Popup)
    Separator,
};

struct MenuEntry {
    MenuEntryKind kind;
    int command;          // Item only
    const char* english;  // Popup and Item
    const char* russian;
};

const std::vector<MenuEntry>& MenuTable();

// The command bar from left to right: a button (command > 0) or a spacer of `spacer` pixels.
struct CommandBarItem {
    int command;
    int spacer;
};
const std::vector<CommandBarItem>& CommandBarLayout();

// The hint shown for a command (tooltip), or nullptr when it has none. The same in both
// languages.
const char* CommandHint(int command);

