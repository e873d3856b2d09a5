// The one build setting in which the two programs' link differs.
#pragma once

#if defined(LINK_FOR_FLASHPAD)
constexpr bool kFlashpadLink = true;
#else
constexpr bool kFlashpadLink = false;
#endif

// The configuration program's link prints its progress and protocol notes on
// standard output; the updater's link prints none of them.
constexpr bool kLinkTalks = !kFlashpadLink;

// Prints one such note (and flushes it) when this link talks.
void LinkSay(const char* format, ...) __attribute__((format(printf, 1, 2)));
