// The device selector over a large site: building it (its tree model and control, the default
// check of the online cameras and the "OK" it reports) against the host's tree model alone
// building the same tree, both in the same run over the same device manager.
#include "BenchResults.h"

#include <CTreeComboBox.h>
#include <ResourceManagerList.h>

#include <DeviceManager.h>
#include <devices/HostDevices.h>
#include <KelvoModel/GroupTreeModel.h>
#include <RanzPluginManager.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kDeviceManagerSlot = 9;

// count IP cameras (the type the selector checks by default), one video channel each, every
// seventh offline.
QByteArray camerasJson(int count)
{
    QByteArray json("{ \"devices\": [");
    for (int i = 0; i < count; ++i) {
        const qint64 id = 1000 + i;
        json += QStringLiteral("%1{\"id\": %2, \"name\": \"Camera %3, north yard\", \"type\": 20, "
                               "\"online\": %4, \"channels\": [{\"id\": %5, \"number\": 1, "
                               "\"name\": \"Yard %3\"}]}")
                    .arg(i == 0 ? "" : ",")
                    .arg(id)
                    .arg(i)
                    .arg(i % 7 == 0 ? "false" : "true")
                    .arg(id * 100 + 1)
                    .toUtf8();
    }
    return json + "] }";
}

// The host side: the cameras in the device manager, behind the plug-in manager in the list the
// selector is given.
class SiteRig
{
public:
    explicit SiteRig(int cameras)
    {
        const QString path = m_dir.filePath(QStringLiteral("devices.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(camerasJson(cameras)) <= 0)
            qFatal("cannot write the device fixture");
        file.close();
        QString error;
        if (!m_devices.LoadFixture(path, &error))
            qFatal("%s", qPrintable(error));
        m_ranz.SetModule(kDeviceManagerSlot, &m_devices);
        m_context.AddResourceManager(&m_ranz);
        HostDevices::SetManager(&m_devices);
    }
    ~SiteRig() { HostDevices::SetManager(nullptr); }

    // Seconds to build the tree model alone; it is destroyed outside the clock.
    double BuildModel()
    {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<KelvoModel::GroupTreeModel> model(
            new KelvoModel::GroupTreeModel(&m_devices, 1));
        return clock.nsecsElapsed() / 1e9;
    }

    // Seconds to build the selector as the alarm list does; the number of pairs its default
    // check chose comes back in chosen.
    double BuildSelector(int &chosen)
    {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<VarnelUI::CTreeComboBox> selector(new VarnelUI::CTreeComboBox);
        selector->Init(&m_context);
        const double seconds = clock.nsecsElapsed() / 1e9;
        QSet<QPair<int64_t, int>> selected;
        selector->GetSelected(selected);
        chosen = selected.size();
        return seconds;
    }

private:
    QTemporaryDir m_dir;
    KelvoLogic::DeviceManager m_devices;
    TqPluginAPI::RanzPluginManager m_ranz;
    VarnelUI::ResourceManagerList m_context;
};

void BM_SelectorBuild(benchmark::State &state)
{
    const int cameras = BenchResults::Smoke() ? 500 : 10000;
    const int runs = BenchResults::Smoke() ? 1 : 5;
    SiteRig rig(cameras);
    double module = 0, floor = 0;
    int chosen = 0;
    for (auto _ : state) {
        std::vector<double> modules, floors;
        for (int i = 0; i < runs; ++i) {
            floors.push_back(rig.BuildModel());
            modules.push_back(rig.BuildSelector(chosen));
        }
        module = BenchResults::Median(modules);
        floor = BenchResults::Median(floors);
        state.SetIterationTime(module);
    }
    // Each online camera is chosen as a device and as its channel.
    const int online = cameras - (cameras + 6) / 7;
    const bool complete = chosen == 2 * online;
    state.counters["module_ms"] = module * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    BenchResults::Add(
        {QStringLiteral("device selector"),
         QStringLiteral("%1 cameras built: %2 ms, the tree model alone %3 ms: "
                        "ratio %4%5")
             .arg(cameras)
             .arg(module * 1e3, 0, 'f', 1)
             .arg(floor * 1e3, 0, 'f', 1)
             .arg(module / floor, 0, 'f', 2)
             .arg(complete ? QString() : QStringLiteral(" (default choice NOT complete)")),
         complete ? module / floor : 1e9, 2.0, true});
}

BENCHMARK(BM_SelectorBuild)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
