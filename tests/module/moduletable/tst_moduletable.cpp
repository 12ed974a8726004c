// The resource-manager list, the host module table and its fill from the host's plug-in manager,
// and the module's notification function.
#include <ModuleTable.h>
#include <ResourceManagerList.h>

#include <RanzPluginManager.h>
#include <TqGui/TqMessageNotify.h>

#include <QSignalSpy>
#include <QtTest>

#include "NamedResourceManager.h"

#include <array>
#include <memory>

using VarnelUI::FillModuleTable;
using VarnelUI::ModuleTable;
using VarnelUI::ResourceManagerList;

using VarnelTest::NamedResourceManager;

namespace {

// A plug-in manager whose every getter slot hands out a pointer of its own: one byte of its
// storage per slot, so no two slots and no two managers share a value.
class StockedManager : public TqPluginAPI::RanzPluginManager
{
public:
    // The default is the name the fill looks up, so a manager built without arguments is found.
    // The case rows pass "ranzPluginManager" to get one that the lookup passes over.
    explicit StockedManager(std::string name = "RanzPluginManager")
        : RanzPluginManager(std::move(name))
    {
        // The array is indexed by the slot number itself, without subtracting kFirstSlot, which is
        // why it is sized by kSlotCount. Every slot gets a non-null value, so a null table entry
        // after a fill means that nothing was stored there.
        for (int slot = kFirstSlot; slot < kSlotCount; ++slot)
            SetModule(slot, Sentinel(slot));
    }
    // Only the address matters: the tests compare it and never read through it. It stays valid
    // only as long as this manager lives.
    void *Sentinel(int slot) { return &m_sentinels[size_t(slot)]; }

private:
    std::array<char, kSlotCount> m_sentinels{};
};

// Every index the fill writes, with the getter slot that supplies it.
const QVector<QPair<int, int>> kIndexSlots = {
    {4, 43},  {8, 47},  {9, 48},  {13, 52}, {14, 53}, {18, 2},  {19, 3},  {20, 4},  {21, 5},
    {22, 6},  {23, 7},  {24, 8},  {25, 25}, {26, 26}, {27, 19}, {28, 20}, {29, 30}, {30, 31},
    {31, 21}, {32, 22}, {33, 34}, {34, 32}, {35, 33}, {36, 35}, {37, 36}, {38, 23}, {39, 24},
    {40, 37}, {41, 38}, {42, 27}, {43, 28}, {44, 29}, {45, 39}, {46, 40}, {47, 41}, {48, 9},
    {49, 13}, {50, 14}, {51, 17}, {52, 18}, {53, 12}, {54, 10}, {55, 11}, {56, 15}, {57, 16},
};

// Together with kIndexSlots this covers indices 0 to 59 once each, 45 written and 15 not. An index
// that the fill starts to write has to move from here to kIndexSlots, or
// fillLeavesOtherIndicesNull fails for it.
const QVector<int> kUnwrittenIndices = {0, 1, 2, 3, 5, 6, 7, 10, 11, 12, 15, 16, 17, 58, 59};

} // namespace

// Most cases fill a table of their own on the stack. The typed accessors and NotifyMessage take no
// table or notifier argument, so their cases work on process-wide objects, and cleanup has to
// reset those between rows.
class tst_ModuleTable : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void addRefusesAPointerAlreadyListed_data();
    void addRefusesAPointerAlreadyListed();
    void findMatchesTheWholeNameExactly_data();
    void findMatchesTheWholeNameExactly();

    void fillCopiesEachSlotIntoItsIndex_data();
    void fillCopiesEachSlotIntoItsIndex();
    void fillLeavesOtherIndicesNull_data();
    void fillLeavesOtherIndicesNull();
    void fillTakesEveryEntryFromTheRightManager_data();
    void fillTakesEveryEntryFromTheRightManager();
    void fillOverwritesWithWhatTheHostHandsOutNow();
    void fillWithoutListEmptiesTheTable();
    void typedAccessorsReadTheirIndexOfTheGlobalTable();

    void notifyMessageShowsTheKindItNames_data();
    void notifyMessageShowsTheKindItNames();
};

// QtTest calls this after each test function and after each data row, also when the row failed.
void tst_ModuleTable::cleanup()
{
    // The global table may still hold addresses inside a StockedManager that lived on a test's
    // stack. Filling from a null list empties it, so no later row sees those dangling pointers.
    FillModuleTable(nullptr, &ModuleTable::Global());
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->ClearShown();
}

