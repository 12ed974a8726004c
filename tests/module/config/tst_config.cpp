// The settings popup: its two boxes switch the host's display state, show what the host holds,
// and stay out of reach while the host has no display-status manager.
#include <VarnelConfig.h>

#include <alarmevents/AlarmEventManagerStandin.h>
#include <devices/QSystemStandin.h>
#include <SystemCommon/AlarmEventStatusManager.h>
#include <SystemCommon/QSystem.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using SystemCommon::Standin::AlarmEventManagerStandin;
using SystemCommon::Standin::QSystemStandin;

using VarnelUI::VarnelConfig;

namespace {

const char kRefreshBox[] = "chkStopRefresh";
const char kLinkVideoBox[] = "chkDisableLinkVideo";

QCheckBox *boxNamed(VarnelConfig &popup, const QString &name)
{
    return popup.findChild<QCheckBox *>(name);
}

} // namespace

class tst_Config : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickSwitchesTheHostOnce_data();
    void clickSwitchesTheHostOnce();
    void stateSwitchedElsewhereShowsOnNextOpen_data();
    void stateSwitchedElsewhereShowsOnNextOpen();
    void withoutStatusManagerTheBoxesAreOutOfReach_data();
    void withoutStatusManagerTheBoxesAreOutOfReach();
    void backgroundComesFromTheSettingsSkin_data();
    void backgroundComesFromTheSettingsSkin();

private:
    void InstallHost(bool statusManager);
    // The host's state behind a box.
    bool HostState(const QString &box) const;
    void SetHostState(const QString &box, bool on);

    QSharedPointer<AlarmEventManagerStandin> m_events;
    AlarmEventStatusManager *m_status = nullptr;
    QString m_startFolder = QDir::currentPath();
};

void tst_Config::init()
{
    InstallHost(true);
}

void tst_Config::cleanup()
{
    AlarmEventManagerStandin::Install(nullptr);
    m_events.reset();
    QSystemStandin::SetSkinName(QStringLiteral("White"));
    QDir::setCurrent(m_startFolder);
}

void tst_Config::InstallHost(bool statusManager)
{
    m_status = statusManager ? new AlarmEventStatusManager : nullptr;
    m_events = QSharedPointer<AlarmEventManagerStandin>::create(nullptr, m_status);
    AlarmEventManagerStandin::Install(m_events);
}

bool tst_Config::HostState(const QString &box) const
{
    return box == kRefreshBox ? m_status->IsDisplayRefreshStoped()
                              : m_status->IsLinkVideoDisabled();
}

void tst_Config::SetHostState(const QString &box, bool on)
{
    if (box == kRefreshBox)
        m_status->StopRefreshDisplay(on);
    else
        m_status->DisableLinkVideo(on);
}

void tst_Config::clickSwitchesTheHostOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("startsOn");
    QTest::newRow("stop refresh") << kRefreshBox << "Stop Refresh" << false;
    QTest::newRow("refresh again") << kRefreshBox << "Stop Refresh" << true;
    QTest::newRow("stop link video") << kLinkVideoBox << "Stop link video popup" << false;
    QTest::newRow("link video again") << kLinkVideoBox << "Stop link video popup" << true;
}

void tst_Config::clickSwitchesTheHostOnce()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, startsOn);
    SetHostState(box, startsOn);
    QSignalSpy switches(m_status, &AlarmEventStatusManager::SignalDisplayStoped);
    VarnelConfig popup;
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCheckBox *target = boxNamed(popup, box);
    QVERIFY(target);
    QCOMPARE(target->text(), text);
    QCOMPARE(target->isChecked(), startsOn);

    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QCOMPARE(target->isChecked(), !startsOn);
    QCOMPARE(HostState(box), !startsOn);
    QCOMPARE(switches.count(), box == kRefreshBox ? 1 : 0);
    if (box == kRefreshBox)
        QCOMPARE(switches.first().first().toBool(), !startsOn);
}

