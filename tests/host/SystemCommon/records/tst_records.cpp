/*
 * Checks the alarm records shared with the host: their default values, the 256-byte szInfo text
 * field, and their copying, by hand and through Qt's meta types. The helpers in RecordsTest fill
 * and read that field as raw bytes and run work on a second thread. The tests run in a folder of
 * their own, entered in initTestCase and left in cleanupTestCase, and the skin version is put back
 * after each one. Queued signals and copies by type name work only after
 * RegisterAlarmEventMetaTypes has been called.
 */
#include "tst_records.h"

#include <SystemCommon/AlarmEventMetaTypes.h>
#include <SystemCommon/AlarmInfoText.h>
#include <SystemCommon/PlayWndInfo.h>
#include <TqSkinStandin.h>

#include <QDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

using namespace RecordsTest;

namespace RecordsTest {

// Fills the field to its last byte: the letters A to Z repeat and end with V at index 255. There
// is no NUL anywhere, which is the hardest case for code that treats the field as a C string.
QByteArray fullText()
{
    QByteArray text(256, Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('A' + i % 26);
    return text;
}

// Writes raw bytes and adds no terminator: 256 bytes or more leave the field without a NUL, while
// shorter input is followed by zeros from the memset.
void fillInfo(AlarmEvent &event, const QByteArray &bytes)
{
    std::memset(event.szInfo, 0, sizeof event.szInfo);
    std::memcpy(event.szInfo, bytes.constData(), static_cast<size_t>(qMin(bytes.size(), 256)));
}

// Returns all 256 bytes, including NULs and whatever follows them, where AlarmInfoBytes stops at
// the first NUL.
QByteArray infoField(const AlarmEvent &event)
{
    return QByteArray(event.szInfo, sizeof event.szInfo);
}

// Blocks until the work is done, so the work may use the caller's locals by reference and the
// thread has finished before it is deleted. The caller's event loop does not run meanwhile, so
// events queued for its thread wait until later.
void runOnWorker(const std::function<void()> &work)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    worker->wait();
}

} // namespace RecordsTest

namespace {

enum class CopyKind { Construct, Assign, MoveConstruct, MoveAssign, MetaType };

// A copy made the way the given kind makes it; MetaType copies through the registered name, as a
// queued connection does.
template <class Record>
Record copied(const Record &source, CopyKind kind, const char *metaTypeName)
{
    switch (kind) {
    case CopyKind::Construct: return Record(source);
    case CopyKind::Assign: {
        Record target;
        target = source;
        return target;
    }
    // Moves from a local copy, because the source is const and must stay intact for the caller.
    case CopyKind::MoveConstruct: {
        Record moving(source);
        Record target(std::move(moving));
        return target;
    }
    case CopyKind::MoveAssign: {
        Record moving(source);
        Record target;
        target = std::move(moving);
        return target;
    }
    case CopyKind::MetaType: {
        // The name must already be registered, or no type is found for it.
        const int type = QMetaType::type(metaTypeName);
        void *copy = QMetaType::create(type, &source);
        // Copied out first, since destroy ends the life of the object that create made.
        const Record target = *static_cast<const Record *>(copy);
        QMetaType::destroy(type, copy);
        return target;
    }
    }
    // Reached only by a value that is not one of the enumerators.
    return Record();
}

} // namespace

// Lets CopyKind serve as a test data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(CopyKind)

// Carries the records by the signatures the module's queued connections use.
class RecordSender : public QObject
{
    Q_OBJECT
signals:
    // A queued connection looks argument types up by their spelling in the signature, so
    // AlarmEvent_t cannot be swapped for AlarmEvent here, even where both name the same type.
    void SignalEvent(const AlarmEvent_t &event);
    void SignalInfo(const AlarmEventHandleInfo_t &info);
    void SignalInfoList(const QList<AlarmEventHandleInfo_t> &list);
};