void tst_ModuleTable::addRefusesAPointerAlreadyListed_data()
{
    // Each letter adds one manager; "0" adds a null pointer.
    QTest::addColumn<QString>("adds");
    QTest::addColumn<QVector<bool>>("expected");
    QTest::newRow("same twice") << "aa" << QVector<bool>{true, false};
    QTest::newRow("again after another") << "aba" << QVector<bool>{true, true, false};
    QTest::newRow("two different") << "ab" << QVector<bool>{true, true};
    QTest::newRow("null once like any other") << "00a0" << QVector<bool>{true, false, true, false};
}

// Adds the managers in the order of the letters and collects one result per call. For "aba" the
// third call is refused although b was added in between, so the check has to cover the whole list
// and not just its last entry.
void tst_ModuleTable::addRefusesAPointerAlreadyListed()
{
    QFETCH(QString, adds);
    QFETCH(QVector<bool>, expected);
    NamedResourceManager a("a"), b("b");
    ResourceManagerList list;
    QVector<bool> results;
    // Any character other than a or b ends up as the null pointer, so a mistyped letter in a row
    // behaves like "0".
    for (QChar c : adds)
        results << list.AddResourceManager(c == 'a' ? &a : c == 'b' ? &b : nullptr);
    QCOMPARE(results, expected);
}

// A match needs the same length and the same letter case: "Ranz2" and "Ran" both miss "Ranz". With
// duplicates the earliest entry wins, and a null entry must be stepped over, not asked for its
// name.
void tst_ModuleTable::findMatchesTheWholeNameExactly_data()
{
    QTest::addColumn<QStringList>("names"); // "<null>" lists a null pointer
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("expected"); // position in names, -1 none
    QTest::newRow("exact") << QStringList{"Other", "Ranz"} << "Ranz" << 1;
    QTest::newRow("letter case differs") << QStringList{"ranz"} << "Ranz" << -1;
    QTest::newRow("longer name") << QStringList{"Ranz2"} << "Ranz" << -1;
    QTest::newRow("shorter name") << QStringList{"Ran"} << "Ranz" << -1;
    QTest::newRow("first of two") << QStringList{"Ranz", "Ranz"} << "Ranz" << 0;
    QTest::newRow("null skipped") << QStringList{"<null>", "Ranz"} << "Ranz" << 1;
    QTest::newRow("empty list") << QStringList{} << "Ranz" << -1;
}

void tst_ModuleTable::findMatchesTheWholeNameExactly()
{
    QFETCH(QStringList, names);
    QFETCH(QString, wanted);
    QFETCH(int, expected);
    // Owns the managers while the list holds plain pointers to them. The unique_ptr keeps each
    // manager at a fixed address when the vector grows, and declaring it before the list makes it
    // outlive the list.
    std::vector<std::unique_ptr<NamedResourceManager>> managers;
    ResourceManagerList list;
    for (const QString &name : qAsConst(names)) {
        // A null entry is stored here too, so that positions in managers stay equal to positions
        // in names and expected can index either.
        managers.push_back(name == "<null>"
                               ? nullptr
                               : std::make_unique<NamedResourceManager>(name.toStdString()));
        list.AddResourceManager(managers.back().get());
    }
    TqPluginAPI::IAbstractResourceManager *found = list.FindResourceManager(wanted.toStdString());
    QCOMPARE(found, expected < 0 ? nullptr : managers[size_t(expected)].get());

    // The managers are still owned by the vector, so Clear must forget the pointers without
    // deleting them. The same search then finds nothing.
    list.Clear();
    QCOMPARE(list.FindResourceManager(wanted.toStdString()), nullptr);
}

// One row per pair, so that a crossed slot is reported with its own index instead of ending the
// check at the first mismatch.
void tst_ModuleTable::fillCopiesEachSlotIntoItsIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("slot");
    for (const auto &pair : kIndexSlots) {
        QTest::addRow("index %d from slot %d", pair.first, pair.second)
            << pair.first << pair.second;
    }
}

void tst_ModuleTable::fillCopiesEachSlotIntoItsIndex()
{
    QFETCH(int, index);
    QFETCH(int, slot);
    StockedManager manager;
    ResourceManagerList list;
    list.AddResourceManager(&manager);
    ModuleTable table;
    QVERIFY(FillModuleTable(&list, &table));
    QCOMPARE(table.Entry(index), manager.Sentinel(slot));
}

void tst_ModuleTable::fillLeavesOtherIndicesNull_data()
{
    QTest::addColumn<int>("index");
    for (int index : kUnwrittenIndices)
        QTest::addRow("index %d", index) << index;
}