void tst_Config::stateSwitchedElsewhereShowsOnNextOpen_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byOtherPopup");
    QTest::newRow("refresh, by the other popup") << kRefreshBox << true;
    QTest::newRow("refresh, by the host") << kRefreshBox << false;
    QTest::newRow("link video, by the other popup") << kLinkVideoBox << true;
    QTest::newRow("link video, by the host") << kLinkVideoBox << false;
}

void tst_Config::stateSwitchedElsewhereShowsOnNextOpen()
{
    QFETCH(QString, box);
    QFETCH(bool, byOtherPopup);
    VarnelConfig listPopup;
    VarnelConfig liveViewPopup;
    if (byOtherPopup)
        boxNamed(listPopup, box)->click();
    else
        SetHostState(box, true);
    QVERIFY(HostState(box));
    QSignalSpy switches(m_status, &AlarmEventStatusManager::SignalDisplayStoped);

    QVERIFY(!boxNamed(liveViewPopup, box)->isChecked());
    liveViewPopup.RefreshState();
    QVERIFY(boxNamed(liveViewPopup, box)->isChecked());
    QVERIFY(HostState(box));
    QCOMPARE(switches.count(), 0);

    SetHostState(box, false);
    listPopup.RefreshState();
    QVERIFY(!boxNamed(listPopup, box)->isChecked());
}

void tst_Config::withoutStatusManagerTheBoxesAreOutOfReach_data()
{
    QTest::addColumn<bool>("eventManager");
    QTest::newRow("no alarm event manager") << false;
    QTest::newRow("alarm event manager without status manager") << true;
}

void tst_Config::withoutStatusManagerTheBoxesAreOutOfReach()
{
    QFETCH(bool, eventManager);
    if (eventManager)
        InstallHost(false);
    else
        AlarmEventManagerStandin::Install(nullptr);
    VarnelConfig popup;
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    for (const char *name : {kRefreshBox, kLinkVideoBox}) {
        QCheckBox *box = boxNamed(popup, name);
        QVERIFY(!box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QVERIFY2(!box->isChecked(), name);
    }

    // The host gains its display-status manager: the next open shows its state.
    InstallHost(true);
    m_status->StopRefreshDisplay(true);
    popup.RefreshState();
    QVERIFY(boxNamed(popup, kRefreshBox)->isEnabled());
    QVERIFY(boxNamed(popup, kRefreshBox)->isChecked());
    QVERIFY(boxNamed(popup, kLinkVideoBox)->isEnabled());
    QVERIFY(!boxNamed(popup, kLinkVideoBox)->isChecked());
}

void tst_Config::backgroundComesFromTheSettingsSkin_data()
{
    QTest::addColumn<QString>("skinName");
    QTest::addColumn<QString>("pictureAt");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("picture of the skin") << "Probe"
                                         << "Skin/Probe/main/maindlg.png" << true;
    QTest::newRow("no picture") << "Probe" << QString() << false;
    QTest::newRow("skin name leaving the skin folder") << "../Probe"
                                                       << "Probe/main/maindlg.png" << false;
}

void tst_Config::backgroundComesFromTheSettingsSkin()
{
    QFETCH(QString, skinName);
    QFETCH(QString, pictureAt);
    QFETCH(bool, drawn);
    QTemporaryDir client;
    QVERIFY(client.isValid());
    QVERIFY(QDir::setCurrent(client.path()));
    QVERIFY(QDir().mkpath(QStringLiteral("Skin")));
    if (!pictureAt.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(pictureAt).path()));
        QImage picture(10, 7, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(pictureAt));
    }
    QSystemStandin::SetSkinName(skinName);
    QCOMPARE(QSystem::GetInstance()->GetSkinName(), skinName);

    VarnelConfig popup;
    QImage painted(popup.size(), QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    popup.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    // The corners lie in the layout's margins, clear of the boxes: only the picture reaches them.
    for (const QPoint corner : {QPoint(1, 1), QPoint(painted.width() - 2, painted.height() - 2)})
        QCOMPARE(painted.pixelColor(corner), drawn ? QColor(Qt::red) : QColor(Qt::transparent));
}

QTEST_MAIN(tst_Config)
#include "tst_config.moc"
