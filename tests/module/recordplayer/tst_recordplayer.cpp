/*
 * Provides main(), which runs the tst_RecordPlayer slots under a QApplication.
 */
#include "tst_recordplayer.h"

#include <QtTest>

void tst_RecordPlayer::init()
{
}

QTEST_MAIN(tst_RecordPlayer)
