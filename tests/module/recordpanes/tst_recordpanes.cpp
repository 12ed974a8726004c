#include "tst_recordpanes.h"

#include <QtTest>

void tst_RecordPanes::init()
{
}

QTEST_MAIN(tst_RecordPanes)
