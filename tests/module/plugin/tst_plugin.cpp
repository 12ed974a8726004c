// The plug-in as the host meets it: the library's entry and metadata, the plug-in object, the
// UI object and the tab provider, and what the library exports.
#include <CVarnelUI.h>
#include <CVarnelWidget.h>
#include <ModuleTable.h>
#include <ResourceManagerList.h>

#include <DeviceManager.h>
#include <PluginFixture.h>
#include <RanzPluginManager.h>
#include <TqPluginAPI/IAbstractUI.h>
#include <TqPluginAPI/IAbstractWidget.h>
#include <TqPluginAPI/IClientUIPluginAPI.h>
#include <TqSkinStandin.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QProcess>
#include <QtTest>

#include "NamedResourceManager.h"

using VarnelTest::PluginFixture;
using VarnelUI::CVarnelUI;
using VarnelUI::ModuleTable;
using VarnelUI::ResourceManagerList;

using VarnelTest::NamedResourceManager;

namespace {

QImage imageOf(const QIcon &icon, QIcon::Mode mode)
{
    const QList<QSize> sizes = icon.availableSizes(mode, QIcon::Off);
    return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.first(), mode, QIcon::Off).toImage();
}

using PluginEntry = QObject *(*) ();

// The library's qt_plugin_instance, as the host's plug-in manager calls it; null when missing.
PluginEntry pluginEntry(QLibrary &library)
{
    return reinterpret_cast<PluginEntry>(library.resolve("qt_plugin_instance"));
}

QImage tabImage(const char *file)
{
    return QImage(QStringLiteral("./Skin/White/VarnelUI/") + QLatin1String(file))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_Plugin : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // The library, as the host's plug-in manager loads it.
    void metadataNamesThePlugin();
    void libraryExportsOnlyThePluginEntry();
    void entryKeepsOneObjectUntilItIsDeleted();
    void pluginObjectAnswersMetaCast_data();
    void pluginObjectAnswersMetaCast();

    // The plug-in object.
    void pluginAnswersItsNamesAndStatelessCalls();
    void uiObjectExistsOnlyAfterCreateUi();
    void addResourceManagerRefusesDuplicatesAndAfterRelease();
    void releaseLeavesTheTabWithTheHost();
    void pluginDeletedWithoutReleaseFreesWhatItOwns();
    void tabIsBuiltWithOrWithoutThePluginManager_data();
    void tabIsBuiltWithOrWithoutThePluginManager();

    // The UI object and the tab provider.
    void findWidgetMatchesTheNameExactly_data();
    void findWidgetMatchesTheNameExactly();
    void tabProviderTextsIgnoreTheSkin_data();
    void tabProviderTextsIgnoreTheSkin();
    void tabIconHasItsThreePictures();
    void tabProviderAnswersItsInterfaceByName();
    void windowIsRebuiltAndTableRefilledAfterTheHostDeletesIt();
    void clearingTabProvidersLeavesTheWindow();
};

void tst_Plugin::cleanup()
{
    TqGUI::Standin::SetSkinVersion(QStringLiteral("White"));
    VarnelUI::FillModuleTable(nullptr, &ModuleTable::Global());
}

void tst_Plugin::metadataNamesThePlugin()
{
    QPluginLoader loader(PluginFixture::PluginPath());
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value("IID").toString(), QString("org.qt-project.Qt.QStyleFactoryInterface"));
    QCOMPARE(meta.value("className").toString(), QString("CVarnelUIPlugin"));
    QCOMPARE(meta.value("MetaData").toObject().value("Keys").toArray(), QJsonArray{"VarnelUI"});
}

void tst_Plugin::libraryExportsOnlyThePluginEntry()
{
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", PluginFixture::PluginPath()});
    QVERIFY2(nm.waitForFinished(30000), "nm did not run");
    QCOMPARE(nm.exitCode(), 0);
    QStringList exported;
    const QStringList lines = QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n');
    for (const QString &line : lines) {
        // "<address> <type> <name>"; type A marks version nodes, not symbols.
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.size() >= 3 && fields[1] != "A")
            exported << fields[2];
    }
    exported.sort();
    QCOMPARE(exported, (QStringList{"qt_plugin_instance", "qt_plugin_query_metadata"}));
}

