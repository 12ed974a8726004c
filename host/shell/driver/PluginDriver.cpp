/*
 * Takes one client plug-in library through its life: loading, the host's start calls, the tab, and
 * the way back to unloading. Load fills m_instance, and the later steps reach the client interface
 * through plugin(), which casts that object afresh at each call, so the driver holds no interface
 * pointer that could outlive the object. Shutdown is the common way out: the destructor and
 * DeleteInstance call it, and Unload gets there through DeleteInstance.
 */
#include "PluginDriver.h"

#include <TqPluginAPI/IAbstractUI.h>
#include <TqPluginAPI/IAbstractWidget.h>
#include <TqPluginAPI/IClientUIPluginAPI.h>

#include <QDir>
#include <QFileInfo>

namespace VarnelHost {

QString DefaultPluginPath(const QString &clientFolder)
{
    return QDir(clientFolder).filePath(QStringLiteral("plugins/libVarnelUI.so"));
}

PluginDriver::PluginDriver(const QString &libraryPath)
    : m_path(libraryPath)
{
}

PluginDriver::~PluginDriver()
{
    Shutdown();
}

// Returns false in every case, so a caller can record the reason and leave in one statement. Load
// alone clears the record; a Start that succeeds leaves an older one standing.
bool PluginDriver::Fail(Failure failure, const QString &message)
{
    m_failure = failure;
    m_error = message;
    return false;
}

TqPluginAPI::IClientUIPluginAPI *PluginDriver::plugin() const
{
    return qobject_cast<TqPluginAPI::IClientUIPluginAPI *>(m_instance.data());
}

bool PluginDriver::Load()
{
    m_failure = Failure::None;
    m_error.clear();
    const QFileInfo file(m_path);
    if (!file.isFile())
        return Fail(Failure::FileMissing, QStringLiteral("plug-in file not found: ") + m_path);

    m_loader.setFileName(file.absoluteFilePath());
    if (!m_loader.load()) {
        // The loader reads the plug-in data from the file before it tries to load the library.
        const bool isPlugin = !m_loader.metaData().isEmpty();
        return Fail(isPlugin ? Failure::LoadError : Failure::NotAPlugin,
                    (isPlugin ? QStringLiteral("the plug-in's library does not load: ")
                              : QStringLiteral("not a Qt plug-in: "))
                        + m_path + QStringLiteral(" (") + m_loader.errorString() + QLatin1Char(')'));
    }
    // The library's entry makes the object on the first request and gives the same one again until
    // it is deleted.
    m_instance = m_loader.instance();
    if (!m_instance)
        return Fail(Failure::NotAPlugin,
                    QStringLiteral("the plug-in gives no plug-in object: ") + m_path);
    if (!plugin()) {
        return Fail(Failure::WrongInterface,
                    QStringLiteral(
                        "the plug-in does not implement " TqPluginAPI_IClientUIPluginAPI_iid ": ")
                        + m_path);
    }
    return true;
}

bool PluginDriver::Start(const std::vector<TqPluginAPI::IAbstractResourceManager *> &managers)
{
    TqPluginAPI::IClientUIPluginAPI *client = plugin();
    if (!client)
        return Fail(Failure::NotAPlugin, QStringLiteral("no plug-in is loaded from ") + m_path);

    // Set before the first call into the plug-in, so that Shutdown still stops and releases one
    // that refused halfway.
    m_started = true;
    // A manager the plug-in already holds is refused; a host carries on with the others.
    for (TqPluginAPI::IAbstractResourceManager *manager : managers)
        client->AddResourceManager(manager);
    if (!client->Initialize())
        return Fail(Failure::Refused,
                    QStringLiteral("the plug-in refused to initialise: ") + m_path);
    if (!client->Start())
        return Fail(Failure::Refused, QStringLiteral("the plug-in refused to start: ") + m_path);
    client->CreateUI();
    return true;
}

TqPluginAPI::IAbstractWidget *PluginDriver::TabProvider() const
{
    TqPluginAPI::IClientUIPluginAPI *client = plugin();
    TqPluginAPI::IAbstractUI *ui = client ? client->GetUI() : nullptr;
    return ui ? ui->GetWidget() : nullptr;
}

PluginDriver::Tab PluginDriver::CreateTab() const
{
    Tab tab;
    tab.provider = TabProvider();
    tab.page = tab.provider ? tab.provider->GetWidget() : nullptr;
    return tab;
}

void PluginDriver::Shutdown()
{
    if (!m_started)
        return;
    // Cleared before the calls, so a Shutdown reached again from within Stop or Release returns at
    // once.
    m_started = false;
    if (TqPluginAPI::IClientUIPluginAPI *client = plugin()) {
        client->Stop();
        client->Release();
    }
}

void PluginDriver::DeleteInstance()
{
    Shutdown();
    // The QPointer turns null as the object dies: plugin() then answers null, and a second call
    // deletes null, which does nothing.
    delete m_instance.data();
}

bool PluginDriver::Unload()
{
    DeleteInstance();
    // A library that is not loaded counts as unloaded, so this answers true after a failed Load
    // too.
    return !m_loader.isLoaded() || m_loader.unload();
}

} // namespace VarnelHost
