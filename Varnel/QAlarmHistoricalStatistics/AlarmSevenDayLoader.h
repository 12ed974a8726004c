#pragma once
#include <QDate>
#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QVector>

#include <atomic>
#include <memory>

namespace VarnelUI {

class QAlarmEventDataManage;

// The seven whole days before a day (that day left out): the five alarm types with the most
// events over them and each one's daily counts, oldest day first.
struct AlarmSevenDayData
{
    QMap<int, QVector<QPair<QDate, int>>> series;
    int maxDaily = 0; // the largest daily count; 0 without data
};

// Loads the seven-day data off the GUI thread: one query of the seven-day totals, then one count
// per day for each of the top five types, each after a query of the device list, on Qt's global
// thread pool. Only the newest load reports: starting another drops the result of one still
// running and asks it to stop at its next query. Lives on the GUI thread; its destructor asks a
// running load to stop and waits for it, so the data manager (borrowed) need only outlive this
// object.
class AlarmSevenDayLoader : public QObject
{
    Q_OBJECT

public:
    explicit AlarmSevenDayLoader(QAlarmEventDataManage *dataManage, QObject *parent = nullptr);
    ~AlarmSevenDayLoader() override;

    // A new load for the seven days before today.
    void Start();
    // Whether a started load has not reported yet.
    bool IsLoading() const { return m_loading; }

    // The whole load on the calling thread; stops early (with what it has) once cancelled is
    // set. Any thread: it touches no widget and only the data manager's database facade.
    static AlarmSevenDayData Load(QAlarmEventDataManage *dataManage, const QDate &today,
                                  const std::atomic<bool> &cancelled);

signals:
    // The newest load's result, on the GUI thread.
    void SignalLoaded(const VarnelUI::AlarmSevenDayData &data);

private:
    void Deliver(quint64 generation, const AlarmSevenDayData &data);

    QAlarmEventDataManage *const m_dataManage;
    quint64 m_generation = 0; // of the newest load
    bool m_loading = false;
    std::shared_ptr<std::atomic<bool>> m_cancelled; // the newest load's stop request
    QList<QFuture<void>> m_jobs;                    // not yet waited for
};

} // namespace VarnelUI