// Keeps the last value of each kind for the test to inspect. Each slot stores its value before it
// counts the arrival, so a count seen by the test means the data is already there.
class RecordReceiver : public QObject
{
    Q_OBJECT
public:
    int arrivals = 0;
    QThread *arrivalThread = nullptr;
    AlarmEvent event;
    AlarmEventHandleInfo info;
    QList<AlarmEventHandleInfo_t> list;

public slots:
    void OnEvent(const AlarmEvent_t &e)
    {
        event = e;
        arrived();
    }
    void OnInfo(const AlarmEventHandleInfo_t &i)
    {
        info = i;
        arrived();
    }
    void OnInfoList(const QList<AlarmEventHandleInfo_t> &l)
    {
        list = l;
        arrived();
    }

private:
    // Notes the thread the slot ran on, which shows whether delivery really moved to the
    // receiver's thread.
    void arrived()
    {
        ++arrivals;
        arrivalThread = QThread::currentThread();
    }
};

void tst_Records::initTestCase()
{
    // The default picture is found relative to the client's folder: give the test one of its
    // own so that every skin version and picture here is the test's.
    QVERIFY(m_clientDir.isValid());
    // Saved before the change, because cleanupTestCase needs the old folder to return to.
    m_startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_clientDir.path()));
}

// Runs after each test, failed ones included, so a skin chosen by one test does not reach the
// next.
void tst_Records::cleanup()
{
    TqGUI::Standin::SetSkinVersion(QStringLiteral("White"));
}

void tst_Records::cleanupTestCase()
{
    QDir::setCurrent(m_startDir);
}

void tst_Records::eventDefaults_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    // The rows carry values read from a default event beside the expected ones, so the test body
    // has just one comparison and each field fails under its own name.
    const AlarmEvent event;
    QTest::newRow("alarm type") << event.iAlarmType << -1;
    QTest::newRow("host 12") << event.iHost12 << -1;
    QTest::newRow("host 16") << event.iHost16 << -1;
    QTest::newRow("host 20") << event.iHost20 << 0;
    QTest::newRow("host 24") << event.iHost24 << -1;
    QTest::newRow("action") << event.iAction << -1;
    QTest::newRow("host 64") << event.iHost64 << -1;
    QTest::newRow("event id") << event.iEventId << 0;
    QTest::newRow("time") << int(event.tAlarmTime) << 0;
    QTest::newRow("skip flag") << int(event.bSkipAcs) << 0;
    QTest::newRow("valid flag") << int(event.bValid) << 0;
}

void tst_Records::eventDefaults()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

void tst_Records::eventHostStringIsEmptyNotNull()
{
    const AlarmEvent event;
    // QString tells an empty string from a null one. The host string must be empty yet not null,
    // while the strings checked after it must be null.
    QVERIFY(event.strHost48.isEmpty());
    QVERIFY(!event.strHost48.isNull());
    QVERIFY(event.strSourceKey.isNull());
    QVERIFY(event.strHost72.isNull());
    QVERIFY(!event.dtAlarmTime.isValid());
    QCOMPARE(infoField(event), QByteArray(256, '\0'));
}

void tst_Records::handleInfoDefaults()
{
    const AlarmEventHandleInfo info;
    QCOMPARE(info.iHandleState, 16);
    // Fields inherited from the event must keep the event's own defaults, even though the derived
    // record adds others.
    QCOMPARE(info.iAlarmType, -1);
    QVERIFY(!info.bChecked);
    QVERIFY(!info.bPicLoaded);
    QVERIFY(!info.bHost420);
    QVERIFY(!info.strHost48.isNull());
    QVERIFY(!info.dtHandleTime.isValid());
    QCOMPARE(infoField(info), QByteArray(256, '\0'));
}

void tst_Records::conditionDefaults()
{
    const AlarmQueryCondition condition;
    QVERIFY(condition.strDevices.empty());
    QVERIFY(condition.strAlarmTypes.empty());
    QCOMPARE(condition.tStart, int64_t(0));
    // Both ends of the time range start at 0, while the number fields checked below start at -1.
    QCOMPARE(condition.tEnd, int64_t(0));
    QCOMPARE(condition.iChannel, -1);
    QCOMPARE(condition.iHost120, -1);
    QCOMPARE(condition.iHost124, -1);
}

