// The strip's once-a-second update with 50 alarm types: SetRealData without a rebuild, then the
// repaint of page 1 (the total ring, 50 bars, five lines and their legend) into an image,
// against a bare QPainter drawing the same shapes and texts into an image of that size.
#include "BenchResults.h"

#include <ModuleFixture.h>
#include <QAlarmEventRealStatistic.h>

#include <charts/ChartReadback.h>

#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/GraphDataBar.h>
#include <SystemCommon/RingDataBar.h>
#include <SystemCommon/TriangleDataBar.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

using SystemCommon::Standin::ChartReadback;
using VarnelUI::QAlarmEventRealStatistic;

namespace {

constexpr int kTypes = 50;
constexpr int kLines = 5;

QAlarmEventRealStatistic::Counts countsAt(int second)
{
    QAlarmEventRealStatistic::Counts counts;
    for (int t = 0; t < kTypes; ++t)
        counts.insert(300 + t, qMakePair(200 - t + second % 7, 40 + (t * second) % 30));
    return counts;
}

QAlarmEventRealStatistic::SortedTypes sortedTypes(const QAlarmEventRealStatistic::Counts &counts)
{
    QAlarmEventRealStatistic::SortedTypes sorted;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        sorted << qMakePair(it.key(), it.value().first + it.value().second);
    std::sort(sorted.begin(), sorted.end(), [](auto &a, auto &b) { return a.second > b.second; });
    return sorted;
}

QAlarmEventRealStatistic::SevenDay sevenDayLines()
{
    QAlarmEventRealStatistic::SevenDay sevenDay;
    for (int line = 0; line < kLines; ++line) {
        for (int day = 0; day < 7; ++day)
            sevenDay[300 + line].append(
                qMakePair(QDate::currentDate().addDays(day - 7), 100 + 37 * line + 11 * day));
    }
    return sevenDay;
}

// What the page's charts drew, painted by a bare QPainter at the same places: the floor.
void paintFloor(QPainter &painter, QAlarmEventRealStatistic &page)
{
    const QColor text(48, 54, 64);
    const QColor track(48, 54, 64, 48);
    painter.setRenderHint(QPainter::Antialiasing, true);

    auto *ringChart = page.findChild<SystemCommon::RingDataBar *>(QStringLiteral("wgtRingBar"));
    const auto &ring = ChartReadback::Of(*ringChart);
    const QRect ringBox(ringChart->mapTo(&page, QPoint(0, 0)), ringChart->size());
    painter.setPen(text);
    painter.drawText(QRect(ringBox.topLeft(), QSize(ringBox.width(), 22)), Qt::AlignCenter,
                     ring.title);
    const QRectF circle(ringBox.left() + 30, ringBox.top() + 30, 140, 140);
    painter.setPen(QPen(track, 16));
    painter.drawEllipse(circle);
    painter.setPen(QPen(ring.shadowColor, 16, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle, 90 * 16, -ring.drawnSpan16);
    painter.setPen(text);
    QRectF line(circle.left(), circle.center().y() - 24, circle.width(), 16);
    for (const QString &centre : ring.drawnCentre) {
        painter.drawText(line, Qt::AlignCenter, centre);
        line.translate(0, 16);
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    auto *barChart = page.findChild<SystemCommon::GraphDataBar *>(
        QStringLiteral("wgtAlarmHandleRate"));
    const QPoint barOrigin = barChart->mapTo(&page, QPoint(0, 0));
    const auto &bars = ChartReadback::Of(*barChart);
    painter.drawText(QRect(barOrigin, QSize(barChart->width(), 22)),
                     Qt::AlignLeft | Qt::AlignVCenter, bars.title);
    for (const auto &bar : bars.drawn) {
        const QRect rect = bar.bar.translated(barOrigin);
        painter.drawText(QRect(barOrigin.x(), rect.top() - 3, 100, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, bar.name);
        painter.fillRect(rect, track);
        painter.fillRect(QRect(rect.topLeft(), QSize(bar.filledWidth, rect.height())),
                         QColor(66, 133, 244));
        painter.drawText(rect, Qt::AlignCenter, QStringLiteral("50%"));
        painter.drawText(QRect(rect.right() + 8, rect.top() - 3, 80, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, bar.text);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    auto *lineChart = page.findChild<SystemCommon::TriangleDataBar *>(
        QStringLiteral("wgtSevenDayData"));
    const QPointF lineOrigin = lineChart->mapTo(&page, QPoint(0, 0));
    const auto &lines = ChartReadback::Of(*lineChart);
    painter.drawText(QRectF(lineOrigin, QSizeF(lineChart->width(), 22)),
                     Qt::AlignLeft | Qt::AlignVCenter, lines.title);
    for (int i = 0; i < lines.drawnYLabels.size(); ++i) {
        const qreal y = lineOrigin.y() + 40 + i * 20;
        painter.setPen(track);
        painter.drawLine(QPointF(lineOrigin.x() + 40, y),
                         QPointF(lineOrigin.x() + lineChart->width() - 8, y));
        painter.setPen(text);
        painter.drawText(QRectF(lineOrigin.x(), y - 8, 34, 16), Qt::AlignRight | Qt::AlignVCenter,
                         lines.drawnYLabels[i]);
    }
    for (int i = 0; i < lines.drawnXLabels.size(); ++i) {
        painter.drawText(QRectF(lineOrigin.x() + 40 + i * 40,
                                lineOrigin.y() + lineChart->height() - 18, 40, 18),
                         Qt::AlignCenter, lines.drawnXLabels[i]);
    }
    for (auto it = lines.drawnLines.cbegin(); it != lines.drawnLines.cend(); ++it) {
        const QPolygonF points = it.value().translated(lineOrigin);
        const QColor colour = lines.lines.value(it.key()).lineColor;
        painter.setPen(QPen(colour, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (const QPointF &point : points)
            painter.drawEllipse(point, 2.5, 2.5);
        // The legend line: swatch and name.
        painter.fillRect(QRect(int(lineOrigin.x()) + lineChart->width() + 4, 60 + 23 * it.key(), 10,
                               10),
                         colour);
        painter.setPen(text);
        painter.drawText(QRect(int(lineOrigin.x()) + lineChart->width() + 19, 56 + 23 * it.key(),
                               60, 18),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         AlarmSchemeCommon::GetAlarmNameByType(300 + it.key(), false, 0));
    }
}

void BM_StripSecondUpdate(benchmark::State &state)
{
    const int rounds = BenchResults::Smoke() ? 5 : 60;
    VarnelTest::ModuleFixture host;
    // Tall enough that all 50 bars are drawn.
    QAlarmEventRealStatistic page;
    page.resize(1600, 60 + kTypes * 32);
    page.show();
    QCoreApplication::processEvents();
    const QAlarmEventRealStatistic::SevenDay sevenDay = sevenDayLines();
    const QAlarmEventRealStatistic::Counts first = countsAt(0);
    page.SetRealData(400, first, sevenDay, sortedTypes(first), true, true);
    QImage shot(page.size(), QImage::Format_ARGB32_Premultiplied);
    page.render(&shot);
    const int barsDrawn = int(
        ChartReadback::Of(*page.findChild<SystemCommon::GraphDataBar *>()).drawn.size());

    std::vector<double> updates;
    std::vector<double> floors;
    QImage floorImage(page.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int second = 1; second <= rounds; ++second) {
            const QAlarmEventRealStatistic::Counts counts = countsAt(second);
            const QAlarmEventRealStatistic::SortedTypes sorted = sortedTypes(counts);
            QElapsedTimer clock;
            clock.start();
            page.SetRealData(400, counts, sevenDay, sorted, false, false);
            page.render(&shot);
            updates.push_back(clock.nsecsElapsed() / 1e6);

            clock.restart();
            floorImage.fill(Qt::white);
            QPainter painter(&floorImage);
            paintFloor(painter, page);
            painter.end();
            floors.push_back(clock.nsecsElapsed() / 1e6);
        }
        state.SetIterationTime(BenchResults::Median(updates) / 1e3);
    }
    const double update = BenchResults::Median(updates);
    const double floor = BenchResults::Median(floors);
    const double ratio = floor > 0 ? update / floor : 0;
    BenchResults::Add(
        {QStringLiteral("second update, 50 types"),
         QStringLiteral("%1 bars drawn, update and repaint %2 ms, bare QPainter %3 ms: %4x")
             .arg(barsDrawn)
             .arg(update, 0, 'f', 2)
             .arg(floor, 0, 'f', 2)
             .arg(ratio, 0, 'f', 2),
         ratio, 3.0, true});
}

BENCHMARK(BM_StripSecondUpdate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
