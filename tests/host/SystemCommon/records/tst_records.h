#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace RecordsTest {

// All 256 bytes used, no NUL, no byte equal to its neighbour: a copy or read that stops early
// or runs on shows.
QByteArray fullText();
// Puts raw bytes into szInfo (the rest zeroed), as a host or device may fill it.
void fillInfo(AlarmEvent &event, const QByteArray &bytes);
// The whole 256-byte field.
QByteArray infoField(const AlarmEvent &event);
// Runs work on a thread of its own and waits for it.
void runOnWorker(const std::function<void()> &work);

} // namespace RecordsTest

class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    // First, so that the threads race for the process's first registration.
    void metaTypesRegisteredFromManyThreads();

    void eventDefaults_data();
    void eventDefaults();
    void eventHostStringIsEmptyNotNull();
    void handleInfoDefaults();
    void conditionDefaults();
    void playWindowDefaults_data();
    void playWindowDefaults();

    void fullTextCopiedWhole_data();
    void fullTextCopiedWhole();
    void infoReadBounded_data();
    void infoReadBounded();
    void infoWriterCutsAtCharacter_data();
    void infoWriterCutsAtCharacter();

    void defaultThumbnailScaledIntoBox_data();
    void defaultThumbnailScaledIntoBox();
    void defaultThumbnailLoadedOnceAndShared();
    void defaultThumbnailNullWithoutFile_data();
    void defaultThumbnailNullWithoutFile();
    void defaultThumbnailNeverLoadedOffGuiThread();

    void recordsCrossThreadsInQueuedSignals();

private:
    void writePicture(const QString &skinPath, const QSize &size);

    QTemporaryDir m_clientDir;
    QString m_startDir;
};
