// Page redraw: the alarm list draws a full page of 18 cards with thumbnails and the view is
// painted into an image of its size, against the same thumbnails and texts painted by a bare
// QPainter into an image of that size.
#include "BenchResults.h"
#include "IntakeRig.h"
#include "RunUntil.h"
#include "SnapshotJpeg.h"

#include <ModuleFixture.h>
#include <QAlarmEventListsView.h>

#include <SystemCommon/CustomItemViewWidget.h>
#include <TqGui/TqSimpleTextItem.h>
#include <UICommonModule/CCheckComboBox.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

constexpr int kCards = 18;

// What one card shows, as the floor paints it.
struct CardContent
{
    QPointF pos;
    QPixmap thumbnail;
    QStringList texts; // title, alarm name, detail (the card's text items), time
};

// A list wide and tall enough to show its whole first page, two cards to a row, each with the
// thumbnail of its own snapshot.
class PageRig
{
public:
    PageRig()
    {
        VarnelTest::ModuleFixture::FixClock(QDateTime::currentDateTime());
        m_list.InitDeviceCombo(&m_host.Context());
        m_list.resize(1040, 1290);
        const QByteArray jpeg = SnapshotJpeg();
        for (const AlarmEvent_t &event : IntakeRig::Events(1, kCards, m_dir.path())) {
            QFile file(event.strPicPath);
            if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
                qFatal("cannot write a snapshot");
            file.close();
            m_list.AddAlarmEvent(event);
        }
        RunUntil([this] { return AllThumbnails(); }, 30000, "the thumbnails did not come in");
        // The view has its size once the layouts of the list's parts have run.
        m_shot = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        Redraw();
        m_shot = QImage(View().size(), QImage::Format_ARGB32_Premultiplied);
        m_floorImage = QImage(View().size(), QImage::Format_ARGB32_Premultiplied);
        Redraw();
        for (QGraphicsItem *card : View().GetGraphicsItems())
            m_contents.push_back(Content(card));
        // The events open the list's handling dialog. Its live video repaints as its frames
        // come, which is no part of drawing the page: it is put out of sight, not closed, so
        // the events stay as they are.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != &m_list && window->isVisible())
                window->hide();
        }
    }

    SystemCommon::CustomItemViewWidget &View()
    {
        return *m_list.findChild<SystemCommon::CustomItemViewWidget *>(
            QStringLiteral("wgtAlarmEventView"));
    }
    int Cards() { return View().GetGraphicsItems().size(); }
    bool AllInSight() { return View().viewport()->height() >= View().sceneRect().height(); }

    // The page drawn again, as a filter change draws it, and the view painted; seconds.
    double Redraw()
    {
        QElapsedTimer clock;
        clock.start();
        auto *types = m_list.findChild<UICommonMdl::CCheckComboBox *>(
            QStringLiteral("cmbAlarmType"));
        emit types->SignalItemClicked(QString());
        static_cast<QWidget &>(View()).render(&m_shot);
        // The cards of the page before are deleted once control is back in the event loop.
        QCoreApplication::processEvents();
        return clock.nsecsElapsed() / 1e9;
    }

    // The same thumbnails and texts painted by hand; seconds.
    double Floor()
    {
        QElapsedTimer clock;
        clock.start();
        m_floorImage.fill(QColor(245, 246, 248));
        QPainter painter(&m_floorImage);
        painter.setFont(QFont(QStringLiteral("Arial"), 9));
        for (const CardContent &card : m_contents) {
            painter.save();
            painter.translate(card.pos);
            painter.fillRect(QRect(0, 0, 500, 120), Qt::white);
            painter.fillRect(QRect(5, 15, 120, 90), QColor(228, 231, 236));
            painter.drawPixmap(9, 15 + (90 - card.thumbnail.height()) / 2, card.thumbnail);
            painter.fillRect(QRect(132, 47, 100, 25), QColor(89, 114, 145));
            painter.drawText(132, 32, card.texts.value(0));
            painter.drawText(142, 64, card.texts.value(1));
            painter.drawText(280, 64, card.texts.value(3));
            painter.drawText(132, 95, QStringLiteral("Event Detail:"));
            painter.drawText(212, 95, card.texts.value(2));
            painter.restore();
        }
        painter.end();
        return clock.nsecsElapsed() / 1e9;
    }

    // Whether the image of the last redraw shows every thumbnail where its card lies.
    bool ShotShowsThumbnails()
    {
        for (const CardContent &card : m_contents) {
            const QPoint inThumbnail = card.thumbnail.rect().center();
            const QPointF inCard(9 + inThumbnail.x(),
                                 15 + (90 - card.thumbnail.height()) / 2 + inThumbnail.y());
            const QPoint inView = View().mapFromScene(card.pos + inCard);
            if (m_shot.pixelColor(inView) != card.thumbnail.toImage().pixelColor(inThumbnail))
                return false;
        }
        return !m_contents.empty();
    }

private:
    bool AllThumbnails() const
    {
        const QList<AlarmEventHandleInfo_t> listed = m_list.GetAlarmList();
        return std::all_of(listed.cbegin(), listed.cend(),
                           [](const AlarmEventHandleInfo_t &info) { return info.bPicLoaded; });
    }

    CardContent Content(QGraphicsItem *card)
    {
        CardContent content;
        content.pos = card->scenePos();
        QVariant data;
        View().GetVariantItem(card, data);
        const AlarmEventHandleInfo_t info = data.value<AlarmEventHandleInfo_t>();
        content.thumbnail = info.pixPicture;
        for (int index = 0; index < 3; ++index) {
            TqGUI::TqSimpleTextItem *text = nullptr;
            View().GetTextItem(card, index, &text);
            content.texts << (text ? text->text() : QString());
        }
        content.texts << info.strTimeText;
        return content;
    }

    QTemporaryDir m_dir;
    VarnelTest::ModuleFixture m_host;
    VarnelUI::QAlarmEventListsView m_list;
    std::vector<CardContent> m_contents;
    QImage m_shot;
    QImage m_floorImage;
};

void BM_PageRedraw(benchmark::State &state)
{
    const int runs = BenchResults::Smoke() ? 3 : 40;
    PageRig rig;
    if (rig.Cards() != kCards || !rig.AllInSight()) {
        state.SkipWithError("the page does not show 18 cards at once");
        return;
    }
    double module = 0, floor = 0;
    for (auto _ : state) {
        std::vector<double> modules, floors;
        for (int i = 0; i < runs; ++i) {
            floors.push_back(rig.Floor());
            modules.push_back(rig.Redraw());
        }
        module = BenchResults::Median(modules);
        floor = BenchResults::Median(floors);
        state.SetIterationTime(module);
    }
    const bool shown = rig.ShotShowsThumbnails();
    state.counters["module_ms"] = module * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    BenchResults::Add({QStringLiteral("page redraw"),
                       QStringLiteral("18 cards drawn and painted: %1 ms, floor %2 ms: ratio %3%4")
                           .arg(module * 1e3, 0, 'f', 2)
                           .arg(floor * 1e3, 0, 'f', 2)
                           .arg(module / floor, 0, 'f', 2)
                           .arg(shown ? QString() : QStringLiteral(" (thumbnails NOT shown)")),
                       shown ? module / floor : 1e9, 2.0, true});
}

BENCHMARK(BM_PageRedraw)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
