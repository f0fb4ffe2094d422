// The tray icon's own picture: a disc, 16 x 16 pixels.
#pragma once

static const char* const kTrayIconXpm[] = {
    "16 16 6 1",        "  c None",         "# c #404040",      "o c #C0C0C0",
    "b c #FFFFFF",      "c c #80C0E0",      "m c #C080E0",      "       ##       ",
    "    ##cccc##    ", "   #bccccccc#   ", "  #bbbccccccm#  ", " #bbbbcccccmmm# ",
    " #bbbboooommmm# ", " cccbo####ommmm ", "#cccco#  #ommmm#", "#cccco#  #ommmm#",
    " cccco####obbmm ", " #cccmoooobbbb# ", " #ccmmmmmmbbbb# ", "  #mmmmmmmbbb#  ",
    "   #mmmmmmmb#   ", "    ##mmmm##    ", "       ##       "};