void tst_Plugin::entryKeepsOneObjectUntilItIsDeleted()
{
    QLibrary library(PluginFixture::PluginPath());
    const PluginEntry entry = pluginEntry(library);
    QVERIFY2(entry, qPrintable(library.errorString()));

    QObject *first = entry();
    QVERIFY(first);
    QCOMPARE(entry(), first);
    first->setProperty("varnelTestMark", true);

    delete first;
    QObject *second = entry();
    QVERIFY(second);
    QVERIFY(!second->property("varnelTestMark").isValid());
    QCOMPARE(entry(), second);
}

void tst_Plugin::pluginObjectAnswersMetaCast_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("answer"); // "interface", "object" or "none"
    QTest::newRow("interface class")
        << QByteArray("TqPluginAPI::IClientUIPluginAPI") << "interface";
    QTest::newRow("interface id") << QByteArray("com.TqPluginAPI.IClientUIPluginAPI(1.0)")
                                  << "interface";
    QTest::newRow("own class") << QByteArray("VarnelUI::CVarnelUIPlugin") << "object";
    QTest::newRow("QObject") << QByteArray("QObject") << "object";
    QTest::newRow("unqualified class") << QByteArray("CVarnelUIPlugin") << "none";
    QTest::newRow("other interface") << QByteArray("TqPluginAPI::IAbstractWidget") << "none";
}

void tst_Plugin::pluginObjectAnswersMetaCast()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, answer);
    PluginFixture kit;
    QVERIFY2(kit.Load(), qPrintable(kit.Driver().errorString()));
    QObject *object = kit.Driver().instance();
    void *expected = nullptr;
    if (answer == "interface")
        expected = dynamic_cast<TqPluginAPI::IClientUIPluginAPI *>(object);
    else if (answer == "object")
        expected = object;
    QCOMPARE(object->qt_metacast(name.constData()), expected);
}

void tst_Plugin::pluginAnswersItsNamesAndStatelessCalls()
{
    PluginFixture kit;
    QVERIFY(kit.Load());
    TqPluginAPI::IClientUIPluginAPI *plugin = kit.Plugin();
    QCOMPARE(plugin->GetPluginName(), std::string("VarnelUI"));
    QCOMPARE(plugin->GetRightName(), std::string());
    plugin->Stop();
    QVERIFY(plugin->Initialize());
    QVERIFY(plugin->Start());
}

void tst_Plugin::uiObjectExistsOnlyAfterCreateUi()
{
    PluginFixture kit;
    QVERIFY(kit.Load());
    TqPluginAPI::IClientUIPluginAPI *plugin = kit.Plugin();
    QCOMPARE(plugin->GetUI(), nullptr);
    plugin->CreateUI();
    TqPluginAPI::IAbstractUI *ui = plugin->GetUI();
    QVERIFY(ui);
    plugin->CreateUI();
    QCOMPARE(plugin->GetUI(), ui);

    plugin->Release();
    QCOMPARE(plugin->GetUI(), nullptr);
    plugin->CreateUI(); // no list left to build over
    QCOMPARE(plugin->GetUI(), nullptr);
}

void tst_Plugin::addResourceManagerRefusesDuplicatesAndAfterRelease()
{
    PluginFixture kit;
    QVERIFY(kit.Load());
    TqPluginAPI::IClientUIPluginAPI *plugin = kit.Plugin();
    NamedResourceManager first("first"), second("second");
    QVERIFY(plugin->AddResourceManager(&first));
    QVERIFY(!plugin->AddResourceManager(&first));
    QVERIFY(plugin->AddResourceManager(&second));

    plugin->Release();
    NamedResourceManager late("late");
    QVERIFY(!plugin->AddResourceManager(&late));
}

void tst_Plugin::releaseLeavesTheTabWithTheHost()
{
    PluginFixture kit;
    QPointer<QWidget> tab = kit.BuildTab();
    QVERIFY(tab);
    TqPluginAPI::IClientUIPluginAPI *plugin = kit.Plugin();

    plugin->Release();
    QVERIFY(tab);
    QCOMPARE(plugin->GetUI(), nullptr);
    plugin->Release();
    QVERIFY(tab);
    tab->resize(1000, 700); // the window still works without its tab provider
    delete tab.data();
}

