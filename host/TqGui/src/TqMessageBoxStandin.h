#pragma once
#include <TqGui/TqGuiGlobal.h>

#include <QString>
#include <QVector>

namespace TqGUI::Standin {

// What the stand-in's message boxes have shown, and how they are answered, for the shell and the
// tests. GUI thread only.
class TQGUI_EXPORT MessageBoxes
{
public:
    struct Shown
    {
        QString title;
        QString text;
    };

    // Every box shown so far, oldest first.
    static QVector<Shown> ShownBoxes();
    static void ClearShown();
    // On: each box still opens its modal loop, and answers itself with its first button as soon
    // as that loop runs (tests that need no one at the keyboard). Off by default.
    static void SetAnswerAtOnce(bool on);
};

} // namespace TqGUI::Standin
