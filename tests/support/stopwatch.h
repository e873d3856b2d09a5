// Time taken, for the timing bounds of tests.
#pragma once

#include <chrono>

inline double SecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return SecondsBetween(start, std::chrono::steady_clock::now());
}
