#pragma once
#include <TqPluginAPI/IClientUIPluginAPI.h>

#include <QObject>

namespace VarnelUI {

class CVarnelUI;
class ResourceManagerList;

// The object the host's plug-in manager obtains from qt_plugin_instance and drives through
// IClientUIPluginAPI: resource managers in, UI object out. Release does the clean-up; deleted
// without it, the object releases what it still owns (never the main window, the host's).
// GUI thread only.
class CVarnelUIPlugin : public QObject, public TqPluginAPI::IClientUIPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QStyleFactoryInterface" FILE "CVarnelUIPlugin.json")
    Q_INTERFACES(TqPluginAPI::IClientUIPluginAPI)

public:
    explicit CVarnelUIPlugin(QObject *parent = nullptr);
    ~CVarnelUIPlugin() override;

    std::string GetPluginName() override;
    std::string GetRightName() override;
    // False when the manager is already listed, and after Release.
    bool AddResourceManager(TqPluginAPI::IAbstractResourceManager *manager) override;
    bool Initialize() override;
    bool Start() override;
    void Stop() override;
    // Creates the UI object once; does nothing after Release, when there is no list to run over.
    void CreateUI() override;
    // Deletes the tab providers, the UI object and the list; the main window stays with the host.
    // A second call does nothing.
    void Release() override;
    TqPluginAPI::IAbstractUI *GetUI() override;

private:
    ResourceManagerList *m_resourceManagers; // owned: deleted in Release or the destructor
    CVarnelUI *m_ui = nullptr;               // owned: deleted in Release or the destructor
};

} // namespace VarnelUI
