#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QWidget>

#include <memory>

namespace SystemCommon {

namespace Standin {
class ChartReadback;
struct RingState;
} // namespace Standin

// The parts of a ring chart that a click can land on.
enum RingAreaType_e {
    RingArea_None = 0, // outside every part: a click there is not reported
    RingArea_Ring,     // the ring and its centre
    RingArea_Title,    // the title above the ring
    RingArea_Value,    // the first expand row (the part, under the first expand title)
    RingArea_Rest,     // the second expand row (the whole less the part)
};

// The client's ring chart: a part against a whole as an arc on a ring, with a title above,
// a centre text and, when expanded, two rows below naming the part and the rest with their
// counts. A press and a release on the same part emit SignalMouseClicked; nothing of the
// widget is touched after that emission, so a receiver may delete it later. GUI thread only.
class SYSTEMCOMMON_EXPORT RingDataBar : public QWidget
{
    Q_OBJECT

public:
    explicit RingDataBar(QWidget *parent = nullptr);
    ~RingDataBar() override;

    // value out of total (a total of 0 draws an empty ring). bPercentOnly: the centre shows
    // only the share as a percentage, not the counts.
    void SetData(int value, int total, bool bPercentOnly);
    void SetTitle(const QString &title);
    // The total count written inside the ring, above the share.
    void SetNumInRadius(bool inRadius);
    // The arc's colour, and the colour of the centre text.
    void SetShadowColor(const QColor &colour);
    void SetTextColor(const QColor &colour);
    // The two rows under the ring, with the titles of the part and of the rest.
    void SetExpand(bool expand);
    void SetExpandTitle(const QString &valueTitle, const QString &restTitle);

    // The part under a point of the widget.
    RingAreaType_e AreaAt(const QPoint &pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void SignalMouseClicked(SystemCommon::RingAreaType_e eType);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class Standin::ChartReadback;
    std::unique_ptr<Standin::RingState> d;
};

} // namespace SystemCommon

// Registered by the ring's constructor, so the click may travel queued.
Q_DECLARE_METATYPE(SystemCommon::RingAreaType_e)