// The host reads these by position, so they are checked by position rather than by name.
void tst_Records::playWindowDefaults_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("type");
    // A double holds every expected value exactly, -273 and the 64-bit -1 included, so one column
    // serves four field types.
    QTest::addColumn<double>("expected");
    QTest::newRow("host 32") << 32 << "int32" << -1.0;
    QTest::newRow("stream type") << 48 << "int32" << 0.0;
    QTest::newRow("playing") << 112 << "int32" << 0.0;
    QTest::newRow("window index") << 128 << "int32" << -1.0;
    QTest::newRow("host byte 136") << 136 << "byte" << 0.0;
    QTest::newRow("host byte 137") << 137 << "byte" << 1.0;
    QTest::newRow("host byte 138") << 138 << "byte" << 0.0;
    QTest::newRow("host float 144") << 144 << "float" << -273.0;
    QTest::newRow("host byte 156") << 156 << "byte" << 1.0;
    QTest::newRow("host byte 157") << 157 << "byte" << 1.0;
    QTest::newRow("host byte 158") << 158 << "byte" << 1.0;
    QTest::newRow("host byte 159") << 159 << "byte" << 0.0;
    QTest::newRow("host 160") << 160 << "int64" << -1.0;
    QTest::newRow("zoom region") << 176 << "int32" << -1.0;
    QTest::newRow("host 180") << 180 << "int32" << -1.0;
    QTest::newRow("host 188") << 188 << "int32" << 0.0;
    QTest::newRow("host 192") << 192 << "int32" << 3.0;
    QTest::newRow("host 232") << 232 << "int64" << 0.0;
}

void tst_Records::playWindowDefaults()
{
    QFETCH(int, offset);
    QFETCH(QString, type);
    QFETCH(double, expected);

    const Play_Wnd_Info info;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&info) + offset;
    double actual = 0;
    if (type == QLatin1String("byte")) {
        actual = *bytes;
    } else if (type == QLatin1String("int32")) {
        int32_t value;
        // memcpy reads the value without assuming that the address is aligned or that an object of
        // this type lives there.
        std::memcpy(&value, bytes, sizeof value);
        actual = value;
    } else if (type == QLatin1String("int64")) {
        int64_t value;
        std::memcpy(&value, bytes, sizeof value);
        actual = double(value);
    } else {
        // Any type name not matched above is read as a float, so a new kind of row needs its own
        // branch.
        float value;
        std::memcpy(&value, bytes, sizeof value);
        actual = value;
    }
    QCOMPARE(actual, expected);
}

void tst_Records::fullTextCopiedWhole_data()
{
    QTest::addColumn<CopyKind>("kind");
    QTest::newRow("copy constructor") << CopyKind::Construct;
    QTest::newRow("copy assignment") << CopyKind::Assign;
    QTest::newRow("move constructor") << CopyKind::MoveConstruct;
    QTest::newRow("move assignment") << CopyKind::MoveAssign;
    QTest::newRow("through the meta type") << CopyKind::MetaType;
}

void tst_Records::fullTextCopiedWhole()
{
    QFETCH(CopyKind, kind);
    // Needed by the meta type row, which finds the record by name.
    RegisterAlarmEventMetaTypes();

    AlarmEvent event;
    fillInfo(event, fullText());
    // The event id lies behind the text in memory, so it also shows that the copy did not stop at,
    // or run over, the end of the text.
    event.iEventId = 77;
    const AlarmEvent eventCopy = copied(event, kind, "AlarmEvent_t");
    QCOMPARE(infoField(eventCopy), fullText());
    QCOMPARE(eventCopy.iEventId, 77);

    AlarmEventHandleInfo info;
    fillInfo(info, fullText());
    info.iHandleState = 2;
    const AlarmEventHandleInfo copy = copied(info, kind, "AlarmEventHandleInfo_t");
    QCOMPARE(infoField(copy), fullText());
    // With no NUL in the field, the reader must return all 256 bytes and stop there.
    QCOMPARE(AlarmInfoBytes(copy), fullText());
    QCOMPARE(copy.iHandleState, 2);
}

void tst_Records::infoReadBounded_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QByteArray garbage(40, 'g');
    QTest::newRow("empty") << QByteArray() << QByteArray() << QString();
    QTest::newRow("keyword") << QByteArray("human") << QByteArray("human")
                             << QStringLiteral("human");
    // The literal is 15 characters and one NUL, followed by 40 bytes of garbage; the reader must
    // return the 15.
    QTest::newRow("stops at first NUL")
        << QByteArray("NumDetection$12\0", 16) + garbage << QByteArray("NumDetection$12")
        << QStringLiteral("NumDetection$12");
    QTest::newRow("UTF-8") << QStringLiteral("前门").toUtf8() << QStringLiteral("前门").toUtf8()
                           << QStringLiteral("前门");
    // The field has no terminator, so the read ends at the field's own length.
    QTest::newRow("no NUL in 256 bytes")
        << fullText() << fullText() << QString::fromLatin1(fullText());
}