// A host that unloads the plug-in by deleting its object, without Release. What the object
// still owns goes with it (the leak check of the sanitizer build sees the list); the host's
// window stays.
void tst_Plugin::pluginDeletedWithoutReleaseFreesWhatItOwns()
{
    QLibrary library(PluginFixture::PluginPath());
    const PluginEntry entry = pluginEntry(library);
    QVERIFY2(entry, qPrintable(library.errorString()));
    QObject *object = entry();
    auto *plugin = qobject_cast<TqPluginAPI::IClientUIPluginAPI *>(object);
    QVERIFY(plugin);
    NamedResourceManager manager("other");
    QVERIFY(plugin->AddResourceManager(&manager));
    plugin->CreateUI();
    TqPluginAPI::IAbstractWidget *provider = plugin->GetUI()->GetWidget();
    const QPointer<QObject> providerObject = dynamic_cast<QObject *>(provider);
    QVERIFY(providerObject);
    const QPointer<QWidget> window = provider->GetWidget();
    QVERIFY(window);

    delete object;
    QVERIFY(providerObject.isNull());
    QVERIFY(window);
    QCOMPARE(manager.GetName(), std::string("other")); // borrowed, never freed
    delete window.data();
}

void tst_Plugin::tabIsBuiltWithOrWithoutThePluginManager_data()
{
    QTest::addColumn<bool>("handOverPluginManager");
    QTest::newRow("plug-in manager handed over") << true;
    QTest::newRow("no plug-in manager") << false;
}

void tst_Plugin::tabIsBuiltWithOrWithoutThePluginManager()
{
    QFETCH(bool, handOverPluginManager);
    PluginFixture kit;
    const bool started = handOverPluginManager ? kit.Start() : kit.Start({});
    QVERIFY2(started, qPrintable(kit.Driver().errorString()));
    QWidget *tab = kit.CreateTab();
    QVERIFY(tab);
    QCOMPARE(tab->objectName(), QString("QAlarmEventMainWnd"));
    QCOMPARE(tab->parentWidget(), nullptr);
    QVERIFY(kit.TabProvider()->IsWidgetCreated());
    QCOMPARE(kit.CreateTab(), tab);
}

void tst_Plugin::findWidgetMatchesTheNameExactly_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact") << QByteArray("VarnelUI") << true;
    QTest::newRow("lower case") << QByteArray("varnelui") << false;
    QTest::newRow("upper case") << QByteArray("VARNELUI") << false;
    QTest::newRow("trailing space") << QByteArray("VarnelUI ") << false;
    QTest::newRow("prefix") << QByteArray("Varnel") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_Plugin::findWidgetMatchesTheNameExactly()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, found);
    ResourceManagerList list;
    CVarnelUI ui(&list);
    QCOMPARE(ui.FindWidget("VarnelUI"), nullptr); // none before GetWidget
    TqPluginAPI::IAbstractWidget *provider = ui.GetWidget();
    QVERIFY(provider);
    QCOMPARE(ui.GetWidget(), provider);
    QCOMPARE(ui.FindWidget(name.toStdString()), found ? provider : nullptr);
    ui.ClearWidgets();
    QCOMPARE(ui.FindWidget("VarnelUI"), nullptr);
}

void tst_Plugin::tabProviderTextsIgnoreTheSkin_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("light skin") << "White";
    QTest::newRow("dark skin") << "Black";
}

