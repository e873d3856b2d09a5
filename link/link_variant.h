// The one build setting in which the two programs' link differs.
#pragma once

#if defined(LINK_FOR_FLASHPAD)
constexpr bool kFlashpadLink = true;
#else
constexpr bool kFlashpadLink = false;
#endif
