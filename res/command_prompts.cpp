// Prompts and tooltips of the commands: the status bar shows the text before the newline, the
// button's tooltip is the text after it. The spaces are part of the texts.

#include "platform/afx/resources/resources.h"
#include "platform/afx/resources/standard_strings.h"
#include "res/resource.h"

namespace {

// Each entry holds both texts in one string, so the newline must stay even where the halves are
// equal. ID_FILE_CLOSE, for example, gives the prompt "Close the active document" and the tooltip
// "Close". Where an entry is written as several literals, the compiler joins them with nothing in
// between: the line break in the source is not a separator, only the \n is. In ID_FILE_SAVE that
// \n stands near the end, just before "Save". Every button id in res/toolbar.cpp has an entry
// here, and a new button needs one to have a prompt and a tooltip.
constexpr platform::StringResource kCommandPrompts[] = {
    {ID_OPEN_LIFE, "Open Conway's Game of Life \nOpen Conway's Game of Life"},
    {ID_OPEN_SORT, "Open Sorting \nOpen Sorting"},
    {ID_RANDOM_INIT, "Random initialization\nRandom initialization"},
    {ID_START, "Start calculation\nStart calculation"},
    {ID_SPEED_UP, "Speed up the calculation\nSpeed up the calculation"},
    {ID_SLOW_DOWN, "Slow down the calculation\nSlow down the calculation"},
    {ID_CELL_COLOR, "Change color of cell\nChange color of cell"},
    {ID_SHOW_GRID, "Show/Hide Grid\n Show/Hide Grid"},
    {ID_CLEAR_ALL, "Clear all cells\n clear all cells"},
    {ID_STOP, "Stop Calculation\nStop Calculation"},
    {ID_FILE_NEW, "Create a new document\nCreate a new document"},
    {ID_FILE_OPEN,
     "Open an existing document with suffix *.sor(Sort)  or *.lif(Conway's Game of Life)\n"
     "Open an existing document with suffix *.sor(Sort)  or *.lif(Conway's Game of Life)"},
    {ID_FILE_CLOSE, "Close the active document\nClose"},
    {ID_FILE_SAVE,
     "Save the active document(Save information of color,speed,values of array to file with suffix "
     "*.sor (Sort) *.lif(Conway's Game of Life) \nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
    {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
    {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
    {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    {AFX_ID_PREVIEW_CLOSE, "Close print preview mode\nCancel Preview"},
};

// The table is constexpr and so is initialized at compile time, which makes it ready whenever the
// lambda runs, whatever the order in which the program's static objects are constructed.
const platform::ResourceRegistration registration([] {
  platform::RegisterStrings(kCommandPrompts);
  // The recent-file commands share one text, so they are registered by walking the id range, which
  // relies on the ids being consecutive. The bound is inclusive, or the sixteenth file would have
  // no prompt. The text has no newline and therefore no tooltip half.
  for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE16; ++id) platform::RegisterString(id, "Open this document");
});

}  // namespace
