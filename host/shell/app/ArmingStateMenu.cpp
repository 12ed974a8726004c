#include "ArmingStateMenu.h"

#include <CCurrentStateStandin.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace VarnelHost {

namespace {

struct ArmingFlag
{
    const char *text;
    int flag;
};

const ArmingFlag kFlags[] = {
    {QT_TRANSLATE_NOOP("VarnelHost::ArmingStateMenu", "&Armed"),
     KelvoComponent::CCurrentState::kArming},
    {QT_TRANSLATE_NOOP("VarnelHost::ArmingStateMenu", "&Disarmed"),
     KelvoComponent::CCurrentState::kDisarm},
    {QT_TRANSLATE_NOOP("VarnelHost::ArmingStateMenu", "&Bypassed"),
     KelvoComponent::CCurrentState::kBypass},
    {QT_TRANSLATE_NOOP("VarnelHost::ArmingStateMenu", "&Normal"),
     KelvoComponent::CCurrentState::kNormal},
    {QT_TRANSLATE_NOOP("VarnelHost::ArmingStateMenu", "&Isolated"),
     KelvoComponent::CCurrentState::kIsolate},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("VarnelHost::ArmingStateMenu", text);
}

} // namespace

void AddArmingStateMenu(QMenu *hostMenu)
{
    auto *menu = new QMenu(translated("Arming &State"), hostMenu); // Qt child of the host menu
    const int current = KelvoComponent::CCurrentState::Instance()->GetType();
    for (const ArmingFlag &entry : kFlags) {
        QAction *action = menu->addAction(translated(entry.text));
        action->setCheckable(true);
        action->setChecked((current & entry.flag) != 0);
        action->setData(entry.flag);
    }
    QObject::connect(menu, &QMenu::triggered, menu, [menu] {
        int flags = 0;
        for (const QAction *action : menu->actions()) {
            if (action->isChecked())
                flags |= action->data().toInt();
        }
        KelvoComponent::Standin::CCurrentStateStandin::SetType(flags);
    });
    const QList<QAction *> existing = hostMenu->actions();
    QAction *before = existing.isEmpty() ? nullptr : existing.first();
    hostMenu->insertMenu(before, menu);
    hostMenu->insertSeparator(before);
}

} // namespace VarnelHost