// The manager has something in every slot, so a null entry here cannot come from an empty getter.
void tst_ModuleTable::fillLeavesOtherIndicesNull()
{
    QFETCH(int, index);
    StockedManager manager;
    ResourceManagerList list;
    list.AddResourceManager(&manager);
    ModuleTable table;
    FillModuleTable(&list, &table);
    QCOMPARE(table.Entry(index), nullptr);
}

void tst_ModuleTable::fillTakesEveryEntryFromTheRightManager_data()
{
    // Managers in the order handed over: "A" and "B" are plug-in managers named
    // "RanzPluginManager", "case" one named "ranzPluginManager", "plain" a resource manager of
    // that name that is no IRanzManager, "null" a null pointer.
    QTest::addColumn<QStringList>("managers");
    QTest::addColumn<QString>("source"); // the manager every entry comes from; "" none
    QTest::newRow("empty list") << QStringList{} << "";
    QTest::newRow("the plug-in manager") << QStringList{"A"} << "A";
    QTest::newRow("two of that name: first wins") << QStringList{"A", "B"} << "A";
    QTest::newRow("letter case differs") << QStringList{"case"} << "";
    QTest::newRow("after the one with other case") << QStringList{"case", "B"} << "B";
    QTest::newRow("null entry skipped") << QStringList{"null", "A"} << "A";
    QTest::newRow("not an IRanzManager") << QStringList{"plain"} << "";
    // The first manager of that name is the one cast; one listed after it is never reached.
    QTest::newRow("not an IRanzManager, then one") << QStringList{"plain", "A"} << "";
}

void tst_ModuleTable::fillTakesEveryEntryFromTheRightManager()
{
    QFETCH(QStringList, managers);
    QFETCH(QString, source);
    StockedManager a, b, otherCase("ranzPluginManager");
    NamedResourceManager plain("RanzPluginManager");
    // All the managers exist in every row, but only those named in the row are listed. QMap::value
    // gives a null pointer for an unknown key, so a misspelt name would act like "null".
    const QMap<QString, TqPluginAPI::IAbstractResourceManager *> byName = {{"A", &a},
                                                                           {"B", &b},
                                                                           {"case", &otherCase},
                                                                           {"plain", &plain},
                                                                           {"null", nullptr}};
    ResourceManagerList list;
    for (const QString &name : qAsConst(managers))
        list.AddResourceManager(byName.value(name));

    ModuleTable table;
    // The fill returns true even when no usable manager is in the list, so its result does not
    // tell whether any entry was set. The entries have to be looked at.
    QVERIFY(FillModuleTable(&list, &table));
    StockedManager *expected = source == "A" ? &a : source == "B" ? &b : nullptr;
    // Every written index is compared with the same source, which also catches a fill that takes
    // some entries from A and others from B.
    for (const auto &pair : kIndexSlots) {
        void *want = expected ? expected->Sentinel(pair.second) : nullptr;
        QVERIFY2(table.Entry(pair.first) == want, qPrintable(QString("index %1").arg(pair.first)));
    }
}

// The fill has to ask the getters again each time. Slot 9 feeds index 48 and slot 43 feeds index
// 4, so the second fill must bring in the replacement and also let the null replace the old
// pointer. Slot 16, left alone, still reaches index 57.
void tst_ModuleTable::fillOverwritesWithWhatTheHostHandsOutNow()
{
    StockedManager manager;
    ResourceManagerList list;
    list.AddResourceManager(&manager);
    ModuleTable table;
    FillModuleTable(&list, &table);
    int replacement = 0;
    manager.SetModule(9, &replacement);
    manager.SetModule(43, nullptr);

    FillModuleTable(&list, &table);
    QCOMPARE(table.Entry(48), static_cast<void *>(&replacement));
    QCOMPARE(table.Entry(4), nullptr);
    QCOMPARE(table.Entry(57), manager.Sentinel(16));
}

void tst_ModuleTable::fillWithoutListEmptiesTheTable()
{
    StockedManager manager;
    ResourceManagerList list;
    list.AddResourceManager(&manager);
    ModuleTable table;
    FillModuleTable(&list, &table);

    // The table is filled first, so the nulls below show that a null list clears old entries and
    // does not merely leave a new table empty.
    QVERIFY(FillModuleTable(nullptr, &table));
    for (int index = 0; index < ModuleTable::kEntryCount; ++index)
        QCOMPARE(table.Entry(index), nullptr);
    // A null table is accepted as well and reported as success.
    QVERIFY(FillModuleTable(&list, nullptr));
}

