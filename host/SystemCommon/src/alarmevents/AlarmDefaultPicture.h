#pragma once
#include <QPixmap>

// The skin's default alarm thumbnail: "./Skin/<skin version>/VarnelUI/default_ivsPic.png"
// scaled into 112x82 with its aspect ratio kept; null where the file is missing or unreadable.
//
// Runs on any thread. The GUI thread loads the picture of the current skin version on first
// use and keeps it; every later call, on any thread, shares that one pixmap. Off the GUI thread
// nothing is read from disk: a version not loaded yet gives a null pixmap and asks the GUI
// thread to load it, so that later records get it.
QPixmap DefaultAlarmPicture();
