#pragma once
#include <QtGlobal>

// Resident memory of the process, in bytes (/proc/self/statm); -1 when it cannot be read.
qint64 residentBytes();

// Processor seconds of the calling thread.
double threadCpuSeconds();
