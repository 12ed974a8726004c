/*
 * Turns every callback of a play control into a line of text, so that a test can compare whole
 * sequences as string lists. The callbacks hand their numbers to Note, which builds and appends
 * the line. Two of them do more: the button callback runs a test's own function, and the drop
 * callback returns an answer the test has set.
 */
#pragma once
#include <SystemCommon/IPlayCtrlListener.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// A play-control listener that writes down every callback as "OnX(arg, ...)" (the user
// pointer of the last one that carries it in lastUser) and answers drops with dropAnswer.
class RecordingListener : public IPlayCtrlListener
{
public:
    QStringList calls;
    void *lastUser = nullptr;
    // Set by OnBtnClick alone, which carries the control instead of a user pointer.
    QWidget *lastPlayCtrl = nullptr;
    QByteArray lastDropData;
    int dropAnswer = 0;
    // Runs inside OnBtnClick, before it returns.
    std::function<void(int wnd, int code)> onButton;

    // The calls of one callback, in order.
    QStringList CallsOf(const QString &name) const
    {
        // The start anchor and the opening bracket make the name match in full: OnClick does not
        // find OnDBClick(2, 10, 12). The name goes into the pattern unescaped, so it must be a
        // plain callback name.
        return calls.filter(QRegularExpression(QLatin1Char('^') + name + QLatin1String("\\(")));
    }

    int OnClick(int wnd, int x, int y, void *user) override
    {
        return Note("OnClick", {wnd, x, y}, user);
    }
    int OnDBClick(int wnd, int x, int y, void *user) override
    {
        return Note("OnDBClick", {wnd, x, y}, user);
    }
    int OnRClick(int wnd, int x, int y, void *user) override
    {
        return Note("OnRClick", {wnd, x, y}, user);
    }
    int OnMouseSelected(int wnd, int l, int t, int r, int b, void *user) override
    {
        return Note("OnMouseSelected", {wnd, l, t, r, b}, user);
    }
    int OnBtnClick(int wnd, int code, QWidget *playCtrl) override
    {
        lastPlayCtrl = playCtrl;
        Note("OnBtnClick", {wnd, code});
        // The line is already in calls when the function runs. Calling an empty std::function
        // would throw, hence the check.
        if (onButton)
            onButton(wnd, code);
        return 0;
    }
    int OnRealStreamResult(int wnd, int error, void *user) override
    {
        return Note("OnRealStreamResult", {wnd, error}, user);
    }
    int OnAcceptDropEvent(const QByteArray *data, intptr_t kind) override
    {
        // The bytes are copied, so the test can read them after the drag's data is gone. A null
        // pointer leaves an empty array.
        lastDropData = data ? *data : QByteArray();
        Note("OnAcceptDropEvent", {int(kind)});
        return dropAnswer;
    }
    int OnWndSwitched(int from, int to, void *user) override
    {
        return Note("OnWndSwitched", {from, to}, user);
    }
    int OnMouseMove(int wnd, int l, int t, int r, int b, void *user) override
    {
        return Note("OnMouseMove", {wnd, l, t, r, b}, user);
    }
    int OnMousePressed(int wnd, int x, int y, void *user) override
    {
        return Note("OnMousePressed", {wnd, x, y}, user);
    }
    int OnMouseReleased(int wnd, int x, int y, void *user) override
    {
        return Note("OnMouseReleased", {wnd, x, y}, user);
    }

private:
    int Note(const char *name, std::initializer_list<int> args, void *user)
    {
        lastUser = user;
        return Note(name, args);
    }
    // Used directly by the callbacks without a user pointer, which therefore leave lastUser as the
    // previous callback set it.
    int Note(const char *name, std::initializer_list<int> args)
    {
        QStringList texts;
        for (int arg : args)
            texts << QString::number(arg);
        calls << QString::fromLatin1(name) + QLatin1Char('(') + texts.join(QLatin1String(", "))
                     + QLatin1Char(')');
        return 0;
    }
};
