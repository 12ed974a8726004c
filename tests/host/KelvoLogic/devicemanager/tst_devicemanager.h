#pragma once
#include <KelvoLogic/IDeviceManager.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace DeviceManagerTest {

// 2^53 + 1 has no exact double: it survives only when ids are read as integers.
constexpr int64_t kBigId = 9007199254740993;

// Three devices (kBigId online, 7 offline, 8 without channels) and a section of another
// stand-in's that the device manager must pass over.
extern const QByteArray kGoodFixture;

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content);
std::vector<int64_t> AllIds(KelvoLogic::IDeviceManager &manager);

} // namespace DeviceManagerTest

// Loads the good fixture or fails the test.
#define LOAD_GOOD_FIXTURE(manager, dir) \
    do { \
        QString loadError; \
        QVERIFY2((manager) \
                     .LoadFixture(DeviceManagerTest::WriteFile((dir), "good.json", \
                                                               DeviceManagerTest::kGoodFixture), \
                                  &loadError), \
                 qPrintable(loadError)); \
    } while (false)

class tst_DeviceManager : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void loadFixture_data();
    void loadFixture();
    void fixtureRecordsAreReadWhole();
    void unknownIdsLeaveRecordsAlone();
    void lookupsFindOnlyTheirOwnId_data();
    void lookupsFindOnlyTheirOwnId();
    void channelState_data();
    void channelState();
    void deviceObjectChannels_data();
    void deviceObjectChannels();
    void defaultFixtureServesTheShell();

    void accessPairing_data();
    void accessPairing();
    void lentObjectsOutliveDeletionAndReload();
    void concurrentCallsStayConsistent();

    void notifications_data();
    void notifications();
    void notificationsKeepTheirOrder();
    void removeObserverWaitsForRunningCallback();
    void removedObserverMissesTheRoundUnderway();
    void observerMayRemoveItselfInsideCallback();

private:
    QTemporaryDir m_dir;
};
