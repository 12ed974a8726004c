// The host's record player over the local recording files.
#include <recordfile/RecordFile.h>

#include <SystemCommon/QAlarmEventPlayer.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both the pictures' times and the alarm times in the rows are counted from this value, so a row's
// offset can be compared directly with a picture's offset.
constexpr qint64 kStartMs = 1767080000000;

// frames pictures at rate a second from kStartMs.
QString writeRecording(const QTemporaryDir &dir, int frames, int rate)
{
    // The file lives in the caller's dir, which QTemporaryDir deletes on destruction. The tests
    // declare dir before the player, so the player is destroyed first.
    const QString path = dir.filePath(QStringLiteral("rec.vrec"));
    Rkm::Standin::RecordFileWriter writer;
    QImage picture(32, 18, QImage::Format_RGB32);
    if (!writer.Open(path, picture.size(), rate))
        qFatal("cannot write %s", qPrintable(path));
    for (int i = 0; i < frames; ++i) {
        picture.fill(QColor::fromHsv(i * 30 % 360, 200, 200));
        // Multiplying before dividing keeps the fraction: at 4 a second picture 1 is at 1000 / 4 =
        // 250 ms, where 1 / 4 * 1000 would give 0.
        writer.WriteImage(kStartMs + i * 1000 / rate, picture);
    }
    return path;
}

} // namespace

class tst_HostPlayer : public QObject
{
    Q_OBJECT

private slots:
    void startsAtTheAlarmWhenTheRecordingSpansIt_data();
    void startsAtTheAlarmWhenTheRecordingSpansIt();
    void saysSoForAFileThatIsNoRecording();
    void playsToTheEndAndStops();
};

void tst_HostPlayer::startsAtTheAlarmWhenTheRecordingSpansIt_data()
{
    QTest::addColumn<QDateTime>("alarm");
    QTest::addColumn<int>("shownFrame"); // the index of the first picture shown
    // With 8 pictures at 4 a second, picture 4 has the time 4 * 1000 / 4 = 1000 ms, exactly the
    // alarm's.
    QTest::newRow("inside") << QDateTime::fromMSecsSinceEpoch(kStartMs + 1000) << 4;
    QTest::newRow("before the start") << QDateTime::fromMSecsSinceEpoch(kStartMs - 60000) << 0;
    // The last picture is at 7 * 1000 / 4 = 1750 ms, so this alarm lies outside the recording and
    // play starts at picture 0, not at the nearest one.
    QTest::newRow("after the end") << QDateTime::fromMSecsSinceEpoch(kStartMs + 60000) << 0;
    QTest::newRow("no time") << QDateTime() << 0;
}

void tst_HostPlayer::startsAtTheAlarmWhenTheRecordingSpansIt()
{
    QFETCH(QDateTime, alarm);
    QFETCH(int, shownFrame);
    QTemporaryDir dir;
    QAlarmEventPlayer player;
    QCOMPARE(player.InitConfig("1$1$0$1", writeRecording(dir, 8, 4), alarm, "Gate / 08:30", 0,
                               Rkm::RealStream_StreamType_Main),
             0);
    QCOMPARE(player.GetTitle(), QStringLiteral("Gate / 08:30"));
    QCOMPARE(player.FrameCount(), 8);
    // CurrentFrame counts from 1 while shownFrame is an index, so the row with index 4 expects 5.
    QCOMPARE(player.CurrentFrame(), shownFrame + 1); // the first picture is shown at once
    player.show();
    QVERIFY(!player.IsPlaying()); // play mode 0 waits for the operator
}

void tst_HostPlayer::saysSoForAFileThatIsNoRecording()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.vrec"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a recording");
    file.close();
    QAlarmEventPlayer player;
    QCOMPARE(player.InitConfig("1$1$0$1", path, QDateTime(), "notes", 1,
                               Rkm::RealStream_StreamType_Main),
             -1);
    QVERIFY(!player.ErrorText().isEmpty());
    player.show();
    QVERIFY(!player.IsPlaying());
    // The same player is asked again after a failure, this time for a path where no file exists,
    // and must again answer -1.
    QCOMPARE(player.InitConfig("1$1$0$1", dir.filePath("missing.vrec"), QDateTime(), "gone", 1,
                               Rkm::RealStream_StreamType_Main),
             -1);
}

void tst_HostPlayer::playsToTheEndAndStops()
{
    QTemporaryDir dir;
    QAlarmEventPlayer player;
    // Six pictures 20 ms apart end at 100 ms, far within the 3000 ms waited for below.
    QCOMPARE(player.InitConfig("1$1$0$1", writeRecording(dir, 6, 50), QDateTime(), "short", 1,
                               Rkm::RealStream_StreamType_Main),
             0);
    player.show();
    // Play mode 1 needs no operator: the player is already playing once it is shown.
    QVERIFY(player.IsPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.IsPlaying(), 3000);
    // The count stays at the last picture after the stop and does not go back to the start.
    QCOMPARE(player.CurrentFrame(), player.FrameCount());
    QVERIFY(player.ErrorText().isEmpty());
}

QTEST_MAIN(tst_HostPlayer)
#include "tst_hostplayer.moc"
