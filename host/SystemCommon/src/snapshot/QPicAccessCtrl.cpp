#include <SystemCommon/QPicAccessCtrl.h>

struct QPicAccessCtrl::Private
{
};

QPicAccessCtrl::QPicAccessCtrl(QWidget *parent)
    : QWidget(parent)
    , d(new Private)
{
}

QPicAccessCtrl::~QPicAccessCtrl() = default;

int QPicAccessCtrl::CaptureSingle(const CapPicDevInfo &, int, int, int, bool, const QDateTime &,
                                  bool)
{
    return -1;
}

int QPicAccessCtrl::CapturePicForRecord(int, const std::string &, int, int, const QString &, bool)
{
    return -1;
}
