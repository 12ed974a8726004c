#pragma once
#include <QPluginLoader>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

namespace TqPluginAPI {
class IAbstractResourceManager;
class IAbstractWidget;
class IClientUIPluginAPI;
} // namespace TqPluginAPI

namespace VarnelHost {

// Where the host finds its alarm-centre plug-in inside a client folder.
QString DefaultPluginPath(const QString &clientFolder);

// Plays the host's side of the plug-in contract for one client plug-in library: loads it with
// QPluginLoader, obtains its IClientUIPluginAPI by qobject_cast and makes the host's calls in the
// host's order (AddResourceManager for each manager, Initialize, Start, CreateUI, GetUI, the UI
// object's GetWidget, the tab provider's GetWidget; at the end Stop and Release).
// GUI thread only.
class PluginDriver
{
public:
    enum class Failure {
        None,
        FileMissing,    // no file at the path
        NotAPlugin,     // the file carries no Qt plug-in data, or gives no plug-in object
        LoadError,      // a Qt plug-in whose library does not load (a missing symbol or library)
        WrongInterface, // the plug-in object is no IClientUIPluginAPI
        Refused,        // Initialize or Start answered false
    };

    explicit PluginDriver(const QString &libraryPath);
    // Stops and releases a started plug-in; the library stays loaded (see Unload).
    ~PluginDriver();

    PluginDriver(const PluginDriver &) = delete;
    PluginDriver &operator=(const PluginDriver &) = delete;

    QString libraryPath() const { return m_path; }

    // Loads the library and obtains the plug-in's client interface. On false, failure() and
    // errorString() say why.
    bool Load();
    Failure failure() const { return m_failure; }
    QString errorString() const { return m_error; }

    // The plug-in object and its client interface; null until Load succeeds and after the
    // object is deleted.
    QObject *instance() const { return m_instance.data(); }
    TqPluginAPI::IClientUIPluginAPI *plugin() const;

    // Hands over every manager in order (null entries too, as a host might), then Initialize,
    // Start and CreateUI. False, with failure Refused, when Initialize or Start answers false;
    // the plug-in then still needs Shutdown, since it holds the managers.
    bool Start(const std::vector<TqPluginAPI::IAbstractResourceManager *> &managers);
    bool isStarted() const { return m_started; }

    // GetUI, then the UI object's GetWidget: the plug-in's tab provider, or null when it has none.
    TqPluginAPI::IAbstractWidget *TabProvider() const;

    struct Tab
    {
        TqPluginAPI::IAbstractWidget *provider = nullptr;
        QWidget *page = nullptr; // owned by the caller from then on
    };
    // TabProvider, then the provider's GetWidget. Both null when there is no tab provider; the
    // page alone is null when the provider hands out no widget.
    Tab CreateTab() const;

    // Stop, then Release; does nothing unless Start was called since the last Shutdown.
    void Shutdown();

    // Shutdown, then deletes the plug-in object, so that the library's entry makes a fresh one on
    // the next Load. The caller has deleted every widget it took from the plug-in.
    void DeleteInstance();

    // DeleteInstance, then unloads the library when no other loader holds it. Meta types that the
    // plug-in registered stay in Qt's registry with their code unmapped, so a process that loads
    // the library again must not move values of those types through queued connections.
    bool Unload();

private:
    bool Fail(Failure failure, const QString &message);

    QString m_path;
    QPluginLoader m_loader;
    QPointer<QObject> m_instance; // owned by the library's entry, deleted by DeleteInstance
    Failure m_failure = Failure::None;
    QString m_error;
    bool m_started = false;
};

} // namespace VarnelHost