void tst_Records::infoReadBounded()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    // The record sits in memory that is not zero after the text, as a host's record may: a
    // reader that looks for a NUL beyond the field finds none there.
    alignas(AlarmEvent) unsigned char storage[sizeof(AlarmEvent)];
    // Done before the record is built, because construction leaves padding alone. The text field
    // ends at 105 + 256 = 361 and the next field starts at 368, so bytes 361 to 367 keep 0xAB.
    std::memset(storage, 0xAB, sizeof storage);
    // Written without parentheses, since value-initialisation could set the padding to zero as
    // well.
    AlarmEvent *event = new (storage) AlarmEvent;
    fillInfo(*event, field);
    // Confirms the setup: the first byte after the text must not be zero, or an overlong read
    // would stop there unnoticed.
    QCOMPARE(storage[offsetof(AlarmEvent, szInfo) + 256], static_cast<unsigned char>(0xAB));

    QCOMPARE(AlarmInfoBytes(*event), bytes);
    QCOMPARE(AlarmInfoText(*event), text);
    // Placement new needs an explicit destructor call; the array itself is not freed.
    event->~AlarmEvent();
}

// The writer keeps at most 255 bytes of UTF-8, so that one NUL always fits, and drops a character
// whole rather than storing part of it.
void tst_Records::infoWriterCutsAtCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    const QString a253(253, QLatin1Char('a'));
    const QString a254(254, QLatin1Char('a'));
    const QString a255(255, QLatin1Char('a'));
    const QString euro = QStringLiteral("€");           // 3 bytes
    const QString emoji = QStringLiteral("\U0001F600"); // 4 bytes
    QTest::newRow("short") << QStringLiteral("vehicle") << QStringLiteral("vehicle");
    QTest::newRow("255 bytes kept") << a255 << a255;
    QTest::newRow("256 bytes cut to 255") << a255 + QLatin1Char('b') << a255;
    // The two bytes of the last character would be numbers 255 and 256, so the text ends after
    // 254.
    QTest::newRow("2-byte char across 255") << a254 + QStringLiteral("é") << a254;
    QTest::newRow("3-byte char across 255") << a253 + euro << a253;
    // 252 + 3 = 255, so the wide character just fits and the z after it is dropped.
    QTest::newRow("3-byte char ending at 255")
        << a253.left(252) + euro + QLatin1Char('z') << a253.left(252) + euro;
    QTest::newRow("4-byte char across 255") << a253 + emoji << a253;
    // This character takes three bytes in UTF-8: 85 of them make exactly 255 bytes, and 86 would
    // need 258.
    QTest::newRow("85 wide chars fill 255")
        << QString(85, QChar(0x95E8)) << QString(85, QChar(0x95E8));
    QTest::newRow("86 wide chars keep 85")
        << QString(86, QChar(0x95E8)) << QString(85, QChar(0x95E8));
}

void tst_Records::infoWriterCutsAtCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);

    AlarmEvent event;
    fillInfo(event, fullText()); // an older, longer text must not survive past the new one
    SetAlarmInfoText(event, text);

    const QByteArray expected = stored.toUtf8();
    const QByteArray field = infoField(event);
    QCOMPARE(field.left(expected.size()), expected);
    // The rest of the field must be zero: 249 bytes after "vehicle", and a single one after a text
    // of 255 bytes.
    QCOMPARE(field.mid(expected.size()), QByteArray(256 - expected.size(), '\0'));
    QCOMPARE(AlarmInfoText(event), stored);
}