void tst_Plugin::tabProviderTextsIgnoreTheSkin()
{
    QFETCH(QString, skin);
    TqGUI::Standin::SetSkinVersion(skin);
    ResourceManagerList list;
    VarnelUI::CVarnelWidget provider(&list);
    QCOMPARE(provider.GetName(), std::string("VarnelUI"));
    QCOMPARE(provider.GetTitle(), QString("Varnel-MODULE"));
    QCOMPARE(provider.GetModuleTitle(), QString("Varnel-MODULE"));
    QCOMPARE(provider.GetDescription(), QString("Varnel details"));
    QCOMPARE(provider.GetTabName(), QString("VarnelTabName"));
    QCOMPARE(provider.GetIconPath(), QString("./Skin/White/VarnelUI/log.png"));
    QCOMPARE(provider.GetSmallIconPath(), QString("./Skin/White/VarnelUI/log.png"));
    QCOMPARE(provider.GetToolTip(), QString());
    QVERIFY(provider.GetToolTip().isNull());
    QVERIFY(!provider.GetProperty().isValid());
    QVERIFY(provider.GetIcon().isNull());
    QVERIFY(provider.GetSmallIcon().isNull());
    QVERIFY(!provider.IsWidgetCreated());
}

void tst_Plugin::tabIconHasItsThreePictures()
{
    const QImage normal = tabImage("logo-n.png");
    const QImage pressed = tabImage("logo-p.png");
    QVERIFY2(!normal.isNull() && !pressed.isNull(),
             "the build lays out ./Skin/White/VarnelUI/logo-n.png and logo-p.png");
    QVERIFY(normal != pressed);
    TqGUI::Standin::SetSkinVersion("Black");
    ResourceManagerList list;
    VarnelUI::CVarnelWidget provider(&list);

    const QIcon icon = provider.GetTabIcon();
    QCOMPARE(imageOf(icon, QIcon::Normal).convertToFormat(normal.format()), normal);
    QCOMPARE(imageOf(icon, QIcon::Active).convertToFormat(pressed.format()), pressed);
    QCOMPARE(imageOf(icon, QIcon::Selected).convertToFormat(pressed.format()), pressed);
}

void tst_Plugin::tabProviderAnswersItsInterfaceByName()
{
    ResourceManagerList list;
    VarnelUI::CVarnelWidget provider(&list);
    QCOMPARE(provider.qt_metacast("TqPluginAPI::IAbstractWidget"),
             static_cast<void *>(static_cast<TqPluginAPI::IAbstractWidget *>(&provider)));
    QCOMPARE(provider.qt_metacast("VarnelUI::CVarnelWidget"), static_cast<void *>(&provider));
}

void tst_Plugin::windowIsRebuiltAndTableRefilledAfterTheHostDeletesIt()
{
    TqPluginAPI::RanzPluginManager manager;
    // Two empty device managers: the window's device selector reads the one it is given.
    KelvoLogic::DeviceManager firstDevices, secondDevices;
    manager.SetModule(9, &firstDevices);
    ResourceManagerList list;
    list.AddResourceManager(&manager);
    CVarnelUI ui(&list);

    TqPluginAPI::IAbstractWidget *provider = ui.GetWidget();
    QCOMPARE(ModuleTable::Global().Entry(48), static_cast<void *>(&firstDevices));
    QVERIFY(!provider->IsWidgetCreated());
    QPointer<QWidget> first = provider->GetWidget();
    QVERIFY(first);
    QVERIFY(provider->IsWidgetCreated());

    manager.SetModule(9, &secondDevices);
    QCOMPARE(provider->GetWidget(), first.data());
    QCOMPARE(ModuleTable::Global().Entry(48), static_cast<void *>(&firstDevices));

    delete first.data(); // the host closes the tab
    QVERIFY(!provider->IsWidgetCreated());
    QCOMPARE(ModuleTable::Global().Entry(48), static_cast<void *>(&firstDevices));
    QPointer<QWidget> second = provider->GetWidget();
    QVERIFY(second);
    QVERIFY(provider->IsWidgetCreated());
    QCOMPARE(second->parentWidget(), nullptr);
    QCOMPARE(ModuleTable::Global().Entry(48), static_cast<void *>(&secondDevices));

    ui.ClearWidgets();
    delete second.data();
}

void tst_Plugin::clearingTabProvidersLeavesTheWindow()
{
    ResourceManagerList list;
    CVarnelUI ui(&list);
    QPointer<QWidget> window = ui.GetWidget()->GetWidget();
    QVERIFY(window);
    ui.ClearWidgets();
    QVERIFY(window);
    QCOMPARE(ui.FindWidget("VarnelUI"), nullptr);
    delete window.data();
}

QTEST_MAIN(tst_Plugin)
#include "tst_plugin.moc"