// Each accessor is traced back to the getter slot behind its index. RenderModule, for example,
// reads index 27, which the fill takes from slot 19. The pointers are turned into void pointers
// for comparison and never used as the types they claim, since they point at single bytes.
void tst_ModuleTable::typedAccessorsReadTheirIndexOfTheGlobalTable()
{
    StockedManager manager;
    ResourceManagerList list;
    list.AddResourceManager(&manager);
    FillModuleTable(&list, &ModuleTable::Global());

    auto fromSlot = [&](int slot) { return manager.Sentinel(slot); };
    QCOMPARE(static_cast<void *>(ModuleTable::SplitInfoTable()), fromSlot(43));
    QCOMPARE(static_cast<void *>(ModuleTable::PicAccessCtrl()), fromSlot(47));
    QCOMPARE(static_cast<void *>(ModuleTable::BvSdkEntity()), fromSlot(2));
    QCOMPARE(static_cast<void *>(ModuleTable::UserInfoProvider()), fromSlot(25));
    QCOMPARE(static_cast<void *>(ModuleTable::RenderModule()), fromSlot(19));
    QCOMPARE(static_cast<void *>(ModuleTable::IvsDrawModule()), fromSlot(30));
    QCOMPARE(static_cast<void *>(ModuleTable::RealStreamModule()), fromSlot(21));
    QCOMPARE(static_cast<void *>(ModuleTable::QueryModule()), fromSlot(34));
    QCOMPARE(static_cast<void *>(ModuleTable::PlaybackModule()), fromSlot(32));
    QCOMPARE(static_cast<void *>(ModuleTable::TalkStreamModule()), fromSlot(23));
    QCOMPARE(static_cast<void *>(ModuleTable::LocalRecordModule()), fromSlot(28));
    QCOMPARE(static_cast<void *>(ModuleTable::DeviceManager()), fromSlot(9));
    QCOMPARE(static_cast<void *>(ModuleTable::RecordPrepareModule()), fromSlot(13));
    QCOMPARE(static_cast<void *>(ModuleTable::ACSUserDataManager()), fromSlot(16));
}

// Only kinds 2, 3 and 4 keep the title passed in. Any other number, negative ones included,
// becomes a text notification whose title is dropped.
void tst_ModuleTable::notifyMessageShowsTheKindItNames_data()
{
    using Notify = TqGUI::TqMessageNotify;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shownKind");
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("0 text, no title") << 0 << int(Notify::Text) << QString();
    QTest::newRow("1 text, no title") << 1 << int(Notify::Text) << QString();
    QTest::newRow("2 picture") << 2 << int(Notify::Picture) << "Prompt";
    QTest::newRow("3 record") << 3 << int(Notify::Record) << "Prompt";
    QTest::newRow("4 file") << 4 << int(Notify::File) << "Prompt";
    QTest::newRow("5 text, no title") << 5 << int(Notify::Text) << QString();
    QTest::newRow("-1 text, no title") << -1 << int(Notify::Text) << QString();
}

void tst_ModuleTable::notifyMessageShowsTheKindItNames()
{
    QFETCH(int, kind);
    QFETCH(int, shownKind);
    QFETCH(QString, shownTitle);
    TqGUI::TqMessageNotify *notify = TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance();
    // The notifier is shared by the whole process, so the spy has to be attached before the call.
    // The count of one entry below relies on cleanup having cleared what earlier rows showed.
    QSignalSpy added(notify, &TqGUI::TqMessageNotify::SignalNotificationAdded);

    // The placeholders are there to come through untouched: the text must be passed on as it is,
    // neither as a QString::arg pattern nor as a printf format.
    ModuleTable::NotifyMessage("Prompt", "Recording stopped %1 %s", kind);

    const QVector<TqGUI::TqMessageNotify::Entry> shown = notify->Shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(int(shown[0].kind), shownKind);
    QCOMPARE(shown[0].title, shownTitle);
    QCOMPARE(shown[0].text, QString("Recording stopped %1 %s"));
    QCOMPARE(added.count(), 1);
    // The signal carries the text as its third argument, and it must match the text of the stored
    // entry.
    QCOMPARE(added[0][2].toString(), QString("Recording stopped %1 %s"));
}

// Runs with a QCoreApplication only, so nothing in these cases may create a widget.
QTEST_GUILESS_MAIN(tst_ModuleTable)
#include "tst_moduletable.moc"