void tst_Records::metaTypesRegisteredFromManyThreads()
{
    std::atomic<bool> go{false};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back(QThread::create([&go] {
            // The threads wait for the flag, so that their registrations start as close together
            // as possible and a race has a chance to show.
            while (!go.load())
                QThread::yieldCurrentThread();
            RegisterAlarmEventMetaTypes();
        }));
        threads.back()->start();
    }
    // Set after the last thread has been started, which releases all eight at once.
    go = true;
    for (auto &thread : threads)
        QVERIFY(thread->wait(10000));

    // Looked up by name before anything here uses the types, which would register them too.
    const int eventType = QMetaType::type("AlarmEvent_t");
    const int infoType = QMetaType::type("AlarmEventHandleInfo_t");
    const int listType = QMetaType::type("QList<AlarmEventHandleInfo_t>");
    QVERIFY(eventType != QMetaType::UnknownType);
    QVERIFY(infoType != QMetaType::UnknownType);
    QVERIFY(listType != QMetaType::UnknownType);
    QCOMPARE(QMetaType::sizeOf(eventType), int(sizeof(AlarmEvent)));
    // The type asked for in code must give the same id as the name, or values sent one way would
    // not be recognised the other way.
    QCOMPARE(infoType, qMetaTypeId<AlarmEventHandleInfo_t>());
    QCOMPARE(listType, qMetaTypeId<QList<AlarmEventHandleInfo_t>>());
    // Registering again must be harmless and leave the id as it was.
    RegisterAlarmEventMetaTypes();
    QCOMPARE(QMetaType::type("AlarmEvent_t"), eventType);
}

void tst_Records::recordsCrossThreadsInQueuedSignals()
{
    // Must come before the signals are emitted, because a queued connection copies its arguments
    // through the registered types.
    RegisterAlarmEventMetaTypes();
    RecordSender sender;
    RecordReceiver receiver;
    // By signature on purpose: a queued argument is then found by the name it is registered
    // under, as a host connecting by signature finds it.
    QVERIFY(connect(&sender, SIGNAL(SignalEvent(AlarmEvent_t)), &receiver,
                    SLOT(OnEvent(AlarmEvent_t)), Qt::QueuedConnection));
    QVERIFY(connect(&sender, SIGNAL(SignalInfo(AlarmEventHandleInfo_t)), &receiver,
                    SLOT(OnInfo(AlarmEventHandleInfo_t)), Qt::QueuedConnection));
    QVERIFY(connect(&sender, SIGNAL(SignalInfoList(QList<AlarmEventHandleInfo_t>)), &receiver,
                    SLOT(OnInfoList(QList<AlarmEventHandleInfo_t>)), Qt::QueuedConnection));

    // The sender lives in this thread but emits from the worker. The records are locals of the
    // worker's job and are gone when the slots run, so what arrives must be the queued copies.
    runOnWorker([&sender] {
        AlarmEvent event;
        event.iEventId = 41;
        event.strSourceId = QStringLiteral("7$1$0$2");
        fillInfo(event, fullText());
        emit sender.SignalEvent(event);

        AlarmEventHandleInfo info;
        info.iEventId = 42;
        info.iHandleState = 2;
        info.strHandler = QStringLiteral("operator");
        SetAlarmInfoText(info, QStringLiteral("human"));
        emit sender.SignalInfo(info);

        QList<AlarmEventHandleInfo_t> list;
        for (int id = 1; id <= 3; ++id) {
            // The appended record is edited in place through last(), which gives ids 1, 2 and 3 in
            // order.
            list.append(AlarmEventHandleInfo());
            list.last().iEventId = id;
        }
        emit sender.SignalInfoList(list);
    });

    // Nothing has been delivered yet, as this thread was blocked during the job. The macro runs
    // the event loop until one arrival for each of the three signals is counted.
    QTRY_COMPARE(receiver.arrivals, 3);
    QCOMPARE(receiver.arrivalThread, QThread::currentThread());
    QCOMPARE(receiver.event.iEventId, 41);
    QCOMPARE(receiver.event.strSourceId, QStringLiteral("7$1$0$2"));
    // The full 256 bytes, without a NUL, must survive the trip through the queue.
    QCOMPARE(infoField(receiver.event), fullText());
    QCOMPARE(receiver.info.iEventId, 42);
    QCOMPARE(receiver.info.iHandleState, 2);
    QCOMPARE(receiver.info.strHandler, QStringLiteral("operator"));
    QCOMPARE(AlarmInfoText(receiver.info), QStringLiteral("human"));
    QCOMPARE(receiver.list.size(), 3);
    // Index 2 holds id 3, so the list kept its order as well as its length.
    QCOMPARE(receiver.list.at(2).iEventId, 3);
}

QTEST_MAIN(tst_Records)
#include "tst_records.moc"
