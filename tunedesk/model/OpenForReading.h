// Opening a file to read it on the window thread without ever waiting in the
// open itself: a pipe nobody writes to, or a device that blocks until it is
// ready, would otherwise hold the window for good.
#pragma once

#include <cstdio>

// Like fopen(path, "rb"); nullptr with errno set when it cannot open. Reads
// of a pipe or device that has nothing to give fail at once (EAGAIN) or end.
std::FILE* OpenForReading(const char* path);
